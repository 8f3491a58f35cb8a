/*
 * Supplies the surface patterns the skins are painted with. AreaOf turns an atlas UV rectangle
 * into pixel bounds. FurAt, ClothAt, LeatherAt and HideAt each take a point in 0..1 within an
 * area, layer seeded value and fractal noise over a base colour, and return that point's colour;
 * PersonSkin calls them for each pixel through PaintArea. Frozen differs: it recolours a whole
 * finished picture, pixel by pixel.
 */
#include "tools/databuilder/models/skins/Materials.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Noise.h"

#include <cmath>

// Rounds each UV edge to the nearest pixel: on a 256-pixel picture, u0 = 0.25 gives left 64 and u1
// = 0.5 gives right 128.
AtlasArea AreaOf(const Image& image, const UvRect& uv)
{
    const auto w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    return {static_cast<int>(std::lround(uv.u0 * w)), static_cast<int>(std::lround(uv.v0 * h)),
            static_cast<int>(std::lround(uv.u1 * w)), static_cast<int>(std::lround(uv.v1 * h))};
}

Colour FurAt(float x, float y, Colour base, Colour tip, std::uint32_t seed)
{
    // Stretched noise makes strands; a finer layer breaks them into tufts.
    const float strands = FractalNoise(x * 48.0f, y * 6.0f, 3, seed, 48);
    const float tufts = ValueNoise(x * 12.0f, y * 12.0f, seed + 7, 12);
    // Brightness starts at 0.25 and grows with the strands, weighted 0.6 to 1.0 by the tufts;
    // strands 1 and tufts 1 give 1.15, which Clamp01 caps at 1.
    const float light = Clamp01(0.25f + 0.9f * strands * (0.6f + 0.4f * tufts));
    // The darkest fur is the base colour darkened by a quarter; the lightest is the tip colour.
    return Mix(Shade(base, -0.25f), tip, light);
}

Colour ClothAt(float x, float y, Colour base, std::uint32_t seed)
{
    // The sine of x + y makes diagonal stripes, 32 per unit; each term shifts the shade by at most
    // about ±0.06 and ±0.09.
    const float twill = 0.5f + 0.5f * std::sin((x + y) * 2 * 3.14159265f * 32.0f);
    const float grain = FractalNoise(x * 24.0f, y * 24.0f, 2, seed, 24);
    return Shade(base, (twill - 0.5f) * 0.12f + (grain - 0.5f) * 0.18f);
}

Colour LeatherAt(float x, float y, Colour base, std::uint32_t seed)
{
    // Crease lines lie where the noise is near its midpoint. Within 0.04 of it the leather is
    // darkened by 0.3; farther away it brightens slightly, e.g. creases 0.3 gives (0.5 - 0.3) *
    // 0.2 = 0.04.
    const float creases = std::fabs(FractalNoise(x * 10.0f, y * 10.0f, 3, seed, 10) - 0.5f);
    return Shade(base, creases < 0.04f ? -0.3f : (0.5f - creases) * 0.2f);
}

Colour HideAt(float x, float y, Colour base, Colour spots, float spotAmount, std::uint32_t seed)
{
    const float mottle = FractalNoise(x * 8.0f, y * 8.0f, 3, seed, 8);
    const Colour skin = Shade(base, (mottle - 0.5f) * 0.2f);
    // Spots fade in as the second noise rises from 0.6 to 0.7, scaled by spotAmount; with 0 the
    // result is the mottled skin alone.
    return Mix(skin, spots, spotAmount * SmoothStep(0.6f, 0.7f, ValueNoise(x * 14.0f, y * 14.0f, seed + 3, 14)));
}

Image Frozen(const Image& skin, std::uint32_t seed)
{
    Image frozen(skin.Width(), skin.Height());
    const auto w = static_cast<float>(skin.Width());
    for (int y = 0; y < skin.Height(); ++y)
        for (int x = 0; x < skin.Width(); ++x) {
            const Colour c = skin.At(x, y);
            const float fx = static_cast<float>(x) / w, fy = static_cast<float>(y) / w;
            // Weighted luminance chooses how far the ice leans from glacier to frost, so dark
            // parts of the creature stay darker ice.
            const float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            // The creature's own shading stays readable through the ice.
            Colour ice = Mix(palette::glacier, palette::frost, Clamp01(0.25f + luminance * 0.9f));
            // Thin cracks follow the midpoint of a fractal noise, as with leather creases, and are
            // mixed mostly to snow.
            const float crack = std::fabs(FractalNoise(fx * 12.0f, fy * 12.0f, 3, seed, 12) - 0.5f);
            if (crack < 0.025f)
                ice = Mix(ice, palette::snow, 0.8f);
            // A fine noise above 0.93 sets a single snow-coloured glint, overriding the crack
            // colour.
            if (ValueNoise(fx * 90.0f, fy * 90.0f, seed + 5, 90) > 0.93f)
                ice = palette::snow;
            // Keeping the source alpha leaves transparent parts of the skin transparent.
            frozen.Set(x, y, WithAlpha(ice, c.a));
        }
    return frozen;
}
