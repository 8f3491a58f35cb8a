/*
 * Draws a fish from a few shapes in an upright frame where it points right, then turns it by
 * mapping each picture pixel back into that frame. FishKind picks one of five colour sets;
 * DrawFish paints the fins, then the body over their roots, then stripes, gill line and eye
 * clipped to the body.
 */
#include "tools/databuilder/art/Icons.h"

#include "tools/databuilder/art/Palette.h"

#include <array>
#include <cmath>

namespace {

// The fish is drawn pointing right around (cx, cy) and then turned; these
// map a point of the picture back into that upright frame.
struct Frame {
    float cx, cy, c, s;
    // Rotates the offset from (cx, cy) by the angle with y pointing down: for angle pi/4 the
    // picture point (cx + 1, cy - 1) maps to (1.41, 0), straight ahead of the head.
    Point Local(float x, float y) const
    {
        const float dx = x - cx, dy = y - cy;
        return {dx * c - dy * s, dx * s + dy * c};
    }
};

} // namespace

const FishColours& FishKind(int number)
{
    static const std::array<FishColours, 5> kinds{{
        {Hex(0x3C78B4), Hex(0xE6F4FF), Hex(0x8CC8F0), Hex(0x1E4C82)}, // silver herring
        {Hex(0xE07A1E), Hex(0xFFE3A6), Hex(0xFFB347), Hex(0xA84A10)}, // golden perch
        {Hex(0x1E8C82), Hex(0xD2F5E8), Hex(0x6CD2BE), Hex(0x0F5A50)}, // green char
        {Hex(0xD2506E), Hex(0xFFE0DC), Hex(0xFF96A0), Hex(0x8C2842)}, // salmon
        {Hex(0x5A46B4), Hex(0xE6DCFF), Hex(0xA08CF0), Hex(0x32267A)}, // violet cod
    }};
    // Numbers 1..5 give the five sets in order; 0 wraps to the last and 6 to the first.
    return kinds[static_cast<std::size_t>((number - 1 + 5) % 5)];
}

void DrawFish(Image& image, float cx, float cy, float length, float angle, const FishColours& colours)
{
    const float L = length;
    const Frame frame{cx, cy, std::cos(angle), std::sin(angle)};
    // Wraps a shape so it is tested at the pixel's upright-frame point, so every part turns with
    // the fish.
    auto local = [frame](Shape shape) {
        return [frame, shape = std::move(shape)](float x, float y) {
            const Point p = frame.Local(x, y);
            return shape(p.x, p.y);
        };
    };
    // Every part lies within 0.55 L of the centre; the tail reaches 0.5 L.
    const Rect bounds{cx - L * 0.55f, cy - L * 0.55f, cx + L * 0.55f, cy + L * 0.55f};
    const float outline = std::max(1.0f, L * 0.03f);

    // Body: a lens between two circles, head to the right.
    const float a = L * 0.36f, h = L * 0.17f;
    // Radius of the circle through (±a, 0) whose edge bulges h from the axis: for L = 100, a = 36,
    // h = 17 and r ≈ 46.6; the two mirrored circles meet in a lens 2a long and 2h tall, moved 0.08
    // L towards the head.
    const float r = (a * a + h * h) / (2 * h);
    const Shape lens = Moved(Intersection(Circle(0, r - h, r), Circle(0, -(r - h), r)), L * 0.08f, 0);
    const Shape tail = Polygon({{-L * 0.2f, 0}, {-L * 0.5f, -L * 0.22f}, {-L * 0.41f, 0}, {-L * 0.5f, L * 0.22f}});
    const Shape dorsal = Polygon({{-L * 0.12f, -L * 0.1f}, {L * 0.02f, -L * 0.27f}, {L * 0.14f, -L * 0.13f}});
    const Shape belly = Polygon({{-L * 0.02f, L * 0.1f}, {-L * 0.12f, L * 0.24f}, {L * 0.1f, L * 0.13f}});

    // Gradients run along the fish's own y, so back and belly keep their sides at any angle.
    auto localPaint = [frame](float top, float bottom, Colour upper, Colour lower) -> Paint {
        return [=](float x, float y) {
            const Point p = frame.Local(x, y);
            return Mix(upper, lower, Clamp01((p.y - top) / (bottom - top)));
        };
    };
    // Fins come first so the body covers their roots.
    DrawIconPart(image, local(Union({tail, dorsal, belly})), bounds,
                 localPaint(-L * 0.25f, L * 0.25f, colours.fin, colours.back), outline);
    DrawIconPart(image, local(lens), bounds, localPaint(-h, h, colours.back, colours.belly), outline);
    // Stripes along the back, a gill line and the eye.
    for (float x : {-0.1f, 0.02f, 0.14f}) {
        FillShape(image, local(Intersection(lens, Capsule({x * L, -h}, {x * L - 0.04f * L, -h * 0.2f}, L * 0.022f))),
                  Solid(WithAlpha(colours.stripe, 0.75f)), BlendMode::Over, bounds.Pixels());
    }
    FillShape(image, local(Intersection(lens, Ring(L * 0.12f, 0, L * 0.15f, L * 0.012f))),
              Solid(WithAlpha(colours.stripe, 0.8f)), BlendMode::Over, bounds.Pixels());
    const Point eye{L * 0.3f, -L * 0.035f};
    DrawIconPart(image, local(Circle(eye.x, eye.y, L * 0.045f)), bounds, Solid(palette::ink), outline * 0.4f);
    FillShape(image, local(Circle(eye.x + L * 0.012f, eye.y - L * 0.015f, L * 0.015f)), Solid(palette::snow),
              BlendMode::Over, bounds.Pixels());
}
