#pragma once
// Paints: the colour of every point of a filled area.
#include "tools/databuilder/draw/Colour.h"

#include <functional>
#include <vector>

using Paint = std::function<Colour(float x, float y)>;

struct ColourStop {
    float at; // 0..1 along the gradient
    Colour colour;
};

Paint Solid(Colour colour);
// From (x0, y0) to (x1, y1), the colour at the projection of each point.
Paint LinearGradient(float x0, float y0, float x1, float y1, std::vector<ColourStop> stops);
// Top to bottom between two rows: the common case of plates and letters.
Paint VerticalGradient(float top, float bottom, Colour topColour, Colour bottomColour);
Paint RadialGradient(float cx, float cy, float radius, std::vector<ColourStop> stops);

// The colour of a gradient at t.
Colour ColourAt(const std::vector<ColourStop>& stops, float t);
