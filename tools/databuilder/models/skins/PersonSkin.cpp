/*
 * Paints a 256 by 256 person skin. Each atlas area from Person.h is filled through PaintArea with
 * a pattern from Materials, in the colours of the given PersonColours and with its own offset of
 * c.seed. DrawFace then draws cheeks, eyes, highlights, lashes, brows and a smile as shapes. It
 * runs last, because those shapes blend Over the already painted face area.
 */
#include "tools/databuilder/models/skins/PersonSkin.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Layers.h"
#include "tools/databuilder/draw/Shapes.h"
#include "tools/databuilder/models/Person.h"
#include "tools/databuilder/models/skins/Materials.h"

#include <cmath>

namespace {

constexpr int size = 256;

// Parka cloth with a trim band down the front (u = 0.5 faces forward) and
// a patterned band low on every piece: the hem, the waist, the cuffs.
Colour ParkaAt(float x, float y, const PersonColours& c)
{
    Colour cloth = ClothAt(x, y, c.parka, c.seed);
    // The trim is a band 0.05 wide centred on u = 0.5, woven with the next seed so its grain
    // differs from the parka's.
    if (std::fabs(x - 0.5f) < 0.025f)
        cloth = ClothAt(x, y, c.trim, c.seed + 1);
    // local runs 0..1 across the band from y 0.8 to 0.94. Lines take the outer 12% on each side,
    // and the rest is diamond or darkened trim.
    if (y > 0.8f && y < 0.94f) {
        // Stepped diamonds between two thin lines.
        const float local = (y - 0.8f) / 0.14f;
        // phase is 0 at the middle of each of 16 repeats across u and 1 at their edges. For
        // example, x = 1/32 gives x * 16 = 0.5, so phase is 0 and the diamond's half-height is the
        // full 0.38.
        const float phase = std::fabs(std::fmod(x * 16.0f, 1.0f) - 0.5f) * 2;
        const bool line = local < 0.12f || local > 0.88f;
        const bool diamond = std::fabs(local - 0.5f) < 0.38f * (1 - phase);
        // Lines win over diamonds; outside both the band is trim darkened by 0.35.
        cloth = line ? c.trim : diamond ? c.trimAccent : Shade(c.trim, -0.35f);
    }
    return cloth;
}

void DrawFace(Image& image, const PersonColours& c)
{
    const AtlasArea a = AreaOf(image, personAtlas::face);
    // px and py map face coordinates 0..1 into the face area's pixels. Sizes scale with the area
    // width w, and region clips every shape to that area.
    const auto px = [&](float x) { return static_cast<float>(a.left) + x * static_cast<float>(a.right - a.left); };
    const auto py = [&](float y) { return static_cast<float>(a.top) + y * static_cast<float>(a.bottom - a.top); };
    const float w = static_cast<float>(a.right - a.left);
    const Region region{a.left, a.top, a.right, a.bottom};
    // side -1 and +1 mirror each feature about the centre of the face: eyes at 0.058 from it,
    // cheeks at 0.1.
    for (float side : {-1.0f, 1.0f}) {
        const float ex = px(0.5f + side * 0.058f), ey = py(0.47f);
        FillShape(image, Ellipse(px(0.5f + side * 0.1f), py(0.57f), 0.035f * w, 0.03f * w),
                  Solid(WithAlpha(c.cheeks, 0.5f)), BlendMode::Over, region);
        FillShape(image, Ellipse(ex, ey, 0.021f * w, 0.04f * w), Solid(palette::ink), BlendMode::Over, region);
        // The highlight sits up and right of both pupils alike, since its offset does not use
        // side.
        FillShape(image, Circle(ex + 0.007f * w, ey - 0.015f * w, 0.008f * w), Solid(palette::snow), BlendMode::Over,
                  region);
        // Lashes slant outward, because their far end moves by side times 0.03 w.
        if (c.lashes)
            FillShape(image,
                      Capsule({ex - side * 0.005f * w, ey - 0.04f * w}, {ex + side * 0.03f * w, ey - 0.055f * w},
                              0.004f * w),
                      Solid(palette::ink), BlendMode::Over, region);
        // Brows.
        FillShape(image,
                  Capsule({ex - 0.02f * w, py(0.405f)}, {ex + 0.02f * w, py(0.4f) - side * 0.003f * w}, 0.005f * w),
                  Solid(Shade(c.skin, -0.55f)), BlendMode::Over, region);
    }
    // A smile.
    FillShape(image,
              Intersection(Ring(px(0.5f), py(0.56f), 0.04f * w, 0.006f * w),
                           RoundedBox(px(0.44f), py(0.575f), px(0.56f), py(0.65f), 0)),
              Solid(c.mouth), BlendMode::Over, region);
}

} // namespace

Image PersonSkin(const PersonColours& c)
{
    Image image(size, size);
    PaintArea(image, personAtlas::parka, [&](float x, float y) { return ParkaAt(x, y, c); });
    PaintArea(image, personAtlas::fur, [&](float x, float y) { return FurAt(x, y, c.fur, c.furTip, c.seed + 2); });
    PaintArea(image, personAtlas::hood, [&](float x, float y) {
        // Hood cloth with a seam over the crown (u = 0 lies at the back).
        const float seam = std::fabs(x - 0.5f) > 0.47f || std::fabs(x - 0.5f) < 0.01f ? -0.25f : 0.0f;
        return Shade(ClothAt(x, y, Shade(c.parka, -0.1f), c.seed + 3), seam);
    });
    PaintArea(image, personAtlas::face, [&](float x, float y) {
        // The glow is 0.12 at x 0.5, y 0.45 and fades toward the sides; x 0.25, y 0.45 gives 0.06.
        const float glow = 0.12f * (1 - std::fabs(x - 0.5f) * 2) * (1 - std::fabs(y - 0.45f));
        // spotAmount 0 means the cheek colour never enters the skin pattern; cheeks come only from
        // DrawFace.
        return HideAt(x, y, Shade(c.skin, glow), c.cheeks, 0.0f, c.seed + 4);
    });
    PaintArea(image, personAtlas::leather, [&](float x, float y) { return LeatherAt(x, y, c.leather, c.seed + 5); });
    PaintArea(image, personAtlas::trousers, [&](float x, float y) { return ClothAt(x, y, c.trousers, c.seed + 6); });
    DrawFace(image, c);
    return image;
}
