#include "platform/graphics/Screenshot.h"
#include "platform/Files.h"
#include "platform/graphics/GraphicsTestHooks.h"

#include <png.h>

#include <vector>

bool SaveBackBufferPng(IDirect3DDevice8* device, const std::string& path)
{
    std::vector<DWORD> pixels;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(ReadBackBuffer(device, &pixels, &width, &height)) || pixels.empty())
        return false;
    // ARGB words are B, G, R, A in memory; a back buffer without alpha is
    // saved opaque whatever its unused byte holds.
    for (DWORD& pixel : pixels)
        pixel |= 0xFF000000u;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    const std::string resolved = ResolvePath(path);
    const bool written = png_image_write_to_file(&image, resolved.c_str(), 0, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}
