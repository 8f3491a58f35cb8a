// The back buffer saved as a PNG (the game's F12), and the picture kept right
// when the window changes between a window and full screen.
#include "GraphicsTestSupport.h"

#include "platform/Window.h"
#include "platform/graphics/Screenshot.h"
#include "support/TempDir.h"

#include <png.h>

#include <vector>

namespace {

// The PNG's pixels as BGRA words (ARGB in memory); empty when unreadable.
std::vector<DWORD> ReadPng(const std::string& path, UINT* width, UINT* height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    image.format = PNG_FORMAT_BGRA;
    std::vector<DWORD> pixels(std::size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    *width = image.width;
    *height = image.height;
    return pixels;
}

void ClearInHalves(IDirect3DDevice8* device)
{
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0), D3D_OK);
    const D3DRECT top{0, 0, 64, 32};
    ASSERT_EQ(device->Clear(1, &top, D3DCLEAR_TARGET, 0x00FF0000, 1.0f, 0), D3D_OK);
}

} // namespace

TEST_F(GlDeviceTest, TheBackBufferIsSavedAsAnOpaquePngTopRowFirst)
{
    Open(false);
    ASSERT_NE(device, nullptr);
    ClearInHalves(device);
    TempDir dir;
    const std::string path = dir / "shot.png";
    ASSERT_TRUE(SaveBackBufferPng(device, path));
    UINT w = 0, h = 0;
    const std::vector<DWORD> saved = ReadPng(path, &w, &h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    EXPECT_EQ(saved[5 * width + 5], 0xFFFF0000u);  // red on top, made opaque
    EXPECT_EQ(saved[60 * width + 5], 0xFF00FF00u); // green below
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(GlDeviceTest, ABackBufferThatCannotBeSavedIsReported)
{
    Open(false);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(SaveBackBufferPng(device, "/nonexistent-folder/shot.png"));
    EXPECT_FALSE(SaveBackBufferPng(nullptr, "shot.png"));
}

TEST_F(GlDeviceTest, SwitchingToFullScreenAndBackKeepsTheBackBuffer)
{
    Open(false);
    ASSERT_NE(device, nullptr);
    for (const bool fullScreen : {true, false, true}) {
        SetFullScreen(window, fullScreen);
        EXPECT_EQ(IsFullScreen(window), fullScreen);
        // The frame after the switch draws and reads back at the game's size.
        ClearInHalves(device);
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        ClearInHalves(device);
        const std::vector<DWORD> frame = Frame();
        EXPECT_TRUE(ColourNear(Pixel(frame, 5, 5), 0xFFFF0000, 0));
        EXPECT_TRUE(ColourNear(Pixel(frame, 5, 60), 0xFF00FF00, 0));
        int w = 0, h = 0;
        GetBackBufferSize(window, &w, &h);
        EXPECT_EQ(w, int(width));
        EXPECT_EQ(h, int(height));
        EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    }
}
