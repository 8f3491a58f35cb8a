/*
 * Builds an uncompressed single-level DDS file in memory. Colours are first bled into transparent
 * texels. Then come a 128-byte header ("DDS " plus a 124-byte header) and the texels, top row
 * first. A8R8G8B8 writes four bytes a texel in B, G, R, A order. A4R4G4B4 packs each channel into
 * four bits with a 4x4 ordered dither and writes each 16-bit texel low byte first.
 */
#include "tools/databuilder/encode/DdsWriter.h"

#include "tools/databuilder/encode/ColourBleed.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t ddsdCaps = 0x1, ddsdHeight = 0x2, ddsdWidth = 0x4, ddsdPitch = 0x8, ddsdPixelFormat = 0x1000;
constexpr std::uint32_t ddpfAlphaPixels = 0x1, ddpfRgb = 0x40;
constexpr std::uint32_t ddsCapsTexture = 0x1000;

void Put32(std::string& out, std::uint32_t v)
{
    // Little-endian: lowest byte first.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct Masks {
    std::uint32_t bits, r, g, b, a;
};

Masks MasksOf(DdsFormat format)
{
    if (format == DdsFormat::A4R4G4B4)
        return {16, 0x0F00, 0x00F0, 0x000F, 0xF000};
    return {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
}

void PutHeader(std::string& out, int width, int height, const Masks& masks)
{
    out += "DDS ";
    Put32(out, 124);
    Put32(out, ddsdCaps | ddsdHeight | ddsdWidth | ddsdPitch | ddsdPixelFormat);
    Put32(out, static_cast<std::uint32_t>(height));
    Put32(out, static_cast<std::uint32_t>(width));
    // Bytes per row: 64 texels wide gives 256 at 32 bits and 128 at 16 bits.
    Put32(out, static_cast<std::uint32_t>(width) * masks.bits / 8); // pitch
    Put32(out, 0);                                                  // depth
    Put32(out, 0);                                                  // mip levels: one
    for (int i = 0; i < 11; ++i)
        Put32(out, 0);
    Put32(out, 32); // pixel format size
    Put32(out, ddpfRgb | ddpfAlphaPixels);
    Put32(out, 0); // no FourCC
    Put32(out, masks.bits);
    Put32(out, masks.r);
    Put32(out, masks.g);
    Put32(out, masks.b);
    Put32(out, masks.a);
    Put32(out, ddsCapsTexture);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0); // caps 2..4, reserved
}

// 4x4 ordered dither thresholds: gradients quantised to 16 levels show a
// fine even pattern instead of bands.
constexpr std::array<std::array<int, 4>, 4> bayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

std::uint32_t ToNibble(std::uint8_t value, float threshold)
{
    const float v = static_cast<float>(value) / 255.0f * 15.0f;
    // Scales 0..255 to 0..15 and adds a threshold in (0, 1) before flooring. For example, value
    // 128 gives 7.53. It becomes 8 where the threshold is 0.531 or more, and 7 where it is 0.469
    // or less, so half of a 4x4 tile gets each value.
    return static_cast<std::uint32_t>(std::clamp(std::floor(v + threshold), 0.0f, 15.0f));
}

// Alpha keeps its zero: only texels that are truly empty stay transparent,
// so the game's hit masks follow the drawn shapes without speckles.
std::uint32_t AlphaNibble(std::uint8_t value, float threshold)
{
    const float v = static_cast<float>(value) / 255.0f * 15.0f;
    // Values 0..8 give v below 0.5, so they become 0 whatever the dither. Anything above is at
    // least 1, so faint edges never dither into holes.
    if (v < 0.5f)
        return 0;
    return std::max(1u, ToNibble(value, threshold));
}

} // namespace

std::string EncodeDds(const Image& image, DdsFormat format)
{
    const int width = image.Width(), height = image.Height();
    std::vector<std::uint8_t> rgba = image.ToRgba8();
    BleedColours(rgba, width, height);
    const Masks masks = MasksOf(format);
    std::string out;
    // 128 header bytes plus at most four bytes a texel, so the string never grows past this.
    out.reserve(128 + rgba.size());
    PutHeader(out, width, height, masks);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * width + x) * 4];
            if (format == DdsFormat::A8R8G8B8) {
                out.push_back(static_cast<char>(p[2]));
                out.push_back(static_cast<char>(p[1]));
                out.push_back(static_cast<char>(p[0]));
                out.push_back(static_cast<char>(p[3]));
                continue;
            }
            // The threshold is (k + 0.5)/16 for the Bayer entry k at this position. Each 4x4 tile
            // therefore covers evenly spaced thresholds from 1/32 to 31/32.
            const float t =
                (static_cast<float>(bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)]) + 0.5f) /
                16.0f;
            const std::uint32_t texel = AlphaNibble(p[3], t) << 12 | ToNibble(p[0], t) << 8 | ToNibble(p[1], t) << 4 |
                                        ToNibble(p[2], t);
            out.push_back(static_cast<char>(texel & 0xFF));
            out.push_back(static_cast<char>(texel >> 8));
        }
    }
    return out;
}
