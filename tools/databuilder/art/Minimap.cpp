// The minimap: a frame shown from (0, 0) to (0.859375, 0.859375), 220
// pixels on a 1280-wide screen, one texel a pixel here. The game puts the
// 12 x 12 board's dots from 33 pixels in, 12 apart and 9 wide; the hero dot
// is the texture area (0, 0.95)-(0.05, 1), the fish dot (0.95, 0.95)-(1, 1).
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

namespace {

constexpr int size = 256;
constexpr float frame = 220; // 0.859375 of the texture
constexpr float first = 33, step = 12, dot = 9;
constexpr float boardLeft = first - 4, boardRight = first + 11 * step + dot + 4;

void DrawDot(Image& image, float cx, float cy, Colour top, Colour bottom)
{
    const Field field = FieldAround(image, Circle(cx, cy, 4.2f), {cx - 5, cy - 5, cx + 5, cy + 5}, 2);
    Look look;
    look.outline = palette::ink;
    look.outlineWidth = 1.2f;
    look.fill = VerticalGradient(cy - 4, cy + 4, top, bottom);
    DrawLook(image, field, look);
}

} // namespace

Pictures MinimapPictures()
{
    Image image(size, size);
    // The frame keeps its shadow inside the shown area, clear of the dots.
    const Rect outer{3, 3, frame - 8, frame - 8};
    DrawPlate(image, outer, 18, Tone::Normal, 0.9f, 8);
    // The board: dark water with the 12 x 12 cells faintly marked.
    const Rect board{boardLeft, boardLeft, boardRight, boardRight};
    const Field water = FieldAround(image, RoundedBox(board.left, board.top, board.right, board.bottom, 6), board, 6);
    Look look;
    look.outline = WithAlpha(palette::ice, 0.8f);
    look.outlineWidth = 1.5f;
    look.fill = VerticalGradient(board.top, board.bottom, palette::deep, palette::abyss);
    look.innerGlow = WithAlpha(palette::ink, 0.7f);
    look.innerGlowWidth = 5;
    DrawLook(image, water, look);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            const float x = first + step * static_cast<float>(i), y = first + step * static_cast<float>(j);
            FillShape(image, RoundedBox(x - 1, y - 1, x + dot + 1, y + dot + 1, 2),
                      Solid(WithAlpha(palette::glacier, 0.28f)), BlendMode::Over,
                      Rect{x - 2, y - 2, x + dot + 2, y + dot + 2}.Pixels());
        }
    }
    // The wife's igloo between columns 5 and 6, board rows 9 and 10 (the
    // minimap shows row 11 at the top).
    const float wx = first + 5.5f * step + dot * 0.5f, wy = first + 1.5f * step + dot * 0.5f;
    DrawIconPart(image, Intersection(Circle(wx, wy + 3, 7), RoundedBox(wx - 8, wy - 6, wx + 8, wy + 3, 0)),
                 {wx - 9, wy - 6, wx + 9, wy + 5}, VerticalGradient(wy - 4, wy + 3, palette::snow, palette::ice), 1);
    // A compass star in the free corner.
    DrawSnowflake(image, 198, 198, 11, WithAlpha(palette::ice, 0.8f));

    // The two dots: the hero warm, the fish pale.
    DrawDot(image, 0.025f * size, 0.975f * size, palette::gold, palette::ember);
    DrawDot(image, 0.975f * size, 0.975f * size, palette::snow, palette::ice);

    Pictures pictures;
    pictures.push_back({"MAP.DDS", std::move(image), PictureFormat::DdsArgb});
    return pictures;
}
