/*
 * Gives each screen test a fresh window and a windowed Direct3D device of kWidth by kHeight with a
 * depth buffer, with platform, render, resource and graphics-hook state reset around it.
 * ExpectFrame clears the back buffer to a colour, runs the draw inside a scene, reads the pixels
 * back and compares them with a golden PNG.
 */
#include "GlScreenTest.h"

#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/ResourceState.h"
#include "resources/TextureHost.h"
#include "support/GoldenImage.h"

#include <string>
#include <vector>

namespace {

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

} // namespace

// Resets the shared state first so nothing from an earlier test leaks in; textures are made on
// this device, and the display size is set to match the back buffer.
void GlScreenTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetResourceState();
    ResetGraphicsHooks();
    RegisterClass(WindowClass{"FloeboundScreenTest", QuietProc});
    window = CreateWindow("FloeboundScreenTest", "screen test", false, kWidth, kHeight);
    ASSERT_NE(window, nullptr);
    adapter = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(adapter, nullptr);
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = kWidth;
    p.BackBufferHeight = kHeight;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.hDeviceWindow = window;
    p.Windowed = 1;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    ASSERT_EQ(adapter->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
              D3D_OK);
    SetTextureHost({&device, startDirectory, &ReportRenderError});
    renderDisplay.screenWidth = kWidth;
    renderDisplay.screenHeight = kHeight;
}

// Undoes SetUp in reverse order: resource state first, then the device, the adapter and the
// remaining global state.
void GlScreenTest::TearDown()
{
    ResetResourceState();
    if (device)
        device->Release();
    device = nullptr;
    if (adapter)
        adapter->Release();
    ResetGraphicsHooks();
    ResetRenderGlobals();
    ResetPlatformState();
}

void GlScreenTest::ExpectFrame(D3DCOLOR background, const std::function<void()>& draw, const char* golden,
                               int tolerance)
{
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
    draw();
    device->EndScene();
    std::vector<DWORD> pixels;
    UINT w = 0, h = 0;
    ASSERT_EQ(ReadBackBuffer(device, &pixels, &w, &h), D3D_OK);
    // The frame also fails if rendering raised a fatal status while drawing.
    EXPECT_EQ(renderDisplay.renderStatus & RS_FATAL, 0u);
    EXPECT_TRUE(MatchesGoldenImage(std::vector<std::uint32_t>(pixels.begin(), pixels.end()), int(w), int(h),
                                   std::string(UI_GOLDEN_DIR "/") + golden + ".png", tolerance));
}
