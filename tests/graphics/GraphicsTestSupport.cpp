// Fixtures and picture comparison for the graphics tests.
#include "GraphicsTestSupport.h"

#include "platform/PlatformState.h"
#include "platform/Window.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

} // namespace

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
    ResetGraphicsHooks();
    SetGraphicsBackend(GraphicsBackend::Recording);
    d3d = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DPRESENT_PARAMETERS p = GameParameters(nullptr, 640, 480, true);
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
              D3D_OK);
    Recorder().Clear();
}

void RecordingDeviceTest::TearDown()
{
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
    RegisterClass(WindowClass{"FloeboundGraphicsTest", QuietProc});
}

void GlDeviceTest::Open(bool fullScreen)
{
    window = CreateWindow("FloeboundGraphicsTest", "graphics test", fullScreen, int(width), int(height));
    ASSERT_NE(window, nullptr);
    d3d = Direct3DCreate8(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DPRESENT_PARAMETERS p = GameParameters(window, width, height, !fullScreen);
    p.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device),
              D3D_OK);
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
    EXPECT_EQ(ReadBackBuffer(device, &pixels, &w, &h), D3D_OK);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    return pixels;
}

::testing::AssertionResult ColourNear(DWORD actual, DWORD expected, int tolerance)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(Channel(actual, c) - Channel(expected, c)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "colour 0x" << (actual & 0xFFFFFF)
                                                 << " is not within " << std::dec << tolerance << " of 0x"
                                                 << std::hex << (expected & 0xFFFFFF);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesGolden(const std::vector<DWORD>& argb, UINT width, UINT height, const char* name,
                                         int tolerance)
{
    const std::string path = std::string(GOLDEN_DIR) + "/" + name + ".png";
    const char* update = std::getenv("FLOEBOUND_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::vector<unsigned char> rgb;
        for (DWORD c : argb)
            rgb.insert(rgb.end(), {static_cast<unsigned char>(Channel(c, 2)), static_cast<unsigned char>(Channel(c, 1)),
                                   static_cast<unsigned char>(Channel(c, 0))});
        if (!stbi_write_png(path.c_str(), int(width), int(height), 3, rgb.data(), int(width * 3)))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> golden(stbi_load(path.c_str(), &w, &h, &channels, 3), stbi_image_free);
    if (!golden)
        return ::testing::AssertionFailure() << "no golden picture " << path
                                             << " (FLOEBOUND_UPDATE_GOLDEN=1 writes it)";
    if (UINT(w) != width || UINT(h) != height)
        return ::testing::AssertionFailure() << "golden picture is " << w << "x" << h;
    int worst = 0;
    std::size_t off = 0;
    std::ostringstream first;
    for (std::size_t i = 0; i < argb.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            const int difference = std::abs(Channel(argb[i], 2 - c) - int(golden.get()[3 * i + c]));
            if (difference > tolerance) {
                if (off++ == 0)
                    first << " first at (" << i % width << ", " << i / width << ")";
            }
            worst = std::max(worst, difference);
        }
    }
    if (off)
        return ::testing::AssertionFailure() << off << " channel values differ from " << name
                                             << " by more than " << tolerance << ", worst " << worst << first.str();
    return ::testing::AssertionSuccess();
}
