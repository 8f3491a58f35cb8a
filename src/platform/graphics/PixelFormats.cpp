// Texture format sizes and conversions through 32-bit ARGB.
#include "platform/graphics/PixelFormats.h"

#include "platform/graphics/DxtCodec.h"

#include <algorithm>

namespace {

// Widens an n-bit channel to 8 bits with the top bits repeated, so that
// full scale stays full scale.
DWORD Widen(DWORD value, int bits)
{
    // Expects `value` to fit in `bits`. For 5 bits, 31 gives 248 | 7 = 255 and 0 stays 0. For 6
    // bits, 63 gives 252 | 3 = 255. For 4 bits, 15 gives 240 | 15 = 255.
    const DWORD shifted = value << (8 - bits);
    return shifted | (shifted >> bits);
}

// Rounds to the nearest step. For 5 bits, 255 gives (7905 + 127) / 255 = 31 and 128 gives 4095 /
// 255 = 16.
DWORD Narrow(DWORD value8, int bits) { return (value8 * ((1u << bits) - 1) + 127) / 255; }

// Little-endian: the low byte comes first.
DWORD Read16(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8; }

// Texels are stored B, G, R, A in memory. A format not listed here reads as 0, fully transparent
// black.
DWORD ToArgb(D3DFORMAT format, const BYTE* p)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
    case D3DFMT_X8R8G8B8: return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | 0xFF000000u;
    case D3DFMT_R5G6B5: {
        const DWORD v = Read16(p);
        return 0xFF000000u | Widen(v >> 11, 5) << 16 | Widen((v >> 5) & 0x3F, 6) << 8 | Widen(v & 0x1F, 5);
    }
    case D3DFMT_A1R5G5B5:
    case D3DFMT_X1R5G5B5: {
        const DWORD v = Read16(p);
        // The unused top bit of X1R5G5B5 is ignored, so its texels are always opaque.
        const DWORD a = format == D3DFMT_X1R5G5B5 || (v & 0x8000) ? 0xFF : 0;
        return a << 24 | Widen((v >> 10) & 0x1F, 5) << 16 | Widen((v >> 5) & 0x1F, 5) << 8 | Widen(v & 0x1F, 5);
    }
    case D3DFMT_A4R4G4B4: {
        const DWORD v = Read16(p);
        return Widen(v >> 12, 4) << 24 | Widen((v >> 8) & 0xF, 4) << 16 | Widen((v >> 4) & 0xF, 4) << 8 |
               Widen(v & 0xF, 4);
    }
    default: return 0;
    }
}

// A format not listed here leaves the destination bytes untouched.
void FromArgb(D3DFORMAT format, DWORD c, BYTE* p)
{
    const DWORD a = c >> 24, r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    DWORD v = 0;
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        p[0] = BYTE(b);
        p[1] = BYTE(g);
        p[2] = BYTE(r);
        p[3] = BYTE(format == D3DFMT_X8R8G8B8 ? 0xFF : a);
        return;
    case D3DFMT_R5G6B5: v = Narrow(r, 5) << 11 | Narrow(g, 6) << 5 | Narrow(b, 5); break;
    case D3DFMT_A1R5G5B5:
    case D3DFMT_X1R5G5B5:
        // Alpha of 128 or more sets the single alpha bit.
        v = (a >= 128 || format == D3DFMT_X1R5G5B5 ? 0x8000u : 0u) | Narrow(r, 5) << 10 | Narrow(g, 5) << 5 |
            Narrow(b, 5);
        break;
    case D3DFMT_A4R4G4B4: v = Narrow(a, 4) << 12 | Narrow(r, 4) << 8 | Narrow(g, 4) << 4 | Narrow(b, 4); break;
    default: return;
    }
    p[0] = BYTE(v);
    p[1] = BYTE(v >> 8);
}

} // namespace

// A format counts as a texture format if it has a texel size or is one of the three DXT kinds.
bool IsTextureFormat(D3DFORMAT format) { return BytesPerTexel(format) != 0 || IsCompressed(format); }

bool IsCompressed(D3DFORMAT format) { return format == D3DFMT_DXT1 || format == D3DFMT_DXT3 || format == D3DFMT_DXT5; }

UINT BytesPerTexel(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8: return 4;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4: return 2;
    default: return 0;
    }
}

UINT BytesPerBlock(D3DFORMAT format)
{
    if (format == D3DFMT_DXT1)
        return 8;
    return IsCompressed(format) ? 16 : 0;
}

UINT RowPitch(D3DFORMAT format, UINT width)
{
    // Block rows round the width up to whole 4-texel blocks. For example, DXT1 at width 10 gives 3
    // blocks × 8 = 24 bytes.
    return IsCompressed(format) ? (width + 3) / 4 * BytesPerBlock(format) : width * BytesPerTexel(format);
}

UINT RowCount(D3DFORMAT format, UINT height) { return IsCompressed(format) ? (height + 3) / 4 : height; }

std::uint64_t LevelBytes(D3DFORMAT format, UINT width, UINT height)
{
    if (IsCompressed(format))
        return std::uint64_t((width + 3) / 4) * ((height + 3) / 4) * BytesPerBlock(format);
    return std::uint64_t(width) * height * BytesPerTexel(format);
}

UINT FullMipCount(UINT width, UINT height)
{
    UINT levels = 1;
    // Counts halvings of the larger side until it reaches 1. For example, 256x64 takes 8 halvings,
    // which gives 9 levels.
    for (UINT size = std::max(width, height); size > 1; size /= 2)
        ++levels;
    return levels;
}

// A shift of 32 or more is undefined for a 32-bit value, so such levels are clamped like any level
// that shifts down to 0: 5 at level 3 gives 0, which becomes 1.
UINT MipSize(UINT size, UINT level) { return std::max(1u, level >= 32 ? 0u : size >> level); }

void ReadArgb(D3DFORMAT format, const BYTE* source, UINT width, UINT height, DWORD* argb)
{
    if (IsCompressed(format)) {
        // `argb` must hold width × height texels whichever path is taken.
        DecodeDxt(format, source, width, height, argb);
        return;
    }
    const UINT bytes = BytesPerTexel(format);
    const std::size_t count = std::size_t(width) * height;
    for (std::size_t i = 0; i < count; ++i)
        argb[i] = ToArgb(format, source + i * bytes);
}

void WriteArgb(D3DFORMAT format, const DWORD* argb, UINT width, UINT height, BYTE* destination)
{
    if (IsCompressed(format)) {
        EncodeDxt(format, argb, width, height, destination);
        return;
    }
    const UINT bytes = BytesPerTexel(format);
    const std::size_t count = std::size_t(width) * height;
    for (std::size_t i = 0; i < count; ++i)
        FromArgb(format, argb[i], destination + i * bytes);
}

// Output sides are halved but kept at least 1. Sources past the last row or column are clamped, so
// on a 1-texel-wide source each texel is counted twice, and `count` is always 4.
void HalveArgb(const DWORD* source, UINT width, UINT height, DWORD* destination)
{
    const UINT outWidth = std::max(1u, width / 2);
    const UINT outHeight = std::max(1u, height / 2);
    for (UINT y = 0; y < outHeight; ++y) {
        for (UINT x = 0; x < outWidth; ++x) {
            DWORD sum[4] = {};
            UINT count = 0;
            for (UINT dy = 0; dy < 2; ++dy)
                for (UINT dx = 0; dx < 2; ++dx) {
                    const UINT sx = std::min(2 * x + dx, width - 1);
                    const UINT sy = std::min(2 * y + dy, height - 1);
                    const DWORD c = source[std::size_t(sy) * width + sx];
                    for (int k = 0; k < 4; ++k)
                        sum[k] += (c >> (8 * k)) & 0xFF;
                    ++count;
                }
            DWORD out = 0;
            for (int k = 0; k < 4; ++k)
                out |= ((sum[k] + count / 2) / count) << (8 * k);
            destination[std::size_t(y) * outWidth + x] = out;
        }
    }
}
