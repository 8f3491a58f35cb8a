// PNG files through libpng's simplified reader, as A8R8G8B8 when the file
// has alpha (an alpha channel or a transparent colour) and X8R8G8B8 otherwise.
#include "platform/graphics/PictureDecoder.h"

#include <png.h>

namespace {

// Frees libpng's state however the read ends.
struct PngRead {
    png_image image{};
    PngRead() { image.version = PNG_IMAGE_VERSION; }
    ~PngRead() { png_image_free(&image); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
};

} // namespace

HRESULT DecodePng(const BYTE* data, UINT size, DecodedPicture* picture)
{
    PngRead read;
    png_image& image = read.image;
    if (!png_image_begin_read_from_memory(&image, data, size) || !PictureFits(image.width, image.height))
        return D3DXERR_INVALIDDATA;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // 16-bit files without gamma information are taken as sRGB like 8-bit
    // ones, so that both depths of the same picture look the same.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // BGRA bytes are the little-endian ARGB texels; opaque files get alpha 255.
    image.format = PNG_FORMAT_BGRA;
    std::vector<BYTE> texels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, texels.data(), 0, nullptr))
        return D3DXERR_INVALIDDATA;
    SetArgbPicture(picture, alpha, image.width, image.height, std::move(texels));
    return D3D_OK;
}
