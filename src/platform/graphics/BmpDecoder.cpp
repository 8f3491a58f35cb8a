// BMP files through SDL's reader (already linked for the window), as
// A8R8G8B8 when the file has an alpha mask and X8R8G8B8 otherwise.
#include "platform/graphics/PictureDecoder.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr UINT fileHeaderBytes = 14;

std::int64_t Field(const BYTE* data, UINT offset, UINT bytes)
{
    std::uint32_t value = 0;
    for (UINT i = 0; i < bytes; ++i)
        value |= std::uint32_t(data[offset + i]) << (8 * i);
    return bytes == 4 ? std::int64_t(std::int32_t(value)) : std::int64_t(value);
}

// The size the header claims, so that a lying header is refused before the
// reader allocates for it. Negative heights are top-down pictures.
bool HeaderFits(const BYTE* data, UINT size)
{
    if (size < fileHeaderBytes + 12) // both kinds of header have their sides in these
        return false;
    const std::int64_t infoBytes = Field(data, fileHeaderBytes, 4);
    if (infoBytes != 12 && infoBytes < 40)
        return false;
    const UINT sideBytes = infoBytes == 12 ? 2 : 4; // the old OS/2 header has 16-bit sides
    const std::int64_t width = Field(data, fileHeaderBytes + 4, sideBytes);
    const std::int64_t height = Field(data, fileHeaderBytes + 4 + sideBytes, sideBytes);
    return width > 0 && PictureFits(std::uint64_t(width), std::uint64_t(std::llabs(height)));
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

} // namespace

HRESULT DecodeBmp(const BYTE* data, UINT size, DecodedPicture* picture)
{
    if (size > UINT(INT32_MAX) || !HeaderFits(data, size))
        return D3DXERR_INVALIDDATA;
    const Surface file(SDL_LoadBMP_RW(SDL_RWFromConstMem(data, int(size)), 1), SDL_FreeSurface);
    if (!file)
        return D3DXERR_INVALIDDATA;
    const bool alpha = file->format->Amask != 0;
    // ARGB8888 is a native 32-bit word, the little-endian ARGB texel.
    const Surface argb(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb || !PictureFits(UINT(argb->w), UINT(argb->h)))
        return D3DXERR_INVALIDDATA;
    const std::size_t rowBytes = std::size_t(argb->w) * 4;
    std::vector<BYTE> texels(rowBytes * std::size_t(argb->h));
    if (SDL_LockSurface(argb.get()) != 0)
        return D3DXERR_INVALIDDATA;
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(texels.data() + std::size_t(y) * rowBytes,
                    static_cast<const BYTE*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch), rowBytes);
    SDL_UnlockSurface(argb.get());
    SetArgbPicture(picture, alpha, UINT(argb->w), UINT(argb->h), std::move(texels));
    return D3D_OK;
}
