// Fixtures and picture comparison for the graphics tests.
#include "GraphicsTestSupport.h"

#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "support/GoldenImage.h"

#include <cstdlib>
#include <string>

namespace {

// Handles no message itself and returns 0 for every one, so the test window reacts to nothing.
LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

} // namespace

// The back buffer is a single 32-bit buffer without alpha, discarded on present. It comes with an
// automatic 24-bit depth, 8-bit stencil buffer, and the lockable flag is set so its texels can be
// read back.
D3DPRESENT_PARAMETERS GameParameters(HWND window, UINT width, UINT height, bool windowed)
{
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = width;
    p.BackBufferHeight = height;
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    p.BackBufferCount = 1;
    p.MultiSampleType = D3DMULTISAMPLE_NONE;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.hDeviceWindow = window;
    p.Windowed = windowed ? 1 : 0;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = D3DFMT_D24S8;
    p.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    return p;
}

void RecordingDeviceTest::SetUp()
{
    // Hooks are reset here and again in TearDown, so each test starts from the same hook state.
    ResetGraphicsHooks();
    SetGraphicsBackend(GraphicsBackend::Recording);
    d3d = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    // The recording backend gets no window, and a windowed 640x480 set of parameters.
    D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device), D3D_OK);
    // Cleared after CreateDevice, so a test's counts only include calls made from here on.
    Recorder().Clear();
}

void RecordingDeviceTest::TearDown()
{
    // The device is released before the IDirect3D8 object that made it.
    if (device)
        device->Release();
    if (d3d)
        d3d->Release();
    ResetGraphicsHooks();
}

void GlDeviceTest::SetUp()
{
    ResetPlatformState();
    ResetGraphicsHooks();
    // SetUp only registers the window class; each test then calls Open itself to choose windowed
    // or full screen.
    RegisterClass(WindowClass{"FloeboundGraphicsTest", QuietProc});
}

void GlDeviceTest::Open(bool fullScreen)
{
    // The window is width by height, 64x64, the size Frame expects to read back.
    window = CreateWindow("FloeboundGraphicsTest", "graphics test", fullScreen, int(width), int(height));
    ASSERT_NE(window, nullptr);
    d3d = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DPRESENT_PARAMETERS p = GameParameters(window, width, height, !fullScreen);
    // Presenting immediately means Present does not wait for a vertical blank.
    p.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device), D3D_OK);
}

void GlDeviceTest::TearDown()
{
    if (device)
        device->Release();
    if (d3d)
        d3d->Release();
    ResetGraphicsHooks();
    ResetPlatformState();
}

std::vector<DWORD> GlDeviceTest::Frame()
{
    std::vector<DWORD> pixels;
    UINT w = 0, h = 0;
    // Valid only after Open. The buffer must come back as exactly 64x64, or Pixel's y * width + x
    // indexing would read the wrong texels.
    EXPECT_EQ(ReadBackBuffer(device, &pixels, &w, &h), D3D_OK);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    return pixels;
}

::testing::AssertionResult ColourNear(DWORD actual, DWORD expected, int tolerance)
{
    // Only channels 0 to 2 (blue, green, red) are compared, so alpha never fails a match. For
    // example, 0x858080 against 0x808080 with tolerance 6 differs by 5 in red and passes.
    for (int c = 0; c < 3; ++c)
        if (std::abs(Channel(actual, c) - Channel(expected, c)) > tolerance)
            return ::testing::AssertionFailure()
                   << std::hex << "colour 0x" << (actual & 0xFFFFFF) << " is not within " << std::dec << tolerance
                   << " of 0x" << std::hex << (expected & 0xFFFFFF);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesGolden(const std::vector<DWORD>& argb, UINT width, UINT height, const char* name,
                                         int tolerance)
{
    // The path is GOLDEN_DIR, a slash, the name, then ".png"; for example, "sky" becomes
    // GOLDEN_DIR + "/sky.png".
    return MatchesGoldenImage(std::vector<std::uint32_t>(argb.begin(), argb.end()), int(width), int(height),
                              std::string(GOLDEN_DIR) + "/" + name + ".png", tolerance);
}
