// The options screen strip and the slider knob. The strip has five bands of
// a fifth: the OK, defaults and cancel buttons side by side on top, then one
// card per setting. The game fixes, as fractions of the panel width d, where
// the arrow buttons of each row answer the mouse and where the knobs of the
// three sliders sit; on a 1280-pixel screen d is 512, one texel a pixel, and
// a row band of 102.4 texels is drawn 102 pixels tall. Everything below is
// placed from those fractions so the drawn arrows and tracks meet them.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

#include <array>
#include <cmath>

namespace {

constexpr float size = 512;
constexpr float rowPixels = 102; // [102 W / 1280] at W = 1280

// The texel row that shows screen offset `y` (pixels below the panel's
// anchor at W = 1280) in setting row `row`: row r spans (r + 1) to (r + 2)
// row heights on screen and 0.2 (r + 1) to 0.2 (r + 2) of the texture.
float TexelY(int row, float y)
{
    const float top = rowPixels * static_cast<float>(row + 1);
    return size * (0.2f * static_cast<float>(row + 1) + 0.2f * (y - top) / rowPixels);
}

struct ArrowRow {
    float top, bottom; // fractions of d, from the game's arrow areas
};
constexpr std::array<ArrowRow, 4> arrowRows{
    {{0.283203125f, 0.390625f}, {0.48046875f, 0.587890625f}, {0.681640625f, 0.7890625f}, {0.8828125f, 0.990234375f}}};
constexpr float decreaseCentre = size * (0.03125f + 0.138671875f) * 0.5f;
constexpr float increaseCentre = size * (0.87890625f + 0.986328125f) * 0.5f;

// Slider centre lines ([272|376|477 W / 1280]) and knob ends (80 and 435).
constexpr std::array<float, 3> sliderY{272, 376, 477};
constexpr float sliderLeft = 80, sliderRight = 435;

float ArrowCentreY(int row)
{
    const ArrowRow& a = arrowRows[static_cast<std::size_t>(row)];
    return (TexelY(row, std::floor(a.top * size)) + TexelY(row, std::floor(a.bottom * size))) * 0.5f;
}

void DrawArrowButton(Image& image, float cx, float cy, char direction, Tone tone)
{
    const float half = 21;
    const Rect button{cx - half, cy - half, cx + half, cy + half};
    DrawPlate(image, button, 10, tone, 0.95f);
    const Rect glyph = button.Inset(13, 12);
    const Rect nudged = direction == 'L' ? Rect{glyph.left - 2, glyph.top, glyph.right - 2, glyph.bottom}
                                         : Rect{glyph.left + 2, glyph.top, glyph.right + 2, glyph.bottom};
    const Field arrow = FieldAround(image, Grown(ArrowShape(nudged, direction), 1.5f), button, 4);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.7f);
    look.shadowDy = 1.5f;
    look.shadowSoftness = 1.5f;
    look.outline = palette::ink;
    look.outlineWidth = 1.2f;
    look.fill = VerticalGradient(nudged.top, nudged.bottom, palette::snow,
                                 tone == Tone::Highlighted ? palette::amber : palette::ice);
    DrawLook(image, arrow, look);
}

// A recessed groove with a notch under every knob position.
void DrawTrack(Image& image, float y, int positions, bool wedge, Tone tone)
{
    const float left = sliderLeft - 10, right = sliderRight + 10;
    const Rect bounds{left, y - 12, right, y + 12};
    const Shape groove = wedge ? Polygon({{left, y + 3}, {right, y - 9}, {right, y + 9}, {left, y + 7}})
                               : RoundedBox(left, y - 5, right, y + 5, 5);
    const Field field = FieldAround(image, groove, bounds, 6);
    Look look;
    look.outline = WithAlpha(palette::ice, 0.7f);
    look.outlineWidth = 1.2f;
    look.fill =
        LinearGradient(left, 0, right, 0,
                       {{0, palette::abyss},
                        {1, tone == Tone::Highlighted ? Mix(palette::amber, palette::deep, 0.3f) : palette::glacier}});
    look.bevelWidth = 3;
    look.bevelLight = WithAlpha(palette::ink, 0.6f); // lit from above, so the groove's top edge is in shade
    look.bevelDark = WithAlpha(palette::frost, 0.4f);
    DrawLook(image, field, look);
    const float step = (sliderRight - sliderLeft) / static_cast<float>(positions - 1);
    for (int i = 0; i < positions; ++i) {
        const float x = sliderLeft + step * static_cast<float>(i);
        const float reach = wedge ? 4 + 8 * static_cast<float>(i) / static_cast<float>(positions - 1) : 9;
        FillShape(image, Capsule({x, y + reach + 3}, {x, y + reach + 7}, 1.3f), Solid(WithAlpha(palette::frost, 0.8f)),
                  BlendMode::Over,
                  Region{static_cast<int>(x) - 4, static_cast<int>(y) - 2, static_cast<int>(x) + 5,
                         static_cast<int>(y + reach + 12)});
    }
}

Image Strip(const Font& font, Tone tone)
{
    Image image(static_cast<int>(size), static_cast<int>(size));

    // Buttons in the top band: u 0..0.33, 0.33..0.66, 0.66..1.
    static const std::array<const char*, 3> buttons{"OK", "DEFAULTS", "CANCEL"};
    const std::array<float, 4> edges{0, 0.33f * size, 0.66f * size, size};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Rect plate{edges[i] + 10, 16, edges[i + 1] - 10, 86};
        DrawPlate(image, plate, 18, tone);
        DrawLabel(image, font, buttons[i], plate.Inset(12, 8), 22, tone);
    }

    static const std::array<const char*, 4> rows{"DISPLAY MODE", "DETAIL", "MUSIC", "SOUND"};
    for (int row = 0; row < 4; ++row) {
        const float top = 0.2f * size * static_cast<float>(row + 1);
        // Inset so the rim stays off the texel rows shared with the next band.
        const Rect card{4, top + 4.5f, size - 4, top + 0.2f * size - 4.5f};
        DrawPlate(image, card, 14, tone, 0.82f, 3);
        DrawLabel(image, font, rows[static_cast<std::size_t>(row)], Rect{90, top + 8, size - 90, top + 40}, 18, tone);
        const float cy = ArrowCentreY(row);
        DrawArrowButton(image, decreaseCentre, cy, 'L', tone);
        DrawArrowButton(image, increaseCentre, cy, 'R', tone);
        if (row == 0) {
            // The well the display mode's digits are drawn into.
            const Rect well{74, cy - 27, 446, cy + 23};
            const Field field = FieldAround(image, RoundedBox(well.left, well.top, well.right, well.bottom, 10), well,
                                            6);
            Look look;
            look.outline = WithAlpha(palette::ice, 0.6f);
            look.outlineWidth = 1.2f;
            look.fill = VerticalGradient(well.top, well.bottom, WithAlpha(palette::ink, 0.92f),
                                         WithAlpha(palette::abyss, 0.92f));
            look.innerGlow = WithAlpha(palette::ink, 0.8f);
            look.innerGlowWidth = 6;
            DrawLook(image, field, look);
        } else {
            DrawTrack(image, TexelY(row, sliderY[static_cast<std::size_t>(row - 1)]), row == 1 ? 3 : 11, row != 1,
                      tone);
        }
    }
    return image;
}

// The knob: a round ice gem in a gold ring, half the size of its square so
// that at the ends of a track it stays clear of the arrow buttons.
Image Knob()
{
    Image image(128, 128);
    const float c = 64;
    const Field disc = FieldAround(image, Circle(c, c, 30), {34, 34, 94, 94}, 16);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.75f);
    look.shadowDy = 4;
    look.shadowSoftness = 5;
    look.glow = WithAlpha(palette::amber, 0.35f);
    look.glowRadius = 10;
    look.outline = palette::ink;
    look.outlineWidth = 2.5f;
    look.fill = RadialGradient(c - 8, c - 10, 40, {{0, palette::gold}, {0.6f, palette::amber}, {1, palette::ember}});
    look.bevelWidth = 4;
    look.bevelLight = WithAlpha(palette::snow, 0.8f);
    look.bevelDark = WithAlpha(palette::ink, 0.5f);
    DrawLook(image, disc, look);
    const Field gem = FieldAround(image, Circle(c, c, 19), {45, 45, 83, 83}, 4);
    Look inner;
    inner.outline = WithAlpha(palette::ink, 0.8f);
    inner.outlineWidth = 1.5f;
    inner.fill = RadialGradient(c - 6, c - 8, 28, {{0, palette::snow}, {0.45f, palette::ice}, {1, palette::glacier}});
    inner.bevelWidth = 3;
    inner.bevelLight = WithAlpha(palette::snow, 0.9f);
    inner.bevelDark = WithAlpha(palette::deep, 0.6f);
    DrawLook(image, gem, inner);
    FillShape(image, Ellipse(c - 7, c - 9, 7, 4.5f), Solid(WithAlpha(palette::snow, 0.85f)), BlendMode::Over,
              Region{48, 48, 72, 68});
    return image;
}

} // namespace

Pictures OptionsPictures(const Font& font)
{
    Pictures pictures;
    pictures.push_back({"OPTIONS.DDS", Strip(font, Tone::Normal), PictureFormat::DdsHitMask});
    pictures.push_back({"OPTIONS2.DDS", Strip(font, Tone::Highlighted), PictureFormat::DdsHitMask});
    pictures.push_back({"SLIDER.DDS", Knob(), PictureFormat::DdsArgb});
    return pictures;
}
