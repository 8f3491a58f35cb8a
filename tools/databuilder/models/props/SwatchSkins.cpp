/*
 * Paints the swatch skins of the mine and the bonus items. Each skin fills all sixteen cells of
 * the grid, and each cell uses the paint of the patch listed for it. The paint makers return
 * closures over their colours and seeds, which SwatchSkin then runs over each cell. SwatchSkins
 * names each skin and pairs the swatch indices with the paints.
 */
#include "tools/databuilder/models/props/SwatchSkins.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Paint.h"
#include "tools/databuilder/models/props/SkinPainting.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Texels per side, so each of the 4 x 4 cells is 32 texels wide.
constexpr int size = 128;

using Patch = std::pair<int, AreaPaint>;

// Every cell is painted whole (the parts use only its inner area, the rest
// keeps filtering from bleeding); cells no part uses take the first patch.
Image SwatchSkin(const std::vector<Patch>& patches)
{
    Image image(size, size);
    for (int cell = 0; cell < swatchCount; ++cell) {
        // A cell that no patch names takes the first patch, so the list must not be empty; when
        // two patches name the same cell, the later one wins.
        const AreaPaint* paint = &patches.front().second;
        for (const Patch& patch : patches)
            if (patch.first == cell)
                paint = &patch.second;
        // The whole cell is painted, not just SwatchArea's inset part, so the margin around each
        // patch holds the same paint. Example: cell 6 is column 2, row 1, and spans u 0.5 to 0.75
        // and v 0.25 to 0.5.
        const float step = 1.0f / swatchColumns;
        const float u = static_cast<float>(cell % swatchColumns) * step,
                    v = static_cast<float>(cell / swatchColumns) * step;
        PaintArea(image, {u, v, u + step, v + step}, *paint);
    }
    return image;
}

Colour Opaque(Colour c)
{
    // Every paint except Crystal passes through here, so only crystal patches carry transparency.
    c.a = 1;
    return c;
}

// Planks run along s: grain lines bent by noise, knots, darker seams.
AreaPaint Wood(Colour light, Colour dark, unsigned seed)
{
    return [=](float s, float t) {
        // Fourteen sine cycles down t, shifted by up to three cycles of low noise, so the grain
        // lines run along s and wander.
        const float bend = AreaNoise(s, t, 3, seed) * 3.0f;
        const float grain = 0.5f + 0.5f * std::sin((t * 14.0f + bend) * 6.2832f);
        Colour c = Mix(light, dark, grain * 0.6f + AreaNoise(s, t, 12, seed + 1) * 0.3f);
        // A knot is a dark spot of radius 0.12 centred at (0.7, 0.45).
        const float knot = Highlight(s, t, 0.7f, 0.45f, 0.12f);
        c = Mix(c, dark, knot * 0.8f);
        // Texels within 0.1 of the top or bottom edge are shaded down by up to 0.35, which gives
        // the seams between planks.
        return Opaque(Shade(c, -SmoothStep(0.1f, 0.0f, std::min(t, 1 - t)) * 0.35f));
    };
}

// Dark painted iron with rust at the seams and a dull sheen.
AreaPaint Iron()
{
    return [](float s, float t) {
        Colour c = Mix(Hex(0x2A3138), Hex(0x3E4954), AreaNoise(s, t, 8, 501));
        // Rust shows where a second noise rises past 0.7, and it is mixed in at most halfway.
        c = Mix(c, Hex(0x7A4A2A), SmoothStep(0.7f, 0.85f, AreaNoise(s, t, 14, 502)) * 0.5f);
        return Opaque(Shade(c, Highlight(s, t, 0.35f, 0.3f, 0.6f) * 0.25f));
    };
}

// Polished metal: a bright band across the middle, darker towards the edges.
AreaPaint Metal(Colour light, Colour mid, Colour dark, unsigned seed)
{
    return [=](float s, float t) {
        // The colour stops run dark, light, a whiter peak at 0.5, mid, then dark again, giving one
        // bright band across the middle of t.
        Colour c =
            ColourAt({{0, dark}, {0.35f, light}, {0.5f, Mix(light, palette::snow, 0.4f)}, {0.7f, mid}, {1, dark}}, t);
        // The noise is read at four times s and under a third of t, so it changes quickly across
        // and slowly down, giving streaks along t worth up to ±0.075 of shade.
        return Opaque(Shade(c, (AreaNoise(s * 4, t * 0.3f, 10, seed) - 0.5f) * 0.15f));
    };
}

// A glossy coloured surface with a soft highlight.
AreaPaint Gloss(Colour light, Colour dark)
{
    return [=](float s, float t) {
        // Moves from light to dark down t, with a highlight of radius 0.35 at (0.35, 0.3) mixed at
        // most 60% towards snow.
        Colour c = Mix(light, dark, SmoothStep(0.1f, 1.0f, t));
        return Opaque(Mix(c, palette::snow, Highlight(s, t, 0.35f, 0.3f, 0.35f) * 0.6f));
    };
}

AreaPaint Plain(Colour top, Colour bottom)
{
    return [=](float, float t) { return Opaque(Mix(top, bottom, t)); };
}

// Clear crystal: pale, deepening towards one corner, with a glint; the flat
// facets do the sparkling.
AreaPaint Crystal(Colour light, Colour deep, float alpha)
{
    return [=](float s, float t) {
        // (s + t) / 2 is 0 at the top-left corner and 1 at the bottom-right, so the crystal
        // deepens along that diagonal.
        Colour c = Mix(light, deep, SmoothStep(0.1f, 1.0f, (s + t) * 0.5f));
        c = Mix(c, palette::snow, Highlight(s, t, 0.25f, 0.25f, 0.25f) * 0.8f);
        return WithAlpha(c, alpha);
    };
}

// Lit at both ends, deeper between: for parts seen from both sides.
AreaPaint Rim(Colour light, Colour deep)
{
    // 1 - |2t - 1| is 0 at both ends and 1 in the middle, so the ends are light and the middle is
    // deep; at t = 0.25 the mix is 0.5.
    return [=](float, float t) { return Opaque(Mix(light, deep, 1.0f - std::fabs(2 * t - 1))); };
}

// Twisted rope: diagonal strands.
AreaPaint Rope()
{
    return [](float s, float t) {
        // Eight strand cycles across s, each shifted by three cycles over t, so the strands run
        // diagonally.
        const float strand = 0.5f + 0.5f * std::sin((s * 8.0f + t * 3.0f) * 6.2832f);
        return Opaque(Mix(Hex(0xD8B878), Hex(0x8A6A38), strand * 0.7f));
    };
}

// Snow crystal: white tips over an icy blue body.
AreaPaint SnowCrystal(Colour body, Colour tip)
{
    return [=](float s, float t) {
        // The tip colour at t = 0 gives way to the body by t = 0.8, and noise above 0.75 adds
        // flecks of snow.
        Colour c = Mix(tip, body, SmoothStep(0.0f, 0.8f, t));
        c = Mix(c, palette::snow, SmoothStep(0.75f, 0.9f, AreaNoise(s, t, 16, 601)) * 0.6f);
        return Opaque(c);
    };
}

} // namespace

Pictures SwatchSkins()
{
    using namespace swatch;
    // This warm wood pair serves both the mine planks and the hourglass frame, each time with its
    // own seed.
    const Colour warm = Hex(0xB07A44), warmDark = Hex(0x6A4424);
    Pictures pictures;
    pictures.push_back({"MINE_SKIN.DDS",
                        SwatchSkin({{plank, Wood(warm, warmDark, 511)},
                                    {plankDark, Wood(Hex(0x8A5C34), Hex(0x4A2E18), 512)},
                                    {iron, Iron()},
                                    {brass, Metal(palette::gold, palette::amber, Hex(0x7A4A14), 513)},
                                    {lamp, Gloss(Hex(0xFF8A5A), palette::coral)},
                                    {rope, Rope()}}),
                        PictureFormat::DdsArgb});
    // Only cells 0 and 1 are named, so the other fourteen cells repeat the red gloss.
    pictures.push_back({"ADDLIFE_SKIN.DDS",
                        SwatchSkin({{heartRed, Gloss(Hex(0xFF8A7A), Hex(0xC01E2A))},
                                    {heartWhite, Plain(palette::snow, palette::frost)}}),
                        PictureFormat::DdsArgb});
    pictures.push_back({"VIKINGHELMET_SKIN.DDS",
                        SwatchSkin({{steel, Metal(palette::frost, Hex(0x9AB4CC), Hex(0x4A6482), 521)},
                                    {goldBand, Metal(palette::gold, palette::amber, palette::ember, 522)},
                                    {horn, Plain(Hex(0xFFF8E6), Hex(0xD9C39A))},
                                    {rivet, Gloss(Hex(0xFFF1C4), palette::amber)}}),
                        PictureFormat::DdsArgb});
    // Clear glass at alpha 1 keeps the hourglass opaque, unlike the diamonds.
    pictures.push_back({"SUPERHERO_SKIN.DDS",
                        SwatchSkin({{glass, Crystal(palette::snow, palette::ice, 1.0f)},
                                    {sand, Plain(palette::gold, palette::amber)},
                                    {frameGold, Metal(palette::gold, palette::amber, palette::ember, 531)},
                                    {frameWood, Wood(warm, warmDark, 532)}}),
                        PictureFormat::DdsArgb});
    pictures.push_back({"SNOWSTORM_SKIN.DDS",
                        SwatchSkin({{crystal, SnowCrystal(palette::glacier, palette::frost)},
                                    {crystalCore, Rim(palette::ice, palette::glacier)}}),
                        PictureFormat::DdsArgb});
    // Cells 0 and 1 hold the bolt and its edge, and the other cells repeat the bolt's gold gloss.
    pictures.push_back(
        {"FASTMOVE_SKIN.DDS",
         SwatchSkin({{bolt, Gloss(palette::gold, palette::ember)}, {boltEdge, Plain(palette::amber, Hex(0xA8400C))}}),
         PictureFormat::DdsArgb});
    // The diamonds are drawn blended: their skin carries the stone's alpha.
    pictures.push_back({"DIAMOND_SKIN.DDS",
                        SwatchSkin({{gemCyan, Crystal(palette::frost, palette::glacier, 0.8f)},
                                    {gemCyanTable, Crystal(palette::snow, palette::ice, 0.9f)},
                                    {gemRose, Crystal(Hex(0xFFD6E6), Hex(0xD2506E), 0.8f)},
                                    {gemRoseTable, Crystal(palette::snow, Hex(0xFF96A0), 0.9f)}}),
                        PictureFormat::DdsArgb});
    return pictures;
}
