#pragma once
// Painting a skin area texel by texel: the paint gets the texel's place
// within the area as (s, t), 0..1 from its top-left corner.
#include "tools/databuilder/draw/Image.h"
#include "tools/databuilder/models/props/SkinLayout.h"

#include <functional>

using AreaPaint = std::function<Colour(float s, float t)>;

void PaintArea(Image& image, const UvRect& area, const AreaPaint& paint);

// Noise in 0..1 over the area, `scale` features across, repeating across
// the width when `wrap` (for bands wrapped around a model).
float AreaNoise(float s, float t, float scale, unsigned seed, bool wrap = false);

// A gloss highlight: 1 at (cs, ct) falling to 0 at `radius`.
float Highlight(float s, float t, float cs, float ct, float radius);
