// DDS files: a 4-byte magic, a 124-byte header, then the levels one after
// another. Read are plain 2D textures in the uncompressed formats the
// device has and DXT1/3/5.
#include "platform/graphics/PictureDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

// The 4-byte magic plus the 124-byte header; the first level starts here.
constexpr UINT headerBytes = 128;
constexpr DWORD flagMipCount = 0x20000;
constexpr DWORD pixelAlpha = 0x1;
constexpr DWORD pixelFourCC = 0x4;
constexpr DWORD pixelRgb = 0x40;
constexpr DWORD caps2CubeOrVolume = 0x200 | 0x200000;

// A little-endian 32-bit field at a byte offset into the file.
DWORD Field(const BYTE* header, UINT offset)
{
    return DWORD(header[offset]) | DWORD(header[offset + 1]) << 8 | DWORD(header[offset + 2]) << 16 |
           DWORD(header[offset + 3]) << 24;
}

struct MaskedFormat {
    DWORD bits, red, green, blue, alpha;
    D3DFORMAT format;
};

// Masks must match exactly. A 32-bit layout gives A8R8G8B8 only when the alpha flag is set and its
// mask is 0xFF000000; without the flag the alpha mask reads as 0 and the X8R8G8B8 entry matches.
constexpr MaskedFormat maskedFormats[] = {
    {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, D3DFMT_A8R8G8B8},
    {32, 0xFF0000, 0xFF00, 0xFF, 0, D3DFMT_X8R8G8B8},
    {16, 0xF800, 0x7E0, 0x1F, 0, D3DFMT_R5G6B5},
    {16, 0x7C00, 0x3E0, 0x1F, 0x8000, D3DFMT_A1R5G5B5},
    {16, 0x7C00, 0x3E0, 0x1F, 0, D3DFMT_X1R5G5B5},
    {16, 0xF00, 0xF0, 0xF, 0xF000, D3DFMT_A4R4G4B4},
};

D3DFORMAT FormatOf(const BYTE* header)
{
    const DWORD flags = Field(header, 80);
    // A FourCC is compared with the format's numeric value, which for the DXT formats is the
    // four-character code itself; any other code is refused.
    if (flags & pixelFourCC) {
        const DWORD fourCC = Field(header, 84);
        for (D3DFORMAT format : {D3DFMT_DXT1, D3DFMT_DXT3, D3DFMT_DXT5})
            if (fourCC == DWORD(format))
                return format;
        return D3DFMT_UNKNOWN;
    }
    if (!(flags & pixelRgb))
        return D3DFMT_UNKNOWN;
    // The alpha mask field counts only when the alpha flag is set.
    const DWORD alpha = (flags & pixelAlpha) ? Field(header, 104) : 0;
    for (const MaskedFormat& m : maskedFormats)
        if (Field(header, 88) == m.bits && Field(header, 92) == m.red && Field(header, 96) == m.green &&
            Field(header, 100) == m.blue && alpha == m.alpha)
            return m.format;
    return D3DFMT_UNKNOWN;
}

} // namespace

HRESULT DecodeDds(const BYTE* data, UINT size, DecodedPicture* picture)
{
    // Checks the magic, the header size field of 124 and the pixel-format size field of 32 before
    // anything else is read.
    if (size < headerBytes || std::memcmp(data, "DDS ", 4) != 0 || Field(data, 4) != 124 || Field(data, 76) != 32)
        return D3DXERR_INVALIDDATA;
    const UINT height = Field(data, 12);
    const UINT width = Field(data, 16);
    const D3DFORMAT format = FormatOf(data);
    // Cube maps and volume textures are refused by their caps2 bits, as are unusable sizes and
    // unmatched formats.
    if (!PictureFits(width, height) || format == D3DFMT_UNKNOWN || (Field(data, 112) & caps2CubeOrVolume))
        return D3DXERR_INVALIDDATA;
    // The file's mip count is used only when its flag is set, a count of 0 is read as 1, and it is
    // clamped to the full chain for the size.
    UINT levels = (Field(data, 8) & flagMipCount) ? std::max<DWORD>(1, Field(data, 28)) : 1;
    levels = std::min(levels, FullMipCount(width, height));

    picture->format = format;
    picture->width = width;
    picture->height = height;
    picture->levels.clear();
    std::uint64_t offset = headerBytes;
    for (UINT level = 0; level < levels; ++level) {
        const std::uint64_t bytes = LevelBytes(format, MipSize(width, level), MipSize(height, level));
        // offset is 64-bit, so the sum cannot wrap; a file that ends inside a level fails the
        // whole decode, leaving the levels read so far in picture.
        if (offset + bytes > size)
            return D3DXERR_INVALIDDATA; // the file ends inside a level
        picture->levels.emplace_back(data + offset, data + offset + bytes);
        offset += bytes;
    }
    return D3D_OK;
}
