// Software decoding of DXT blocks (for locks) and encoding through stb_dxt
// (for writes into a locked compressed level).
#include "platform/graphics/DxtCodec.h"

#include <stb_dxt.h>

#include <algorithm>
#include <cstring>

namespace {

// Widens a 5:6:5 colour to 0x00RRGGBB by copying each channel's top bits into its empty low bits,
// so full scale stays full scale: red 0x1F gives 0xF8 | 0x07 = 0xFF, and 0 stays 0.
DWORD Expand565(std::uint16_t c)
{
    const DWORD r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Weighted average of the red, green and blue bytes, with the alpha byte dropped and the division
// truncating. For example, channels 255 and 0 with weights 2 and 1 over 3 give 170.
DWORD Mix(DWORD a, DWORD b, DWORD wa, DWORD wb, DWORD divisor)
{
    DWORD result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const DWORD ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        result |= ((ca * wa + cb * wb) / divisor) << shift;
    }
    return result;
}

// 16 RGB texels (no alpha) of a colour block; transparent texels of
// 3-colour DXT1 blocks get alpha 0 through `transparent`.
void DecodeColourBlock(const BYTE* block, bool dxt1, DWORD rgb[16], bool transparent[16])
{
    const std::uint16_t c0 = std::uint16_t(block[0] | block[1] << 8);
    const std::uint16_t c1 = std::uint16_t(block[2] | block[3] << 8);
    DWORD palette[4] = {Expand565(c0), Expand565(c1), 0, 0};
    bool opaque3 = true;
    // Four colours are used when the first end point is above the second as 16-bit values, or for
    // any DXT3 or DXT5 colour block. A DXT1 block with c0 <= c1 has the midpoint and a black,
    // transparent index 3.
    if (c0 > c1 || !dxt1) {
        palette[2] = Mix(palette[0], palette[1], 2, 1, 3);
        palette[3] = Mix(palette[0], palette[1], 1, 2, 3);
    } else {
        palette[2] = Mix(palette[0], palette[1], 1, 1, 2);
        palette[3] = 0;
        opaque3 = false;
    }
    // The 32 index bits are read little-endian; texel i (row-major from the top-left) uses bits 2i
    // and 2i+1.
    const DWORD bits = DWORD(block[4]) | DWORD(block[5]) << 8 | DWORD(block[6]) << 16 | DWORD(block[7]) << 24;
    for (int i = 0; i < 16; ++i) {
        const DWORD index = (bits >> (2 * i)) & 3;
        rgb[i] = palette[index];
        transparent[i] = index == 3 && !opaque3;
    }
}

// Eight alpha levels when a0 > a1, for example a0 = 200, a1 = 60 gives a[2] = (6*200 + 60)/7 =
// 180. Otherwise six interpolated levels plus fixed 0 and 255.
void DecodeAlphaDxt5(const BYTE* block, DWORD alpha[16])
{
    DWORD a[8] = {block[0], block[1]};
    if (a[0] > a[1]) {
        for (int i = 1; i < 7; ++i)
            a[i + 1] = ((7 - i) * a[0] + i * a[1]) / 7;
    } else {
        for (int i = 1; i < 5; ++i)
            a[i + 1] = ((5 - i) * a[0] + i * a[1]) / 5;
        a[6] = 0;
        a[7] = 255;
    }
    // Sixteen 3-bit indices fill the 48 bits in bytes 2 to 7, low bits first.
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= std::uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        alpha[i] = a[(bits >> (3 * i)) & 7];
}

void DecodeBlock(D3DFORMAT format, const BYTE* block, DWORD texels[16])
{
    DWORD rgb[16];
    bool transparent[16];
    DWORD alpha[16];
    if (format == D3DFMT_DXT1) {
        DecodeColourBlock(block, true, rgb, transparent);
        for (int i = 0; i < 16; ++i)
            alpha[i] = transparent[i] ? 0 : 255;
    } else {
        // DXT3 and DXT5 blocks are 16 bytes, with alpha in the first 8 and the colour half in the
        // last 8.
        DecodeColourBlock(block + 8, false, rgb, transparent);
        if (format == D3DFMT_DXT3) {
            for (int i = 0; i < 16; ++i) {
                // Low nibble first within each byte; multiplying by 17 maps 15 to 255.
                const DWORD nibble = (block[i / 2] >> (4 * (i % 2))) & 0xF;
                alpha[i] = nibble * 17;
            }
        } else {
            DecodeAlphaDxt5(block, alpha);
        }
    }
    for (int i = 0; i < 16; ++i)
        texels[i] = alpha[i] << 24 | rgb[i];
}

// Byte order R, G, B, A, which is the texel layout passed to stb_compress_dxt_block.
void ToRgba(const DWORD texels[16], BYTE rgba[64])
{
    for (int i = 0; i < 16; ++i) {
        rgba[4 * i + 0] = BYTE(texels[i] >> 16);
        rgba[4 * i + 1] = BYTE(texels[i] >> 8);
        rgba[4 * i + 2] = BYTE(texels[i]);
        rgba[4 * i + 3] = BYTE(texels[i] >> 24);
    }
}

// Squared RGB distance with alpha ignored; at most 3 * 255 * 255, so it fits a DWORD.
DWORD ColourDistance(DWORD a, DWORD b)
{
    DWORD sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        sum += DWORD(d * d);
    }
    return sum;
}

// DXT1 keeps one bit of alpha: texels below half alpha become clear.
bool ClearInDxt1(DWORD texel) { return (texel >> 24) < 128; }

// A DXT1 block with clear texels needs the three-colour mode (first end
// point not above the second, index 3 clear), which stb_dxt does not make:
// its end points for the opaque texels are kept and the indices chosen here.
void EncodeDxt1WithClear(const DWORD texels[16], BYTE* block)
{
    // If every texel is clear, the end points stay 0 and every index becomes 3.
    const DWORD* firstOpaque = std::find_if_not(texels, texels + 16, ClearInDxt1);
    std::uint16_t ends[2] = {0, 0};
    if (firstOpaque != texels + 16) {
        // Clear texels take an opaque colour so that they do not pull the end points.
        DWORD opaque[16];
        for (int i = 0; i < 16; ++i)
            opaque[i] = ClearInDxt1(texels[i]) ? *firstOpaque : texels[i];
        BYTE rgba[64];
        ToRgba(opaque, rgba);
        BYTE fourColours[8];
        stb_compress_dxt_block(fourColours, rgba, 0, STB_DXT_HIGHQUAL);
        const std::uint16_t c0 = std::uint16_t(fourColours[0] | fourColours[1] << 8);
        const std::uint16_t c1 = std::uint16_t(fourColours[2] | fourColours[3] << 8);
        // Ordering the end points so that the first is not above the second makes
        // DecodeColourBlock pick three-colour mode. Equal end points also decode that way.
        ends[0] = std::min(c0, c1);
        ends[1] = std::max(c0, c1);
    }
    // The same three colours DecodeColourBlock builds in three-colour mode, so the chosen indices
    // decode to these values.
    const DWORD palette[3] = {Expand565(ends[0]), Expand565(ends[1]),
                              Mix(Expand565(ends[0]), Expand565(ends[1]), 1, 1, 2)};
    DWORD bits = 0;
    for (int i = 0; i < 16; ++i) {
        // Clear texels keep index 3. Each opaque texel takes the nearest of indices 0 to 2, and
        // the strict < keeps the lower index on ties.
        DWORD index = 3;
        if (!ClearInDxt1(texels[i])) {
            const DWORD rgb = texels[i] & 0xFFFFFF;
            index = 0;
            for (DWORD candidate = 1; candidate < 3; ++candidate)
                if (ColourDistance(palette[candidate], rgb) < ColourDistance(palette[index], rgb))
                    index = candidate;
        }
        bits |= index << (2 * i);
    }
    for (int i = 0; i < 2; ++i) {
        block[2 * i] = BYTE(ends[i]);
        block[2 * i + 1] = BYTE(ends[i] >> 8);
    }
    for (int i = 0; i < 4; ++i)
        block[4 + i] = BYTE(bits >> (8 * i));
}

void EncodeBlock(D3DFORMAT format, const DWORD texels[16], BYTE* block)
{
    // Any texel under half alpha sends the block through the three-colour path; otherwise the
    // alpha of DXT1 texels is not used.
    if (format == D3DFMT_DXT1 && std::any_of(texels, texels + 16, ClearInDxt1)) {
        EncodeDxt1WithClear(texels, block);
        return;
    }
    BYTE rgba[64];
    ToRgba(texels, rgba);
    if (format == D3DFMT_DXT1) {
        stb_compress_dxt_block(block, rgba, 0, STB_DXT_HIGHQUAL);
        return;
    }
    BYTE dxt5[16];
    // With alpha on, stb_compress_dxt_block writes a 16-byte DXT5 block: interpolated alpha first,
    // then the colour half that DXT3 reuses.
    stb_compress_dxt_block(dxt5, rgba, 1, STB_DXT_HIGHQUAL);
    if (format == D3DFMT_DXT5) {
        std::memcpy(block, dxt5, 16);
        return;
    }
    // DXT3: explicit 4-bit alpha, then the same colour block.
    for (int i = 0; i < 8; ++i) {
        // Alpha is truncated to 4 bits, for example 128 * 15 / 255 = 7, which decodes as 119. The
        // even texel goes in the low nibble to match DecodeBlock.
        const DWORD low = (texels[2 * i] >> 24) * 15 / 255;
        const DWORD high = (texels[2 * i + 1] >> 24) * 15 / 255;
        block[i] = BYTE(low | high << 4);
    }
    std::memcpy(block + 8, dxt5 + 8, 8);
}

} // namespace

// Blocks are packed in rows of ceil(width/4) blocks of BytesPerBlock bytes. Texels past the right
// or bottom edge are decoded but not written. For example, width 5 gives 2 blocks per row, and the
// second block writes only its first column.
void DecodeDxt(D3DFORMAT format, const BYTE* source, UINT width, UINT height, DWORD* argb)
{
    const UINT blockBytes = BytesPerBlock(format);
    const UINT blocksWide = (width + 3) / 4;
    for (UINT by = 0; by < (height + 3) / 4; ++by) {
        for (UINT bx = 0; bx < blocksWide; ++bx) {
            DWORD texels[16];
            DecodeBlock(format, source + (std::size_t(by) * blocksWide + bx) * blockBytes, texels);
            for (UINT y = 0; y < 4 && by * 4 + y < height; ++y)
                for (UINT x = 0; x < 4 && bx * 4 + x < width; ++x)
                    argb[std::size_t(by * 4 + y) * width + bx * 4 + x] = texels[y * 4 + x];
        }
    }
}

void EncodeDxt(D3DFORMAT format, const DWORD* argb, UINT width, UINT height, BYTE* destination)
{
    const UINT blockBytes = BytesPerBlock(format);
    const UINT blocksWide = (width + 3) / 4;
    for (UINT by = 0; by < (height + 3) / 4; ++by) {
        for (UINT bx = 0; bx < blocksWide; ++bx) {
            // Blocks over the edge repeat the last texel row and column.
            DWORD texels[16];
            for (UINT y = 0; y < 4; ++y)
                for (UINT x = 0; x < 4; ++x) {
                    // Clamping fills the missing texels of an edge block: with width 6, bx = 1 and
                    // x = 3 reads column 5.
                    const UINT sx = std::min(bx * 4 + x, width - 1);
                    const UINT sy = std::min(by * 4 + y, height - 1);
                    texels[y * 4 + x] = argb[std::size_t(sy) * width + sx];
                }
            EncodeBlock(format, texels, destination + (std::size_t(by) * blocksWide + bx) * blockBytes);
        }
    }
}
