// The mouse pointer, the marker of the selected player slot and the slot's
// delete button (its normal picture gives the button's mouse mask, so it is
// stored in the 4-4-4-4 format the game reads the mask from).
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

namespace {

constexpr int size = 64;

// The arrow's tip is the hot spot: the picture's top-left corner.
Image MousePointer()
{
    Image image(size, size);
    const Shape arrow = Polygon({{3, 2}, {3, 46}, {14, 36}, {22, 55}, {31, 51}, {23, 33}, {38, 33}});
    const Field field = FieldAround(image, arrow, {3, 2, 38, 55}, 8);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.6f);
    look.shadowDx = 2.5f;
    look.shadowDy = 3.5f;
    look.shadowSoftness = 3;
    look.outline = palette::ink;
    look.outlineWidth = 2.2f;
    look.fill = LinearGradient(3, 2, 30, 50, {{0, palette::snow}, {0.6f, palette::frost}, {1, palette::ice}});
    look.bevelWidth = 3;
    look.bevelLight = WithAlpha(palette::snow, 0.9f);
    look.bevelDark = WithAlpha(palette::glacier, 0.7f);
    DrawLook(image, field, look);
    // A warm spark at the tip shows where the pointer points.
    FillShape(image, Circle(6.5f, 8.5f, 2.6f), Solid(palette::amber), BlendMode::Over, Region{2, 4, 12, 14});
    return image;
}

// A warm arrowhead pointing at the selected name.
Image SlotMarker()
{
    Image image(size, size);
    const Shape head = Polygon({{14, 12}, {52, 32}, {14, 52}, {24, 32}});
    const Field field = FieldAround(image, head, {14, 12, 52, 52}, 10);
    Look look;
    look.glow = WithAlpha(palette::amber, 0.6f);
    look.glowRadius = 8;
    look.outline = palette::ink;
    look.outlineWidth = 2;
    look.fill = VerticalGradient(12, 52, palette::gold, palette::ember);
    look.bevelWidth = 3;
    look.bevelLight = WithAlpha(palette::snow, 0.8f);
    look.bevelDark = WithAlpha(palette::ink, 0.4f);
    DrawLook(image, field, look);
    return image;
}

// A round button with a cross: ice blue, or glowing red when highlighted.
Image DeleteButton(Tone tone)
{
    Image image(size, size);
    const bool warm = tone == Tone::Highlighted;
    const Field disc = FieldAround(image, Circle(32, 32, 23), {9, 9, 55, 55}, 8);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.6f);
    look.shadowDy = 2;
    look.shadowSoftness = 2;
    if (warm) {
        look.glow = WithAlpha(palette::amber, 0.6f);
        look.glowRadius = 7;
    }
    look.outline = warm ? palette::gold : WithAlpha(palette::ice, 0.9f);
    look.outlineWidth = 1.8f;
    look.fill = VerticalGradient(9, 55, warm ? Hex(0xFF7A5C) : palette::ocean, warm ? Hex(0xA8141E) : palette::abyss);
    look.bevelWidth = 3;
    look.bevelLight = WithAlpha(palette::snow, 0.6f);
    look.bevelDark = WithAlpha(palette::ink, 0.4f);
    DrawLook(image, disc, look);
    const Shape cross = Union(Capsule({23, 23}, {41, 41}, 3.6f), Capsule({41, 23}, {23, 41}, 3.6f));
    DrawIconPart(image, cross, {19, 19, 45, 45}, Solid(warm ? palette::snow : palette::frost), 1.4f);
    return image;
}

} // namespace

Pictures PointerPictures()
{
    Pictures pictures;
    pictures.push_back({"MOUSECURSOR.DDS", MousePointer(), PictureFormat::DdsArgb});
    pictures.push_back({"CURSOR.DDS", SlotMarker(), PictureFormat::DdsArgb});
    pictures.push_back({"DEL_ICON.DDS", DeleteButton(Tone::Normal), PictureFormat::DdsHitMask});
    pictures.push_back({"DEL_ICON2.DDS", DeleteButton(Tone::Highlighted), PictureFormat::DdsHitMask});
    return pictures;
}
