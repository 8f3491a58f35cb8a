/*
 * Paints effects read off distance fields into an Image. Each routine visits pixels through
 * EachPixel, turns the distance at each pixel into a weight and hands it to Image::Blend. DrawLook
 * layers the effects in a fixed order, each over the ones before: shadow, glow, outline, fill,
 * inner glow, bevel.
 */
#include "tools/databuilder/draw/Layers.h"

#include <algorithm>
#include <cmath>

namespace {

// Calls body(x, y, centreX, centreY) for the pixels of the region grown by
// `grow` that lie in the picture.
template <typename Body>
void EachPixel(const Image& image, const Region& region, float grow, Body body)
{
    // Growth is rounded up to whole pixels, and the box is then cut to the picture.
    const int g = static_cast<int>(std::ceil(grow));
    const int left = std::max(0, region.left - g), top = std::max(0, region.top - g);
    const int right = std::min(image.Width(), region.right + g), bottom = std::min(image.Height(), region.bottom + g);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            body(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
}

} // namespace

void Fill(Image& image, const Field& field, const Paint& paint, BlendMode mode)
{
    // Only the field's active region is visited.
    EachPixel(image, field.Active(), 0, [&](int x, int y, float px, float py) {
        const float c = Coverage(field.At(x, y));
        if (c > 0)
            image.Blend(x, y, paint(px, py), c, mode);
    });
}

void FillShape(Image& image, const Shape& shape, const Paint& paint, BlendMode mode, Region region)
{
    // An empty or inverted region stands for the whole picture.
    if (region.right <= region.left || region.bottom <= region.top)
        region = {0, 0, image.Width(), image.Height()};
    EachPixel(image, region, 0, [&](int x, int y, float px, float py) {
        const float c = Coverage(shape(px, py));
        if (c > 0)
            image.Blend(x, y, paint(px, py), c, mode);
    });
}

void Glow(Image& image, const Field& field, float radius, Colour colour, BlendMode mode)
{
    EachPixel(image, field.Active(), 0, [&](int x, int y, float, float) {
        const float d = field.At(x, y);
        if (d >= radius)
            return;
        // Full strength on and inside the shape, then a linear fall to zero at radius, squared for
        // a softer tail. Example: radius 8 and distance 4 give 0.5, squared 0.25.
        const float t = d <= 0 ? 1.0f : 1.0f - d / radius;
        image.Blend(x, y, colour, t * t, mode);
    });
}

void SoftShadow(Image& image, const Field& field, float dx, float dy, float softness, Colour colour)
{
    // The region grows by the larger offset so the moved shadow is not cut at the active region's
    // edge.
    EachPixel(image, field.Active(), std::max(std::fabs(dx), std::fabs(dy)), [&](int x, int y, float px, float py) {
        // Reading the field at the point moved back by the offset shows the shape moved by (dx,
        // dy).
        const float d = field.Sample(px - dx, py - dy);
        // The edges are given in reverse: weight 1 at softness pixels inside, 0 at softness pixels
        // outside and 0.5 on the edge.
        const float c = SmoothStep(softness, -softness, d);
        if (c > 0)
            image.Blend(x, y, colour, c);
    });
}

void InnerGlow(Image& image, const Field& field, float width, Colour colour)
{
    EachPixel(image, field.Active(), 0, [&](int x, int y, float, float) {
        const float d = field.At(x, y);
        const float c = Coverage(d);
        if (c <= 0 || -d >= width)
            return;
        // Strongest at the edge and gone at width pixels in. Example: width 4 and depth 2 give a
        // quarter of the coverage.
        const float t = 1.0f - std::max(0.0f, -d) / width;
        image.Blend(x, y, colour, c * t * t);
    });
}

void Bevel(Image& image, const Field& field, float width, Colour light, Colour dark)
{
    // (-0.6, -0.8) has length 1, so facing stays within -1..1.
    const float lx = -0.6f, ly = -0.8f; // light from the upper left
    EachPixel(image, field.Active(), 0, [&](int x, int y, float px, float py) {
        const float d = field.At(x, y);
        const float c = Coverage(d);
        if (c <= 0 || -d >= width)
            return;
        // Central differences two pixels apart give the gradient, which points outward since
        // distance grows away from the shape; a flat spot has no gradient and is skipped.
        float nx = field.Sample(px + 1, py) - field.Sample(px - 1, py);
        float ny = field.Sample(px, py + 1) - field.Sample(px, py - 1);
        const float length = std::hypot(nx, ny);
        if (length <= 1e-6f)
            return;
        nx /= length;
        ny /= length;
        // The outward normal faces the light where its dot product is positive.
        const float facing = nx * lx + ny * ly;
        const float depth = 1.0f - std::max(0.0f, -d) / width;
        if (facing > 0)
            image.Blend(x, y, light, c * facing * depth);
        else
            image.Blend(x, y, dark, c * -facing * depth);
    });
}

void DrawLook(Image& image, const Field& field, const Look& look)
{
    // Shadow and glow read the grown field so that they start from the outline's outer edge.
    if (look.shadow.a > 0)
        SoftShadow(image, field.Grown(look.outlineWidth), look.shadowDx, look.shadowDy, look.shadowSoftness,
                   look.shadow);
    if (look.glow.a > 0 && look.glowRadius > 0)
        Glow(image, field.Grown(look.outlineWidth), look.glowRadius, look.glow);
    // The outline is the grown shape filled solid; the fill drawn next covers its middle and
    // leaves a ring outlineWidth wide.
    if (look.outline.a > 0 && look.outlineWidth > 0)
        Fill(image, field.Grown(look.outlineWidth), Solid(look.outline));
    if (look.fill)
        Fill(image, field, look.fill);
    if (look.innerGlow.a > 0 && look.innerGlowWidth > 0)
        InnerGlow(image, field, look.innerGlowWidth, look.innerGlow);
    if (look.bevelWidth > 0)
        Bevel(image, field, look.bevelWidth, look.bevelLight, look.bevelDark);
}
