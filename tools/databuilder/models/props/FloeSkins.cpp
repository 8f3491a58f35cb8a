// The ice of the floes: a snowy top crossed by cracks and wind streaks, and
// sides of glassy ice that deepen to blue below the waterline.
#include "tools/databuilder/models/props/FloeSkins.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Paint.h"
#include "tools/databuilder/models/props/SkinPainting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int size = 256;

struct FloeLook {
    Colour top;        // the main surface
    Colour patch;      // the second surface colour, in noisy patches
    float patchAmount; // how much of the top the patches take
    Colour crack;
    float crackWidth;
    unsigned seed;
};

// A crack is where a noise field crosses its middle: thin winding lines.
float CrackLine(float s, float t, float scale, unsigned seed, float width)
{
    const float n = AreaNoise(s, t, scale, seed);
    return 1.0f - SmoothStep(0.0f, width, std::fabs(n - 0.5f));
}

Colour FloeSurface(const FloeLook& look, float s, float t)
{
    const float drift = AreaNoise(s, t, 5, look.seed);
    const float fine = AreaNoise(s, t, 24, look.seed + 7);
    const float patches = SmoothStep(1.0f - look.patchAmount - 0.05f, 1.0f - look.patchAmount + 0.05f,
                                     AreaNoise(s, t, 4, look.seed + 3));
    Colour c = Mix(look.top, look.patch, patches);
    c = Shade(c, (drift - 0.5f) * 0.25f + (fine - 0.5f) * 0.12f);
    // Streaks of wind-blown snow running across the floe.
    const float streak = AreaNoise(s * 0.3f, t * 3.0f, 10, look.seed + 11);
    c = Mix(c, palette::snow, SmoothStep(0.62f, 0.8f, streak) * 0.5f);
    const float crack = std::max(CrackLine(s, t, 3, look.seed + 21, look.crackWidth),
                                 0.6f * CrackLine(s, t, 7, look.seed + 23, look.crackWidth * 0.7f));
    c = Mix(c, look.crack, crack * 0.85f);
    // Sparkles of frost.
    if (AreaNoise(s, t, 90, look.seed + 31) > 0.78f)
        c = Mix(c, palette::snow, 0.7f);
    c.a = 1;
    return c;
}

// The top as rings: s around, t from the middle (0) to the rim (1). The
// noise is read at the point of the floe, so it does not swirl.
Colour FloeTop(const FloeLook& look, float s, float t)
{
    const float angle = 6.2832f * s;
    const float x = 0.5f + 0.5f * t * std::cos(angle), y = 0.5f + 0.5f * t * std::sin(angle);
    Colour c = FloeSurface(look, x, y);
    // Snow thins towards the rim, where the ice shows through.
    c = Mix(c, Mix(look.patch, palette::ice, 0.3f), SmoothStep(0.7f, 1.0f, t) * 0.5f);
    c.a = 1;
    return c;
}

// The sides from the rim (t = 0) down to the keel (t = 1): white where the
// snow overhangs, clear ice, then the blue of the ice below water.
Colour FloeSide(const FloeLook& look, float s, float t)
{
    const float strata = AreaNoise(s, t * 3.0f, 4, look.seed + 41, true);
    const float streaks = AreaNoise(s, t * 0.08f, 32, look.seed + 43, true);
    Colour c = ColourAt({{0.0f, palette::snow},
                         {0.16f, Mix(look.top, palette::snow, 0.5f)},
                         {0.3f, palette::frost},
                         {0.5f, palette::ice},
                         {0.75f, palette::glacier},
                         {1.0f, palette::ocean}},
                        t);
    c = Shade(c, (strata - 0.5f) * 0.3f + (streaks - 0.5f) * 0.2f);
    // A bright line where the ice meets the water.
    c = Mix(c, palette::frost, SmoothStep(0.08f, 0.0f, std::fabs(t - 0.4f)) * 0.5f);
    c.a = 1;
    return c;
}

Image FloeSkin(const FloeLook& look)
{
    Image image(size, size);
    PaintArea(image, floeTopArea, [&](float s, float t) { return FloeTop(look, s, t); });
    // The strip between the two areas continues the sides' rim colour.
    PaintArea(image, {0, floeTopArea.v1, 1, floeSideArea.v0}, [&](float s, float) { return FloeSide(look, s, 0); });
    PaintArea(image, floeSideArea, [&](float s, float t) { return FloeSide(look, s, t); });
    return image;
}

} // namespace

Pictures FloeSkins()
{
    // Plain floes are old ice under snow; moving floes are young pancake
    // ice, glassy and bluer, so the eye picks them out on the board.
    const FloeLook plain{palette::snow, Hex(0xCFEAF8), 0.35f, Hex(0x6FAFD8), 0.018f, 101};
    const FloeLook moving{Hex(0xBFE6F8), Hex(0x8FD0F0), 0.45f, Hex(0x3D8FD6), 0.012f, 202};
    Pictures pictures;
    pictures.push_back({"FLOE_SKIN.DDS", FloeSkin(plain), PictureFormat::DdsArgb});
    pictures.push_back({"MOVINGFLOE_SKIN.DDS", FloeSkin(moving), PictureFormat::DdsArgb});
    return pictures;
}
