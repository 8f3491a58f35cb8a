/*
 * Builds the shared interface art by turning a shape or a line of text into a Field that is
 * evaluated only near its bounds, then filling in a Look (shadow, outline, fill, glow, bevel) and
 * handing it to DrawLook. Plates, labels, icon parts, snowflakes and key caps all follow that
 * path. DrawTitle first paints extra layers from grown copies of the letter field and then applies
 * its Look. Most sizes scale from the rectangle height or the capital height, so a widget keeps
 * its proportions at any size.
 */
#include "tools/databuilder/art/Widgets.h"

#include "tools/databuilder/art/Palette.h"

#include <algorithm>
#include <cmath>

// Rounds outward, floor for left and top and ceil for right and bottom, so a fractional edge is
// still covered; left 10.4 with margin 1 gives 9, and right 20.2 gives 22.
Region Rect::Pixels(float margin) const
{
    return {static_cast<int>(std::floor(left - margin)), static_cast<int>(std::floor(top - margin)),
            static_cast<int>(std::ceil(right + margin)), static_cast<int>(std::ceil(bottom + margin))};
}

// The field covers the image's size but is only computed inside `bounds` grown by `margin`, so the
// margin must be large enough for every effect drawn from it.
Field FieldAround(const Image& image, const Shape& shape, Rect bounds, float margin)
{
    return Field::FromShape(image.Width(), image.Height(), shape, bounds.left, bounds.top, bounds.right, bounds.bottom,
                            margin);
}

namespace {

// Lettering set into a box: where it went (at what size) and its field,
// exact out to `reach` times the capital height around the letters.
struct Lettering {
    // The result of Font::Place; its style holds the capital height actually used, which can be
    // smaller than the one asked for.
    TextPlacement placement;
    // Distance field of the placed letters.
    Field field;
};

// Tracking is a fraction of the capital height, so capHeight 40 with tracking 0.08 spaces letters
// by 3.2 pixels.
Lettering SetText(const Image& image, const Font& font, const std::string& text, Rect box, float capHeight,
                  float tracking, Align align, float reach)
{
    TextPlacement placement = font.Place({text, capHeight, 1.0f, capHeight * tracking}, box.left, box.top, box.right,
                                         box.bottom, align);
    // Reach is measured from the placed capital height, not the requested one, plus 3 pixels;
    // placed 40 with reach 0.72 gives a field exact to 31.8 pixels.
    Field field = font.TextField(image.Width(), image.Height(), placement, placement.style.capHeight * reach + 3);
    return {std::move(placement), std::move(field)};
}

// The lettering's fill: white at the top of the capitals to pale cyan (or
// warm gold) at the baseline.
Paint LetterFill(const TextPlacement& placement, Tone tone)
{
    // The gradient runs from the top of the capitals down to the baseline, and both x values are
    // zero so it varies only vertically.
    const float top = placement.baseline - placement.style.capHeight;
    if (tone == Tone::Highlighted)
        return LinearGradient(0, top, 0, placement.baseline,
                              {{0, palette::snow}, {0.45f, Hex(0xFFF1C4)}, {1, palette::amber}});
    return LinearGradient(0, top, 0, placement.baseline,
                          {{0, palette::snow}, {0.5f, palette::frost}, {1, palette::ice}});
}

} // namespace

// Unless `room` is smaller, the field margin of max(16, 0.4 h) is meant to cover the shadow,
// outline and glow derived from the height below.
void DrawPlate(Image& image, Rect rect, float radius, Tone tone, float opacity, float room)
{
    const bool warm = tone == Tone::Highlighted;
    const float h = rect.Height();
    const Field field = FieldAround(image, RoundedBox(rect.left, rect.top, rect.right, rect.bottom, radius), rect,
                                    std::max(16.0f, h * 0.4f));
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.6f);
    // Offset and softness are each capped at 40 % of room; h = 60 gives 3 and 3.6, but with room 5
    // both become 2.
    look.shadowDy = std::min(std::max(1.5f, h * 0.05f), room * 0.4f);
    look.shadowSoftness = std::min(std::max(1.5f, h * 0.06f), room * 0.4f);
    look.outline = warm ? palette::gold : WithAlpha(palette::ice, 0.85f);
    look.outlineWidth = std::max(1.0f, h * 0.025f);
    if (warm) {
        look.glow = WithAlpha(palette::amber, 0.55f);
        // 0.2 h is clamped to 4..14 and then kept within room minus the rim width; h = 40 with
        // outline 1 and room 14 gives 8.
        look.glowRadius = std::min(std::clamp(h * 0.2f, 4.0f, 14.0f), room - look.outlineWidth);
    }
    look.fill = VerticalGradient(rect.top, rect.bottom, WithAlpha(warm ? palette::glacier : palette::ocean, opacity),
                                 WithAlpha(warm ? palette::deep : palette::abyss, opacity));
    look.innerGlow = WithAlpha(warm ? palette::gold : palette::ice, 0.3f);
    look.innerGlowWidth = h * 0.25f;
    look.bevelWidth = std::max(1.5f, h * 0.06f);
    look.bevelLight = WithAlpha(palette::snow, 0.65f);
    look.bevelDark = WithAlpha(palette::ink, 0.45f);
    DrawLook(image, field, look);

    // A glassy sheen over the upper half.
    const Shape sheen = Intersection(RoundedBox(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2, radius),
                                     Ellipse(rect.CentreX(), rect.top - h * 0.35f, rect.Width() * 0.75f, h * 0.8f));
    // The sheen is the plate inset by 2 pixels and cut by a wide ellipse centred above the top
    // edge, so only its lower arc dips into the plate; drawing is limited to the rect's pixels
    // plus 1.
    FillShape(image, sheen,
              LinearGradient(0, rect.top, 0, rect.top + h * 0.5f,
                             {{0, WithAlpha(palette::snow, 0.22f)}, {1, WithAlpha(palette::snow, 0.03f)}}),
              BlendMode::Over, rect.Pixels(1));
}

void DrawLabel(Image& image, const Font& font, const std::string& text, Rect box, float capHeight, Tone tone,
               Align align)
{
    // Labels use lighter tracking and a shorter field reach than titles.
    const auto [placement, field] = SetText(image, font, text, box, capHeight, 0.06f, align, 0.65f);
    const float c = placement.style.capHeight;
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.7f);
    look.shadowDy = std::max(1.0f, c * 0.08f);
    look.shadowSoftness = std::max(1.0f, c * 0.1f);
    if (tone == Tone::Highlighted) {
        look.glow = WithAlpha(palette::amber, 0.6f);
        look.glowRadius = c * 0.5f;
    }
    look.outline = palette::ink;
    look.outlineWidth = std::max(1.0f, c * 0.085f);
    look.fill = LetterFill(placement, tone);
    look.bevelWidth = std::max(1.0f, c * 0.08f);
    look.bevelLight = WithAlpha(palette::snow, 0.7f);
    look.bevelDark = WithAlpha(tone == Tone::Highlighted ? palette::ember : palette::glacier, 0.5f);
    DrawLook(image, field, look);
}

void DrawTitle(Image& image, const Font& font, const std::string& text, Rect box, float capHeight, Tone tone,
               Align align)
{
    // The reach of 0.72 c covers the outer layers below, since the grown field plus the halo
    // extends 0.12 c + 0.55 c = 0.67 c.
    const auto [placement, field] = SetText(image, font, text, box, capHeight, 0.08f, align, 0.72f);
    const float c = placement.style.capHeight;
    const bool warm = tone == Tone::Highlighted;

    // Outer halo, a light rim around a dark outline, then the letters.
    Glow(image, field.Grown(c * 0.12f), c * 0.55f, WithAlpha(warm ? palette::amber : palette::glacier, 0.55f));
    SoftShadow(image, field.Grown(c * 0.12f), 0, c * 0.1f, c * 0.1f, WithAlpha(palette::ink, 0.8f));
    Fill(image, field.Grown(c * 0.12f), Solid(warm ? palette::gold : palette::ice));
    Fill(image, field.Grown(c * 0.07f), Solid(palette::ink));
    Look look;
    look.fill = LetterFill(placement, tone);
    look.innerGlow = WithAlpha(palette::snow, 0.5f);
    look.innerGlowWidth = c * 0.06f;
    look.bevelWidth = c * 0.07f;
    look.bevelLight = WithAlpha(palette::snow, 0.8f);
    look.bevelDark = WithAlpha(warm ? palette::ember : palette::glacier, 0.6f);
    DrawLook(image, field, look);
}

void DrawIconPart(Image& image, const Shape& shape, Rect bounds, const Paint& paint, float outline)
{
    // The margin of three outlines plus 4 covers the outline, the shadow offset of 0.8 outline and
    // its softness.
    const Field field = FieldAround(image, shape, bounds, outline * 3 + 4);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.55f);
    look.shadowDy = outline * 0.8f;
    look.shadowSoftness = outline;
    look.outline = palette::ink;
    look.outlineWidth = outline;
    look.fill = paint;
    look.bevelWidth = outline * 1.3f;
    look.bevelLight = WithAlpha(palette::snow, 0.6f);
    look.bevelDark = WithAlpha(palette::ink, 0.35f);
    DrawLook(image, field, look);
}

Shape SnowflakeShape(float cx, float cy, float radius)
{
    std::vector<Shape> parts;
    const float w = radius * 0.09f;
    for (int arm = 0; arm < 6; ++arm) {
        const float a = static_cast<float>(arm) * pi / 3.0f;
        const float ux = std::sin(a), uy = -std::cos(a);
        parts.push_back(Capsule({cx, cy}, {cx + ux * radius, cy + uy * radius}, w));
        for (float along : {0.45f, 0.7f}) {
            const float bx = cx + ux * radius * along, by = cy + uy * radius * along;
            const float branch = radius * (along < 0.5f ? 0.3f : 0.22f);
            for (float side : {-1.0f, 1.0f}) {
                const float ba = a + side * pi / 4.0f;
                parts.push_back(Capsule({bx, by}, {bx + std::sin(ba) * branch, by - std::cos(ba) * branch}, w * 0.85f));
            }
        }
    }
    parts.push_back(Circle(cx, cy, radius * 0.16f));
    return Union(std::move(parts));
}

void DrawSnowflake(Image& image, float cx, float cy, float radius, Colour colour)
{
    const Field field = FieldAround(image, SnowflakeShape(cx, cy, radius),
                                    {cx - radius, cy - radius, cx + radius, cy + radius}, radius * 0.3f + 2);
    Look look;
    // The shadow's alpha follows the colour's alpha, so faint flakes cast faint shadows.
    look.shadow = WithAlpha(palette::ink, 0.6f * colour.a);
    look.shadowDy = radius * 0.06f;
    look.shadowSoftness = radius * 0.08f + 0.5f;
    look.fill = Solid(colour);
    DrawLook(image, field, look);
}

// Any direction other than 'U', 'D' or 'L' gives a right-pointing triangle.
Shape ArrowShape(Rect box, char direction)
{
    const float l = box.left, t = box.top, r = box.right, b = box.bottom;
    const float cx = box.CentreX(), cy = box.CentreY();
    switch (direction) {
    case 'U': return Polygon({{cx, t}, {r, b}, {l, b}});
    case 'D': return Polygon({{l, t}, {r, t}, {cx, b}});
    case 'L': return Polygon({{l, cy}, {r, t}, {r, b}});
    default: return Polygon({{l, t}, {r, cy}, {l, b}});
    }
}

void DrawKeyCap(Image& image, const Font& font, Rect rect, const std::string& legend, Tone tone)
{
    const bool warm = tone == Tone::Highlighted;
    const float h = rect.Height();
    // Corner radius is 18 % of the shorter side.
    const float radius = std::min(rect.Width(), h) * 0.18f;
    const Field cap = FieldAround(image, RoundedBox(rect.left, rect.top, rect.right, rect.bottom, radius), rect,
                                  h * 0.3f + 2);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.7f);
    look.shadowDy = h * 0.08f;
    look.shadowSoftness = h * 0.06f;
    look.outline = palette::ink;
    look.outlineWidth = std::max(1.0f, h * 0.03f);
    look.fill = VerticalGradient(rect.top, rect.bottom, warm ? Hex(0xFFF3D6) : palette::snow,
                                 warm ? palette::amber : Hex(0x8CCBEB));
    look.bevelWidth = h * 0.1f;
    look.bevelLight = WithAlpha(palette::snow, 0.9f);
    look.bevelDark = WithAlpha(warm ? palette::ember : palette::ocean, 0.6f);
    DrawLook(image, cap, look);

    // The legend area is inset by the lesser of 20 % of the width and 30 % of the height on each
    // side, and by 20 % of the height top and bottom.
    const Rect face = rect.Inset(std::min(rect.Width() * 0.2f, h * 0.3f), h * 0.2f);
    const Colour legendColour = palette::deep;
    // BACKSPACE gets a drawn arrow instead of text and returns before the text path.
    if (legend == "BACKSPACE") {
        // A long arrow pointing left, as printed on the key.
        const float y = face.CentreY(), s = face.Height() * 0.4f;
        const Shape arrow = Union(Polygon(
                                      {{face.left, y}, {face.left + s * 1.4f, y - s}, {face.left + s * 1.4f, y + s}}),
                                  Capsule({face.left + s, y}, {face.right, y}, s * 0.3f));
        FillShape(image, arrow, Solid(legendColour), BlendMode::Over, face.Pixels(2));
        return;
    }
    // A single U, D, L or R becomes an arrow in a square whose half-side is half the face's
    // shorter side, inset 15 % and then grown by 8 % of that half-side.
    if (legend.size() == 1 && std::string("UDLR").find(legend[0]) != std::string::npos) {
        const float s = std::min(face.Width(), face.Height()) * 0.5f;
        const Rect box{face.CentreX() - s, face.CentreY() - s, face.CentreX() + s, face.CentreY() + s};
        FillShape(image, Grown(ArrowShape(box.Inset(s * 0.15f, s * 0.15f), legend[0]), s * 0.08f), Solid(legendColour),
                  BlendMode::Over, box.Pixels(2));
        return;
    }
    // Any other legend is set as text at 62 % of the face height with tracking of 4 %, filled from
    // a field that reaches 4 pixels.
    const TextPlacement placement = font.Place({legend, face.Height() * 0.62f, 1.0f, face.Height() * 0.04f}, face.left,
                                               face.top, face.right, face.bottom, Align::Centre);
    Fill(image, font.TextField(image.Width(), image.Height(), placement, 4), Solid(legendColour));
}
