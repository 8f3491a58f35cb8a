/*
 * Draws the bonus icons in code into any box. DrawBonusSymbol wraps the box in a Mapper, which
 * maps coordinates from a unit square into the box, so each symbol is laid out once in fractions
 * and scales with the box. Outlined parts go through DrawIconPart with widths taken from the box
 * width; small details such as rivets and sand use FillShape with no outline. Drawing order
 * matters, since later parts are painted over earlier ones.
 */
#include "tools/databuilder/art/Icons.h"

#include "tools/databuilder/art/Palette.h"

#include <cmath>

namespace {

// Points of a unit square mapped into the box.
struct Mapper {
    // With box left 10 and width 64, X(0.5) gives 42 and S(0.03) gives 1.92 pixels.
    Rect box;
    float X(float u) const { return box.left + u * box.Width(); }
    float Y(float v) const { return box.top + v * box.Height(); }
    Point P(float u, float v) const { return {X(u), Y(v)}; }
    // Sizes scale by width alone, so circles stay round but a tall box keeps them no larger than a
    // square one would.
    float S(float f) const { return f * box.Width(); }
};

void Speed(Image& image, const Mapper& m)
{
    const float outline = m.S(0.03f);
    // Three speed lines at v 0.36, 0.50 and 0.64; the middle one starts at 0.11 rather than 0.06,
    // so their tails stagger.
    for (int i = 0; i < 3; ++i) {
        const float v = 0.36f + 0.14f * static_cast<float>(i);
        const float u0 = 0.06f + 0.05f * static_cast<float>(i % 2);
        DrawIconPart(image, Capsule(m.P(u0, v), m.P(0.4f, v), m.S(0.035f)), m.box, Solid(palette::ice), outline * 0.8f);
    }
    const Shape bolt = Polygon({m.P(0.66f, 0.04f), m.P(0.3f, 0.56f), m.P(0.52f, 0.56f), m.P(0.4f, 0.96f),
                                m.P(0.82f, 0.4f), m.P(0.58f, 0.4f), m.P(0.74f, 0.04f)});
    DrawIconPart(image, bolt, m.box, VerticalGradient(m.Y(0.04f), m.Y(0.96f), palette::gold, palette::ember), outline);
}

// A chain of circles along a quadratic curve, thinning to a point: a horn.
Shape Horn(Point from, Point bend, Point to, float width)
{
    std::vector<Shape> beads;
    // Twenty-four steps give 25 beads, from t 0 to t 1.
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float x = (1 - t) * (1 - t) * from.x + 2 * (1 - t) * t * bend.x + t * t * to.x;
        const float y = (1 - t) * (1 - t) * from.y + 2 * (1 - t) * t * bend.y + t * t * to.y;
        // The radius falls linearly to 15 percent at the tip: at t 0.5 it is 0.575 × width.
        beads.push_back(Circle(x, y, width * (1.0f - 0.85f * t)));
    }
    return Union(std::move(beads));
}

void Helmet(Image& image, const Mapper& m)
{
    const float outline = m.S(0.03f);
    const Paint ivory = VerticalGradient(m.Y(0.1f), m.Y(0.6f), Hex(0xFFF8E6), Hex(0xD9C39A));
    DrawIconPart(image, Horn(m.P(0.28f, 0.52f), m.P(0.02f, 0.5f), m.P(0.1f, 0.12f), m.S(0.1f)), m.box, ivory, outline);
    DrawIconPart(image, Horn(m.P(0.72f, 0.52f), m.P(0.98f, 0.5f), m.P(0.9f, 0.12f), m.S(0.1f)), m.box, ivory, outline);
    // Intersecting the circle with a box that ends at its centre line keeps only the upper half, a
    // dome whose flat edge sits on the band drawn next.
    const Shape dome = Intersection(Circle(m.X(0.5f), m.Y(0.68f), m.S(0.34f)), RoundedBox(0, 0, m.X(1), m.Y(0.68f), 0));
    DrawIconPart(image, dome, m.box,
                 RadialGradient(m.X(0.4f), m.Y(0.36f), m.S(0.45f),
                                {{0, palette::frost}, {0.5f, Hex(0x9AB4CC)}, {1, Hex(0x4A6482)}}),
                 outline);
    DrawIconPart(image, RoundedBox(m.X(0.12f), m.Y(0.62f), m.X(0.88f), m.Y(0.78f), m.S(0.04f)), m.box,
                 VerticalGradient(m.Y(0.62f), m.Y(0.78f), palette::gold, palette::ember), outline);
    DrawIconPart(image, RoundedBox(m.X(0.45f), m.Y(0.34f), m.X(0.55f), m.Y(0.92f), m.S(0.03f)), m.box,
                 VerticalGradient(m.Y(0.34f), m.Y(0.92f), palette::gold, palette::ember), outline);
    // Four rivets on the band, filled without an outline so they stay small.
    for (float u : {0.22f, 0.34f, 0.66f, 0.78f})
        FillShape(image, Circle(m.X(u), m.Y(0.7f), m.S(0.022f)), Solid(Hex(0xFFF1C4)), BlendMode::Over, m.box.Pixels());
}

void Freeze(Image& image, const Mapper& m)
{
    const float outline = m.S(0.03f);
    // The snowflake is drawn over the disc, so the disc must come first.
    DrawIconPart(image, Circle(m.X(0.5f), m.Y(0.5f), m.S(0.44f)), m.box,
                 RadialGradient(m.X(0.4f), m.Y(0.35f), m.S(0.6f), {{0, palette::glacier}, {1, palette::deep}}),
                 outline);
    DrawIconPart(image, SnowflakeShape(m.X(0.5f), m.Y(0.5f), m.S(0.36f)), m.box,
                 VerticalGradient(m.Y(0.1f), m.Y(0.9f), palette::snow, palette::ice), outline * 0.6f);
}

void DoubleFish(Image& image, const Mapper& m)
{
    // The two fish are offset diagonally and use different kinds so they read as two.
    DrawFish(image, m.X(0.42f), m.Y(0.38f), m.S(0.72f), 0.35f, FishKind(1));
    DrawFish(image, m.X(0.58f), m.Y(0.64f), m.S(0.72f), 0.35f, FishKind(2));
}

void TimeStop(Image& image, const Mapper& m)
{
    const float outline = m.S(0.03f);
    // Two triangles meet at a waist from u 0.47 to 0.53; the small circle at the centre joins them
    // into one outline.
    const Shape glass = Union(Polygon({m.P(0.26f, 0.14f), m.P(0.74f, 0.14f), m.P(0.53f, 0.5f), m.P(0.74f, 0.86f),
                                       m.P(0.26f, 0.86f), m.P(0.47f, 0.5f)}),
                              Circle(m.X(0.5f), m.Y(0.5f), m.S(0.045f)));
    DrawIconPart(image, Grown(glass, m.S(0.02f)), m.box,
                 LinearGradient(m.X(0.25f), 0, m.X(0.75f), 0,
                                {{0, WithAlpha(palette::ice, 0.95f)},
                                 {0.5f, WithAlpha(palette::snow, 0.95f)},
                                 {1, WithAlpha(palette::ice, 0.95f)}}),
                 outline);
    const Paint sand = VerticalGradient(m.Y(0.3f), m.Y(0.86f), palette::gold, palette::amber);
    // Sand sits in the upper bulb's top (v 0.3 to 0.5) and in a pile in the lower bulb (v 0.62 to
    // 0.84), drawn over the glass.
    FillShape(image, Polygon({m.P(0.36f, 0.3f), m.P(0.64f, 0.3f), m.P(0.5f, 0.5f)}), sand, BlendMode::Over,
              m.box.Pixels());
    FillShape(image, Polygon({m.P(0.5f, 0.62f), m.P(0.7f, 0.84f), m.P(0.3f, 0.84f)}), sand, BlendMode::Over,
              m.box.Pixels());
    // Gold caps at the top and bottom, each 0.1 tall, are drawn last and cover the glass ends.
    for (float v : {0.06f, 0.84f})
        DrawIconPart(image, RoundedBox(m.X(0.16f), m.Y(v), m.X(0.84f), m.Y(v + 0.1f), m.S(0.04f)), m.box,
                     VerticalGradient(m.Y(v), m.Y(v + 0.1f), palette::gold, palette::ember), outline);
}

void ExtraLife(Image& image, const Mapper& m)
{
    const float outline = m.S(0.03f);
    const float r = m.S(0.21f);
    // Two circles of radius 0.21, centred at u 0.32 and 0.68, form the lobes; the triangle from v
    // 0.46 carries the outline down to the point at v 0.9.
    const Shape heart = Union({Circle(m.X(0.32f), m.Y(0.36f), r), Circle(m.X(0.68f), m.Y(0.36f), r),
                               Polygon({m.P(0.14f, 0.46f), m.P(0.86f, 0.46f), m.P(0.5f, 0.9f)})});
    DrawIconPart(image, heart, m.box, VerticalGradient(m.Y(0.15f), m.Y(0.9f), Hex(0xFF8A7A), Hex(0xC01E2A)), outline);
    // Two crossing bars 0.16 thick, centred on the heart, form the plus.
    const Shape plus = Union(RoundedBox(m.X(0.42f), m.Y(0.3f), m.X(0.58f), m.Y(0.7f), m.S(0.03f)),
                             RoundedBox(m.X(0.3f), m.Y(0.42f), m.X(0.7f), m.Y(0.58f), m.S(0.03f)));
    DrawIconPart(image, plus, m.box, Solid(palette::snow), outline * 0.6f);
}

} // namespace

void DrawBonusSymbol(Image& image, BonusSymbol symbol, Rect box)
{
    const Mapper m{box};
    // A symbol value outside the listed cases draws nothing.
    switch (symbol) {
    case BonusSymbol::Speed: Speed(image, m); break;
    case BonusSymbol::Helmet: Helmet(image, m); break;
    case BonusSymbol::Freeze: Freeze(image, m); break;
    case BonusSymbol::DoubleFish: DoubleFish(image, m); break;
    case BonusSymbol::TimeStop: TimeStop(image, m); break;
    case BonusSymbol::ExtraLife: ExtraLife(image, m); break;
    }
}
