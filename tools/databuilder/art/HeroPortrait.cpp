// The hero's portrait in the HUD's top left corner: a round face in a fur
// hood. It covers the middle of the bonus clock drawn under it, so it stays
// inside the clock's dial and leaves the rim free; the lives number is drawn
// over its upper right.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

#include <cmath>

namespace {

constexpr int size = 128;
constexpr float cx = 62, cy = 66;

// A circle whose edge ripples `bumps` times round: the fur of the hood.
Shape Furry(float x0, float y0, float radius, float depth, int bumps)
{
    return [=](float x, float y) {
        const float angle = std::atan2(y - y0, x - x0);
        const float ripple = depth * (0.5f + 0.5f * std::cos(angle * static_cast<float>(bumps)));
        return std::hypot(x - x0, y - y0) - (radius + ripple);
    };
}

} // namespace

Pictures HeroPortraitPictures()
{
    Image image(size, size);
    const Rect bounds{10, 10, size - 10.0f, size - 10.0f};
    // Hood: fur ring round a dark opening.
    DrawIconPart(image, Furry(cx, cy, 38, 4, 18), bounds,
                 RadialGradient(cx - 10, cy - 14, 56, {{0, palette::snow}, {0.7f, Hex(0xE8E0D2)}, {1, Hex(0xB4A690)}}),
                 2.5f);
    FillShape(image, Circle(cx, cy + 2, 30), Solid(Hex(0x5A3A28)), BlendMode::Over, bounds.Pixels());
    // Face.
    DrawIconPart(image, Ellipse(cx, cy + 5, 24, 25), bounds,
                 RadialGradient(cx - 6, cy - 2, 34, {{0, Hex(0xFFD9B8)}, {1, Hex(0xD98E5E)}}), 1.5f);
    // Cheeks, eyes with a glint, nose and smile.
    for (float side : {-1.0f, 1.0f}) {
        FillShape(image, Circle(cx + side * 14, cy + 13, 6), Solid(WithAlpha(Hex(0xFF6F61), 0.45f)), BlendMode::Over,
                  bounds.Pixels());
        FillShape(image, Ellipse(cx + side * 9, cy + 1, 3.6f, 5), Solid(palette::ink), BlendMode::Over,
                  bounds.Pixels());
        FillShape(image, Circle(cx + side * 9 + 1.2f, cy - 1.5f, 1.4f), Solid(palette::snow), BlendMode::Over,
                  bounds.Pixels());
    }
    FillShape(image, Ellipse(cx, cy + 9, 3.5f, 2.6f), Solid(Hex(0xC9704A)), BlendMode::Over, bounds.Pixels());
    FillShape(image, Intersection(Ring(cx, cy + 10, 10, 1.6f), RoundedBox(cx - 12, cy + 14, cx + 12, cy + 24, 0)),
              Solid(Hex(0x7A2E22)), BlendMode::Over, bounds.Pixels());
    Pictures pictures;
    pictures.push_back({"HEROE.DDS", std::move(image), PictureFormat::DdsArgb});
    return pictures;
}
