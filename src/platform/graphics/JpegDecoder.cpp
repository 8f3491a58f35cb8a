// JPEG files through libjpeg-turbo, as X8R8G8B8.
#include "platform/graphics/PictureDecoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

HRESULT DecodeJpeg(const BYTE* data, UINT size, DecodedPicture* picture)
{
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder)
        return E_OUTOFMEMORY;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colourSpace) != 0 ||
        !PictureFits(std::uint64_t(std::max(width, 0)), std::uint64_t(std::max(height, 0))))
        return D3DXERR_INVALIDDATA;
    std::vector<BYTE> texels(std::size_t(width) * std::size_t(height) * 4);
    // BGRA bytes are the little-endian ARGB texels, alpha filled with 255.
    // Damaged entropy data only warns and leaves grey texels, as other
    // readers of such files show them; a progressive file with an absurd
    // number of scans is refused.
    if (tjDecompress2(decoder.get(), data, size, texels.data(), width, 0, height, TJPF_BGRA, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(decoder.get()) != TJERR_WARNING)
        return D3DXERR_INVALIDDATA;
    SetArgbPicture(picture, false, UINT(width), UINT(height), std::move(texels));
    return D3D_OK;
}
