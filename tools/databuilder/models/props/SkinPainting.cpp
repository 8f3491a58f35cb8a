/*
 * Helpers shared by the skin painters: a painter that hands each texel of a rectangle its place in
 * that rectangle, plus noise and highlight terms that the paints combine.
 */
#include "tools/databuilder/models/props/SkinPainting.h"

#include "tools/databuilder/draw/Noise.h"

#include <algorithm>
#include <cmath>

void PaintArea(Image& image, const UvRect& area, const AreaPaint& paint)
{
    // The area's edges are rounded outwards to whole texels, so every texel it touches is painted;
    // s and t are taken at texel centres, so across 32 texels s runs from 1/64 to 63/64.
    const int left = static_cast<int>(std::floor(area.u0 * static_cast<float>(image.Width())));
    const int right = static_cast<int>(std::ceil(area.u1 * static_cast<float>(image.Width())));
    const int top = static_cast<int>(std::floor(area.v0 * static_cast<float>(image.Height())));
    const int bottom = static_cast<int>(std::ceil(area.v1 * static_cast<float>(image.Height())));
    const float width = static_cast<float>(std::max(1, right - left));
    const float height = static_cast<float>(std::max(1, bottom - top));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.Set(x, y,
                      paint((static_cast<float>(x - left) + 0.5f) / width,
                            (static_cast<float>(y - top) + 0.5f) / height));
}

float AreaNoise(float s, float t, float scale, unsigned seed, bool wrap)
{
    // With wrap, the scale cut down to a whole number goes to the noise as its period; without it
    // the period is 0.
    const int period = wrap ? static_cast<int>(scale) : 0;
    return FractalNoise(s * scale, t * scale, 4, seed, period);
}

float Highlight(float s, float t, float cs, float ct, float radius)
{
    const float d = std::hypot(s - cs, t - ct) / radius;
    return std::clamp(1.0f - d, 0.0f, 1.0f);
}
