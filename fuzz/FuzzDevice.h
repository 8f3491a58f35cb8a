#pragma once
// A device of the recording backend as the renderer's `device`, for the
// targets whose readers hand their results to the device (meshes become
// buffers, pictures textures): it draws nothing, quickly. Header only, for
// targets that link the render device library.
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "render/device/RenderGlobals.h"

#include <cstdlib>

// Makes the device once; aborts when it cannot be made.
inline void OpenFuzzDevice()
{
    SetGraphicsBackend(GraphicsBackend::Recording);
    d3d = Direct3DCreate8(D3D_SDK_VERSION);
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = 640;
    p.BackBufferHeight = 480;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.Windowed = 1;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    if (!d3d || FAILED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                         D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device)))
        std::abort();
    device->BeginScene();
}

// The recorder keeps every call; a long run must not keep them all.
inline void ForgetRecordedCalls() { GetGraphicsRecorder().Clear(); }
