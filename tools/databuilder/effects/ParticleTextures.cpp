// The particle textures. Those drawn additively (glow, star, ring) keep
// their light in the colour, fading to black; the others are white shapes
// in their alpha that the effects tint.
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Layers.h"
#include "tools/databuilder/draw/Noise.h"
#include "tools/databuilder/draw/Shapes.h"
#include "tools/databuilder/effects/Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Fills a size x size picture from a function of the position (-1..1 both
// ways, y up) giving the colour with straight alpha.
Image Painted(int size, const std::function<Colour(float x, float y)>& colour)
{
    // Texel centres map into -1..1. On a 64-texel picture, column 0 gives x = (0.5/64)*2-1 ≈
    // -0.984 and column 63 gives ≈ +0.984, so ±1 is never sampled exactly. Row 0 gives y ≈ +0.984,
    // which makes the top row "up".
    Image image(size, size);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float y = 1 - (static_cast<float>(j) + 0.5f) / static_cast<float>(size) * 2;
            image.Set(i, j, colour(x, y));
        }
    }
    return image;
}

// Additive light of brightness `light` (0..1).
Colour Light(float light)
{
    // Colour and alpha get the same clamped value, so brightness and coverage fall off together to
    // black and zero.
    const float l = Clamp01(light);
    return {l, l, l, l};
}

Image Glow()
{
    return Painted(64, [](float x, float y) {
        const float r2 = x * x + y * y;
        // Two Gaussians: a wide soft one (0.75 at the centre) and a tight core (0.5). The -0.004
        // pulls the tail to zero before the corners. At r² = 1 the sum is about 0.00505 - 0.004 ≈
        // 0.001; at a corner (r² = 2) it is negative and clamps to 0.
        return Light(std::exp(-r2 * 5.0f) * 0.75f + std::exp(-r2 * 30.0f) * 0.5f - 0.004f);
    });
}

Image Star()
{
    return Painted(64, [](float x, float y) {
        const float ax = std::fabs(x), ay = std::fabs(y);
        const float r2 = x * x + y * y;
        // The horizontal and vertical spikes fall off sharply across their axis
        // (exp(-22·distance)). They also taper linearly to zero at the picture's edge.
        const float cross = std::exp(-ay * 22.0f) * (1 - ax) + std::exp(-ax * 22.0f) * (1 - ay);
        // Folded into one quadrant, u is the distance along the diagonal and v the distance off
        // it. The diagonal rays are dimmer (0.45) and end where u reaches 1/1.6 = 0.625.
        const float u = (ax + ay) * 0.7071f, v = std::fabs(ax - ay) * 0.7071f; // the diagonals
        const float diagonal = std::exp(-v * 30.0f) * std::max(0.0f, 1 - u * 1.6f) * 0.45f;
        return Light(cross + diagonal + std::exp(-r2 * 40.0f) * 0.8f);
    });
}

Image Ring()
{
    return Painted(128, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // Gaussian bands over the radius: the rim peaks at r = 0.82 with width 0.07, and a fainter
        // inner ring (0.35) peaks at 0.62. At r = 0.89 the rim is exp(-1) ≈ 0.37.
        const float rim = std::exp(-std::pow((r - 0.82f) / 0.07f, 2.0f));
        const float inner = std::exp(-std::pow((r - 0.62f) / 0.05f, 2.0f)) * 0.35f;
        return Light(rim + inner);
    });
}

Image Smoke()
{
    return Painted(128, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float lumps = FractalNoise(x * 2.6f + 4, y * 2.6f + 4, 4, 77);
        // Density is 1 - r roughened by the centred noise, then sharpened by SmoothStep. At the
        // centre with lumps at 0.5 the input is 0.9, past 0.55, so the puff is fully dense there.
        // Near the rim the noise decides, giving a ragged edge.
        const float density = SmoothStep(0.0f, 0.55f, (1 - r) * 0.9f + (lumps - 0.5f) * 0.7f);
        // Lit from above: the lower side of the puff is a little grey.
        const float shade = 0.82f + 0.18f * Clamp01(0.5f + y * 0.6f) + (lumps - 0.5f) * 0.12f;
        // Blue sits 0.03 above red and green, capped at 1. Alpha scales density by 0.55..1 with
        // the noise, so the puff is patchy inside as well.
        return Colour{shade, shade, std::min(1.0f, shade + 0.03f), density * (0.55f + 0.45f * lumps)};
    });
}

Image Drop()
{
    return Painted(32, [](float x, float y) {
        // A round drop with a bright fleck up on the left.
        const float r = std::sqrt(x * x + y * y);
        // Alpha is full inside r ≈ 0.79 and zero at 0.85. The ramp is 1/16 = 0.0625 wide, one
        // texel at size 32.
        const float edge = Clamp01((0.85f - r) * 16.0f);
        const float fleck = std::exp(-((x + 0.3f) * (x + 0.3f) + (y - 0.3f) * (y - 0.3f)) * 30.0f);
        // Body colour moves from ice towards snow in the fleck and towards the rim.
        const Colour body = Mix(palette::ice, palette::snow, Clamp01(0.4f + fleck + r * 0.4f));
        return WithAlpha(body, edge * (0.75f + 0.25f * fleck));
    });
}

Image Snowflake()
{
    return Painted(32, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float angle = std::atan2(y, x);
        // Six arms over a soft round core.
        const float arms = std::pow(std::fabs(std::cos(angle * 3.0f)), 24.0f) * Clamp01(1 - r * 1.15f);
        const float core = std::exp(-r * r * 9.0f);
        return WithAlpha(palette::snow, Clamp01(core + arms * 0.35f));
    });
}

Image Shard()
{
    constexpr int size = 32;
    Image image(size, size);
    // The corners are texel coordinates inside the 32x32 picture.
    const Shape chip = Polygon({{6, 12}, {15, 3}, {27, 9}, {24, 24}, {13, 29}, {4, 21}});
    const Field field = Field::FromShape(size, size, chip);
    Fill(image, field, LinearGradient(4, 4, 28, 28, {{0, palette::snow}, {0.5f, palette::frost}, {1, palette::ice}}));
    InnerGlow(image, field, 2.5f, WithAlpha(palette::snow, 0.9f));
    return image;
}

Image Heart()
{
    constexpr int size = 64;
    Image image(size, size);
    // The triangle's top corners, at x 10.5 and 53.5 on y 30, sit just inside the circles' outer
    // edges at 9 and 55. Its sides therefore run on from the two lobes down to the point at (32,
    // 56).
    const Shape heart = Union({Circle(22, 24, 13), Circle(42, 24, 13), Polygon({{10.5f, 30}, {53.5f, 30}, {32, 56}})});
    const Field field = Field::FromShape(size, size, heart);
    Fill(image, field, VerticalGradient(10, 56, palette::snow, Hex(0xE8E8E8)));
    Glow(image, field, 3, WithAlpha(palette::snow, 0.5f));
    // A small highlight on the left lobe, near that circle's centre at (22, 24).
    FillShape(image, Ellipse(21, 21, 5, 3.5f), Solid(WithAlpha(palette::snow, 0.9f)));
    return image;
}

Image Bubble()
{
    return Painted(32, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // Mostly clear: a quarter-alpha inside up to r ≈ 0.85, a bright band peaking at 0.78, and
        // a fleck at (-0.35, 0.35).
        const float inside = Clamp01((0.85f - r) * 16.0f);
        const float rim = std::exp(-std::pow((r - 0.78f) / 0.1f, 2.0f));
        const float fleck = std::exp(-((x + 0.35f) * (x + 0.35f) + (y - 0.35f) * (y - 0.35f)) * 40.0f);
        return WithAlpha(palette::snow, Clamp01(inside * 0.25f + rim * 0.8f + fleck));
    });
}

// A forked bolt of lightning from the top edge down, glowing blue-white
// round a white core, additive like the glow.
Image Bolt()
{
    // The stroke zig-zags down the middle; a fork leaves it a third of the way.
    std::vector<std::pair<float, float>> trunk{{0.05f, 1.0f}};
    Random random(4517);
    // Nine more points, 0.2 apart in y from 0.8 down to -0.8, each set a random amount of up to
    // 0.22 to either side.
    for (int i = 1; i <= 9; ++i)
        trunk.emplace_back(random.Between(-0.22f, 0.22f), 1.0f - static_cast<float>(i) * 0.2f);
    // The fork starts at trunk[3] (y = 0.4) and runs to the right and down to y = -0.55.
    const std::vector<std::pair<float, float>> fork{trunk[3], {0.32f, 0.05f}, {0.2f, -0.2f}, {0.45f, -0.55f}};
    auto distanceTo = [](const std::vector<std::pair<float, float>>& line, float x, float y) {
        float best = 1e9f;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const float ax = line[i - 1].first, ay = line[i - 1].second;
            const float dx = line[i].first - ax, dy = line[i].second - ay;
            // t projects the point onto the segment and is clamped to 0..1, so the nearest point
            // stays on the segment. The divisor is never zero, since consecutive points always
            // differ in y.
            const float t = Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
            best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
        }
        return best;
    };
    return Painted(128, [&](float x, float y) {
        // Multiplying the fork's distance by 1.6 makes it thinner than the trunk.
        const float d = std::min(distanceTo(trunk, x, y), distanceTo(fork, x, y) * 1.6f);
        // The core falls to exp(-1) at d ≈ 0.0105, about two-thirds of a texel at size 128 (texel
        // spacing 0.0156). The halo reaches 0.45·exp(-1) at d ≈ 0.067.
        const float core = std::exp(-d * d * 9000.0f);
        const float halo = std::exp(-d * d * 220.0f) * 0.45f;
        const float light = Clamp01(core + halo);
        // Off the core, red and green fall slightly below blue, giving a blue-white halo; in the
        // core all three reach white. Alpha equals light, as in Light.
        return Colour{Clamp01(light * 0.85f + core * 0.15f), Clamp01(light * 0.9f + core * 0.1f), light, light};
    });
}

} // namespace

Pictures ParticlePictures()
{
    return {
        {"FX_GLOW.DDS", Glow(), PictureFormat::DdsArgb},     {"FX_STAR.DDS", Star(), PictureFormat::DdsArgb},
        {"FX_RING.DDS", Ring(), PictureFormat::DdsArgb},     {"FX_SMOKE.DDS", Smoke(), PictureFormat::DdsArgb},
        {"FX_DROP.DDS", Drop(), PictureFormat::DdsArgb},     {"FX_SNOW.DDS", Snowflake(), PictureFormat::DdsArgb},
        {"FX_SHARD.DDS", Shard(), PictureFormat::DdsArgb},   {"FX_HEART.DDS", Heart(), PictureFormat::DdsArgb},
        {"FX_BUBBLE.DDS", Bubble(), PictureFormat::DdsArgb}, {"FX_BOLT.DDS", Bolt(), PictureFormat::DdsArgb},
    };
}
