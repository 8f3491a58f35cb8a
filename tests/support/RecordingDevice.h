#pragma once
// The renderer's `device` on the recording backend, for tests that check
// what the game asks of the graphics layer without drawing: it draws nothing
// and keeps every call (platform/graphics/recording/GraphicsRecorder.h).
// Header only: a suite that includes it links the render, resources and
// platform libraries.
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/TextureHost.h"

class RecordingRenderDevice {
public:
    // A windowed 640x480 device with a 24-bit depth buffer, as the game makes
    // it, in `device`; textures are made on it, and a scene is begun so that
    // draws are accepted. False when it cannot be made.
    bool Open()
    {
        ResetGraphicsHooks();
        SetGraphicsBackend(GraphicsBackend::Recording);
        adapter_ = Direct3DCreate8(D3D_SDK_VERSION);
        if (!adapter_)
            return false;
        D3DPRESENT_PARAMETERS p{};
        p.BackBufferWidth = 640;
        p.BackBufferHeight = 480;
        p.BackBufferFormat = D3DFMT_X8R8G8B8;
        p.BackBufferCount = 1;
        p.SwapEffect = D3DSWAPEFFECT_DISCARD;
        p.Windowed = 1;
        p.EnableAutoDepthStencil = 1;
        p.AutoDepthStencilFormat = D3DFMT_D24S8;
        if (FAILED(adapter_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                          D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device)))
            return false;
        SetTextureHost({&device, startDirectory, &ReportRenderError});
        device->BeginScene();
        GetGraphicsRecorder().Clear();
        return true;
    }

    // Ends the scene and releases the device and the adapter; whatever was
    // made on the device must be released first.
    void Close()
    {
        SetTextureHost({});
        if (device) {
            device->EndScene();
            device->Release();
            device = nullptr;
        }
        if (adapter_)
            adapter_->Release();
        adapter_ = nullptr;
        ResetGraphicsHooks();
    }

private:
    IDirect3D8* adapter_ = nullptr;
};
