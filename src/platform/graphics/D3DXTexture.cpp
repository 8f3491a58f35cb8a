// Textures from picture files: decode, make the rest of the mip chain,
// create the texture and fill its levels.
#include "platform/graphics/D3DXTexture.h"

#include "platform/graphics/PictureDecoder.h"
#include "platform/graphics/Texture.h"

#include <new>

namespace {

// The next level from the one before it, through ARGB texels.
std::vector<BYTE> HalveLevel(D3DFORMAT format, const std::vector<BYTE>& level, UINT width, UINT height)
{
    // The level is widened to ARGB, halved there, and written back in the texture's format.
    std::vector<DWORD> argb(std::size_t(width) * height);
    ReadArgb(format, level.data(), width, height, argb.data());
    // Each side is clamped to 1, so a 1x4 level halves to 1x2 rather than 0x2.
    const UINT halfWidth = std::max(1u, width / 2);
    const UINT halfHeight = std::max(1u, height / 2);
    std::vector<DWORD> half(std::size_t(halfWidth) * halfHeight);
    HalveArgb(argb.data(), width, height, half.data());
    std::vector<BYTE> result(LevelBytes(format, halfWidth, halfHeight));
    WriteArgb(format, half.data(), halfWidth, halfHeight, result.data());
    return result;
}

} // namespace

HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice8* device, const void* data, UINT size,
                                          IDirect3DTexture8** texture)
{
    if (texture)
        *texture = nullptr;
    // The output was cleared above, so it is null on this and every later failure.
    if (!device || !data || !texture)
        return D3DERR_INVALIDCALL;
    try {
        DecodedPicture picture;
        const HRESULT decoded = DecodePicture(static_cast<const BYTE*>(data), size, &picture);
        if (FAILED(decoded))
            return decoded;
        // A decoder may supply fewer levels than the full chain; each missing one is made from the
        // last present one. level is the index of back(), so from a single 256x64 level the first
        // appended level is halved from MipSize(256, 0) by MipSize(64, 0).
        const UINT levels = FullMipCount(picture.width, picture.height);
        while (picture.levels.size() < levels) {
            const UINT level = UINT(picture.levels.size()) - 1;
            picture.levels.push_back(HalveLevel(picture.format, picture.levels.back(), MipSize(picture.width, level),
                                                MipSize(picture.height, level)));
        }
        IDirect3DTexture8* made = nullptr;
        const HRESULT created = device->CreateTexture(picture.width, picture.height, levels, 0, picture.format,
                                                      D3DPOOL_MANAGED, &made);
        if (FAILED(created))
            return created;
        // The device made the texture, so CTexture::From applies; each level is filled from the
        // decoded or halved bytes.
        for (UINT level = 0; level < levels; ++level)
            CTexture::From(made)->SetLevel(level, picture.levels[level].data());
        *texture = made;
        return D3D_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}
