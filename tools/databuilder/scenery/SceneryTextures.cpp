// The skins of the scenery. Each repeats across its width so the models can
// wrap it round or run it along; rows run down the models as their
// builders lay them (see SceneryModels.h).
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Noise.h"
#include "tools/databuilder/scenery/SceneryContent.h"

#include <cmath>
#include <functional>

namespace {

constexpr int kSize = 256;

// Fills the picture from a function of u, v (0..1) giving a colour.
Image Painted(const std::function<Colour(float u, float v)>& colour)
{
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.Set(x, y, colour((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize));
    return image;
}

// Noise 0..1 that repeats across the width.
float Wrapped(float u, float v, int features, int octaves, std::uint32_t seed)
{
    return FractalNoise(u * static_cast<float>(features), v * static_cast<float>(features), octaves, seed, features);
}

// Night and storm: the same things in the cold, dim light.
Colour Dimmed(Colour c) { return Mix(Colour{c.r * 0.42f, c.g * 0.5f, c.b * 0.68f, 1}, Hex(0x1A2A48), 0.2f); }

// Snow on top, then ice streaked by melt water, deep blue under the water.
Colour IceAt(float u, float v)
{
    const float edge = 0.3f + 0.08f * (Wrapped(u, 0.2f, 8, 3, 5) - 0.5f);
    const float grain = Wrapped(u, v, 32, 3, 9);
    const Colour snow = Mix(palette::frost, palette::snow, grain);
    const float streaks = Wrapped(u, v * 0.1f, 48, 2, 13);
    // Pale ice, cut by a few blue runnels.
    Colour body = Mix(palette::frost, palette::ice, 0.3f + 0.4f * grain);
    body = Mix(body, palette::glacier, 0.55f * SmoothStep(0.6f, 0.8f, streaks));
    body = Mix(body, palette::glacier, 0.6f * SmoothStep(0.72f, 0.86f, v));
    body = Mix(body, palette::ocean, SmoothStep(0.86f, 1.0f, v));
    return Mix(snow, body, SmoothStep(edge - 0.03f, edge + 0.05f, v));
}

// Blocks of snow laid in courses, each a little differently lit; the right
// quarter holds the dark of the doorway.
Colour IglooAt(float u, float v)
{
    if (u > 0.76f) {
        const float dx = (u - 0.875f) / 0.1f, dy = (v - 0.5f) / 0.42f;
        return Mix(Hex(0x0E1C30), Hex(0x3B4E66), Clamp01(dx * dx + dy * dy));
    }
    const float courses = 9;
    const float row = std::floor(v * courses);
    const float across = u / 0.75f * 14 + (static_cast<int>(row) % 2 ? 0.5f : 0.0f);
    const float fu = across - std::floor(across), fv = v * courses - row;
    // Distance to the nearest joint, in block heights (blocks are wider).
    const float joint = std::min({fu * 1.6f, (1 - fu) * 1.6f, fv, 1 - fv});
    const float block = ValueNoise(std::floor(across) * 1.7f, row * 2.3f, 71);
    const float grain = Wrapped(u, v, 40, 2, 73);
    // Each block rounded a little: lighter in its middle.
    const float bulge = SmoothStep(0.0f, 0.35f, joint);
    Colour c = Mix(palette::frost, palette::snow, 0.25f * block + 0.2f * grain + 0.55f * bulge);
    return Mix(Mix(palette::ice, palette::glacier, 0.45f), c, SmoothStep(0.02f, 0.09f, joint));
}

// Dark rock in bands with snow caught on its ledges, below; snow above.
Colour ShoreAt(float u, float v)
{
    const float edge = 0.5f + 0.06f * (Wrapped(u, 0.3f, 6, 3, 31) - 0.5f);
    const float strata = 0.5f + 0.5f * std::sin(v * 70 + Wrapped(u, v, 6, 3, 37) * 6);
    const Colour rock = Mix(Hex(0x2E3640), Hex(0x59626C), strata * 0.6f + Wrapped(u, v, 30, 2, 39) * 0.4f);
    const float ledges = SmoothStep(0.62f, 0.8f, Wrapped(u, v * 3, 20, 3, 43));
    const Colour cliff = Mix(rock, palette::frost, ledges);
    const Colour snow = Mix(palette::frost, palette::snow, Wrapped(u, v, 24, 3, 47));
    return Mix(cliff, snow, SmoothStep(edge - 0.04f, edge + 0.04f, v));
}

// Snowfields with rock showing on the steep parts and blue in the hollows.
Colour HillsAt(float u, float v)
{
    const float rock = SmoothStep(0.58f, 0.75f, Wrapped(u, v, 10, 4, 53)) * SmoothStep(0.1f, 0.35f, v);
    const float hollows = Wrapped(u, v, 5, 3, 59);
    Colour snow = Mix(Mix(palette::ice, palette::frost, 0.5f), palette::snow, hollows);
    return Mix(snow, Mix(Hex(0x3A4450), Hex(0x6A7682), Wrapped(u, v, 40, 2, 61)), rock * 0.85f);
}

Colour CloudAt(float u, float v)
{
    const float billow = Wrapped(u, v, 6, 5, 67);
    return Mix(Hex(0x262C34), Hex(0x76808A), SmoothStep(0.3f, 0.8f, billow) * (1.1f - v * 0.5f));
}

// Rays of green light, brightest along the lower edge (the bottom rows),
// turning violet and fading towards the top.
Colour AuroraAt(float u, float v)
{
    const float rays = 0.35f + 0.65f * Wrapped(u, 0.5f, 90, 2, 83);
    const float patches = 0.5f + 0.5f * Wrapped(u, 0.2f, 4, 2, 89);
    const float edge = std::exp(-(1 - v) * 7.0f) + 0.35f * std::exp(-(1 - v) * 2.0f);
    const float fadeBottom = SmoothStep(1.0f, 0.93f, v);
    const Colour tint = Mix(Hex(0x9A6CFF), Hex(0x5CFFB4), SmoothStep(0.2f, 0.75f, v));
    return WithAlpha(tint, Clamp01(edge * rays * patches * fadeBottom * 0.95f));
}

} // namespace

Pictures ScenerySkins()
{
    return {
        {"ICEBERG_SKIN.JPG", Painted(IceAt), PictureFormat::Jpeg},
        {"ICEBERG_DARK.JPG", Painted([](float u, float v) { return Dimmed(IceAt(u, v)); }), PictureFormat::Jpeg},
        {"IGLOO_SKIN.JPG", Painted(IglooAt), PictureFormat::Jpeg},
        {"SHORE_SKIN.JPG", Painted(ShoreAt), PictureFormat::Jpeg},
        {"HILLS_SKIN.JPG", Painted(HillsAt), PictureFormat::Jpeg},
        {"HILLS_DARK.JPG", Painted([](float u, float v) { return Dimmed(HillsAt(u, v)); }), PictureFormat::Jpeg},
        {"STORMCLOUD_SKIN.JPG", Painted(CloudAt), PictureFormat::Jpeg},
        {"AURORA_SKIN.DDS", Painted(AuroraAt), PictureFormat::DdsArgb},
    };
}
