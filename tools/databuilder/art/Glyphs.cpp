// The letters of the text widgets: one square picture per character. The
// widgets draw the cells of a row two fifths over each other (a cell every
// 3/5 of its width), so every character keeps its ink, outline included,
// within the middle three fifths of its square; wide letters are condensed
// to fit. They are white so the widgets' colours tint them.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

namespace {

constexpr int size = 128;
constexpr float capHeight = 66;
constexpr float outline = 5;
constexpr float shadowSoftness = 2.5f;
// The letters' own ink leaves room for the outline and the shadow's blur.
constexpr float inkLeft = size * 0.2f + outline + shadowSoftness + 1.5f;
constexpr float inkRight = size * 0.8f - outline - shadowSoftness - 1.5f;
constexpr float capTop = (size - capHeight) * 0.5f, baseline = capTop + capHeight;

Look GlyphLook(float top, float bottom)
{
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.6f);
    look.shadowDy = 3;
    look.shadowSoftness = shadowSoftness;
    look.outline = palette::ink;
    look.outlineWidth = outline;
    look.fill = LinearGradient(0, top, 0, bottom, {{0, palette::snow}, {0.55f, palette::frost}, {1, Hex(0xB4E4FA)}});
    look.bevelWidth = 4;
    look.bevelLight = WithAlpha(palette::snow, 0.8f);
    look.bevelDark = WithAlpha(palette::glacier, 0.35f);
    return look;
}

Image Character(const Font& font, const std::string& text)
{
    Image image(size, size);
    const TextPlacement placement = font.Place({text, capHeight, 1.0f, 0}, inkLeft, capTop, inkRight, baseline,
                                               Align::Centre, 0.6f);
    DrawLook(image, font.TextField(size, size, placement, 16), GlyphLook(capTop, baseline));
    return image;
}

// The mark after a place number ("1."): a round dot on the baseline, close
// to the digit before it.
Image PlaceMark()
{
    Image image(size, size);
    const float r = 9;
    const Shape dot = Circle(size * 0.36f, baseline - r, r);
    DrawLook(image, FieldAround(image, dot, {size * 0.36f - r, baseline - 2 * r, size * 0.36f + r, baseline}, 12),
             GlyphLook(baseline - 2 * r, baseline));
    return image;
}

// The blank letter: a faint underline, so that empty places of a name and
// the blinking cursor on them can be seen.
Image Blank()
{
    Image image(size, size);
    Look look = GlyphLook(baseline, baseline + 8);
    look.fill = Solid(WithAlpha(palette::ice, 0.4f));
    look.outline = WithAlpha(palette::ink, 0.3f);
    look.outlineWidth = 2;
    look.shadow = {};
    look.bevelWidth = 0;
    const Shape line = Capsule({inkLeft + 4, baseline + 4}, {inkRight - 4, baseline + 4}, 3);
    DrawLook(image, FieldAround(image, line, {inkLeft, baseline, inkRight, baseline + 8}, 6), look);
    return image;
}

} // namespace

Pictures GlyphPictures(const Font& font)
{
    Pictures pictures;
    for (char digit = '0'; digit <= '9'; ++digit)
        pictures.push_back(
            {std::string(1, digit) + ".DDS", Character(font, std::string(1, digit)), PictureFormat::DdsArgb});
    pictures.push_back({"11.DDS", PlaceMark(), PictureFormat::DdsArgb});
    pictures.push_back({"12.DDS", Character(font, "x"), PictureFormat::DdsArgb});
    pictures.push_back({"13.DDS", Character(font, "H"), PictureFormat::DdsArgb});
    pictures.push_back({"_.DDS", Blank(), PictureFormat::DdsArgb});
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        pictures.push_back(
            {std::string(1, letter) + ".DDS", Character(font, std::string(1, letter)), PictureFormat::DdsArgb});
    return pictures;
}
