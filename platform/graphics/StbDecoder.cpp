// Pictures stb_image reads (PNG, JPEG, BMP and more), as A8R8G8B8 when the
// file has alpha and X8R8G8B8 otherwise.
#include "platform/graphics/PictureDecoder.h"

#include <stb_image.h>

#include <climits>
#include <memory>

HRESULT DecodeWithStb(const BYTE* data, UINT size, DecodedPicture* picture)
{
    if (size > UINT(INT_MAX))
        return D3DXERR_INVALIDDATA;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Look at the size first, so that a lying header cannot make us
    // allocate without bound.
    if (!stbi_info_from_memory(data, int(size), &width, &height, &channels) || width <= 0 || height <= 0 ||
        width > int(MAX_PICTURE_SIZE) || height > int(MAX_PICTURE_SIZE))
        return D3DXERR_INVALIDDATA;
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(stbi_load_from_memory(data, int(size), &width, &height,
                                                                         &channels, 4),
                                                   stbi_image_free);
    if (!rgba || width <= 0 || height <= 0 || width > int(MAX_PICTURE_SIZE) || height > int(MAX_PICTURE_SIZE))
        return D3DXERR_INVALIDDATA;

    const bool alpha = channels == 2 || channels == 4;
    picture->format = alpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    picture->width = UINT(width);
    picture->height = UINT(height);
    const std::size_t texels = std::size_t(width) * std::size_t(height);
    std::vector<BYTE> level(texels * 4);
    const stbi_uc* source = rgba.get();
    for (std::size_t i = 0; i < texels; ++i) {
        // R, G, B, A bytes to the B, G, R, A of a little-endian ARGB texel.
        level[4 * i + 0] = source[4 * i + 2];
        level[4 * i + 1] = source[4 * i + 1];
        level[4 * i + 2] = source[4 * i + 0];
        level[4 * i + 3] = alpha ? source[4 * i + 3] : 0xFF;
    }
    picture->levels.clear();
    picture->levels.push_back(std::move(level));
    return D3D_OK;
}

HRESULT DecodePicture(const BYTE* data, UINT size, DecodedPicture* picture)
{
    if (!data || size == 0)
        return D3DXERR_INVALIDDATA;
    if (size >= 4 && data[0] == 'D' && data[1] == 'D' && data[2] == 'S' && data[3] == ' ')
        return DecodeDds(data, size, picture);
    return DecodeWithStb(data, size, picture);
}
