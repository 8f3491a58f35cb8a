#include "tools/databuilder/encode/PictureWriters.h"

#include "tools/databuilder/encode/ColourBleed.h"

#include <stb_image_write.h>

#include <mutex>

namespace {

// stb tries all five PNG row filters on every row by default; the "sub"
// filter alone packs the water frames tighter and in less time. The setting
// is a global of the library, made once before any PNG is written.
void ChoosePngFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { stbi_write_force_png_filter = 1; });
}

void Append(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace

std::string EncodePng(const Image& image, bool withAlpha)
{
    ChoosePngFilter();
    std::string out;
    if (withAlpha) {
        std::vector<std::uint8_t> rgba = image.ToRgba8();
        BleedColours(rgba, image.Width(), image.Height());
        stbi_write_png_to_func(Append, &out, image.Width(), image.Height(), 4, rgba.data(), image.Width() * 4);
    } else {
        const std::vector<std::uint8_t> rgb = image.ToRgb8();
        stbi_write_png_to_func(Append, &out, image.Width(), image.Height(), 3, rgb.data(), image.Width() * 3);
    }
    return out;
}

std::string EncodeJpeg(const Image& image, int quality)
{
    std::string out;
    const std::vector<std::uint8_t> rgb = image.ToRgb8();
    stbi_write_jpg_to_func(Append, &out, image.Width(), image.Height(), 3, rgb.data(), quality);
    return out;
}

std::string EncodeBmp(const Image& image)
{
    std::string out;
    const std::vector<std::uint8_t> rgb = image.ToRgb8();
    stbi_write_bmp_to_func(Append, &out, image.Width(), image.Height(), 3, rgb.data());
    return out;
}
