// Picks the decoder by the file's first bytes.
#include "platform/graphics/PictureDecoder.h"

#include <cstring>

namespace {

// The size check comes before memcmp, so short inputs never read past their end.
bool StartsWith(const BYTE* data, UINT size, const char* magic, UINT length)
{
    return size >= length && std::memcmp(data, magic, length) == 0;
}

} // namespace

// The product is taken in 64 bits so that large widths and heights cannot wrap before the byte
// limit is checked.
bool PictureFits(std::uint64_t width, std::uint64_t height)
{
    return width > 0 && height > 0 && width <= MAX_PICTURE_SIZE && height <= MAX_PICTURE_SIZE &&
           width * height * 4 <= MAX_PICTURE_BYTES;
}

// Any earlier levels are discarded; the picture ends up with exactly one level, these texels.
void SetArgbPicture(DecodedPicture* picture, bool alpha, UINT width, UINT height, std::vector<BYTE> texels)
{
    picture->format = alpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    picture->width = width;
    picture->height = height;
    picture->levels.clear();
    picture->levels.push_back(std::move(texels));
}

HRESULT DecodePicture(const BYTE* data, UINT size, DecodedPicture* picture)
{
    if (!data || size == 0)
        return D3DXERR_INVALIDDATA;
    // The first matching signature picks the decoder. Each signature is compared only when the
    // input holds at least that many bytes.
    if (StartsWith(data, size, "DDS ", 4))
        return DecodeDds(data, size, picture);
    if (StartsWith(data, size, "\x89PNG\r\n\x1A\n", 8))
        return DecodePng(data, size, picture);
    if (StartsWith(data, size, "\xFF\xD8\xFF", 3))
        return DecodeJpeg(data, size, picture);
    if (StartsWith(data, size, "BM", 2))
        return DecodeBmp(data, size, picture);
    return D3DXERR_INVALIDDATA;
}
