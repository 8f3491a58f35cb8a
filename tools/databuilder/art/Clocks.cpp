// The eleven clock faces: face k shows k tenths of the time gone. The level
// clock stands alone in the top right corner; the bonus clock is drawn under
// the hero's portrait, which covers its middle, so the elapsed time must also
// read from the rim: a warm sector sweeps round a pale dial and its edge
// shows beyond the portrait.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

#include <cmath>

namespace {

constexpr int size = 128;
constexpr float centre = 64;

// Warm while there is time, red as it runs out.
Colour ElapsedColour(int tenths)
{
    if (tenths <= 5)
        return palette::amber;
    if (tenths <= 8)
        return palette::ember;
    return palette::coral;
}

Image Face(int tenths)
{
    Image image(size, size);
    const Rect bounds{4, 4, size - 4.0f, size - 4.0f};
    // Bezel.
    DrawIconPart(image, Circle(centre, centre, 59), bounds,
                 RadialGradient(centre - 14, centre - 18, 80,
                                {{0, palette::snow}, {0.5f, palette::ice}, {1, palette::glacier}}),
                 3);
    // Dial.
    const Field dial = FieldAround(image, Circle(centre, centre, 51), bounds, 4);
    Fill(image, dial, RadialGradient(centre, centre - 10, 60, {{0, palette::frost}, {1, Hex(0x9CC8E6)}}));
    // Elapsed sector from twelve o'clock, clockwise.
    if (tenths > 0) {
        const float to = 2 * pi * static_cast<float>(tenths) / 10.0f;
        const Shape sector = Intersection(Circle(centre, centre, 51), Wedge(centre, centre, 0, to));
        const Colour warm = ElapsedColour(tenths);
        FillShape(image, sector, RadialGradient(centre, centre, 52, {{0, Shade(warm, 0.35f)}, {1, warm}}),
                  BlendMode::Over, bounds.Pixels());
    }
    InnerGlow(image, dial, 8, WithAlpha(palette::deep, 0.45f));
    // Ticks at every tenth.
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * pi * static_cast<float>(i) / 10.0f;
        const float inner = i % 5 == 0 ? 38 : 43;
        FillShape(image,
                  Capsule({centre + std::sin(a) * inner, centre - std::cos(a) * inner},
                          {centre + std::sin(a) * 48, centre - std::cos(a) * 48}, i % 5 == 0 ? 2.6f : 1.8f),
                  Solid(palette::deep), BlendMode::Over, bounds.Pixels());
    }
    // The hand, pointing at the time gone.
    const float a = 2 * pi * static_cast<float>(tenths) / 10.0f;
    const Point tip{centre + std::sin(a) * 44, centre - std::cos(a) * 44};
    DrawIconPart(image, Capsule({centre, centre}, tip, 3.2f), bounds, Solid(palette::deep), 1.2f);
    DrawIconPart(image, Circle(centre, centre, 7), bounds,
                 RadialGradient(centre - 2, centre - 2, 8, {{0, palette::gold}, {1, palette::ember}}), 1.5f);
    // Glass sheen.
    FillShape(image, Intersection(Circle(centre, centre, 50), Ellipse(centre - 8, centre - 34, 46, 26)),
              VerticalGradient(12, 52, WithAlpha(palette::snow, 0.45f), WithAlpha(palette::snow, 0.0f)),
              BlendMode::Over, bounds.Pixels());
    return image;
}

} // namespace

Pictures ClockPictures()
{
    Pictures pictures;
    for (int tenths = 0; tenths <= 10; ++tenths)
        pictures.push_back({"CLOCK_" + std::to_string(tenths) + ".DDS", Face(tenths), PictureFormat::DdsArgb});
    return pictures;
}
