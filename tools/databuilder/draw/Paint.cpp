/*
 * Paints are closures from a point to a colour. Each gradient turns a point into a position t and
 * looks it up in its stops through ColourAt, which blends the two stops around t.
 */
#include "tools/databuilder/draw/Paint.h"

#include <cmath>

Colour ColourAt(const std::vector<ColourStop>& stops, float t)
{
    // Stops must not be empty and must be sorted by `at`; t before the first stop takes its
    // colour.
    if (t <= stops.front().at)
        return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            // Two stops at the same place give a hard step to the later colour.
            return Mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().colour;
}

Paint Solid(Colour colour)
{
    return [colour](float, float) { return colour; };
}

Paint LinearGradient(float x0, float y0, float x1, float y1, std::vector<ColourStop> stops)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float length2 = dx * dx + dy * dy;
    return [=, stops = std::move(stops)](float x, float y) {
        // t is the projection onto the gradient line: from (0,0) to (10,0), the point (5,3) gets t
        // = 0.5. A zero-length line gives t = 0.
        const float t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0.0f;
        return ColourAt(stops, t);
    };
}

Paint VerticalGradient(float top, float bottom, Colour topColour, Colour bottomColour)
{
    return LinearGradient(0, top, 0, bottom, {{0, topColour}, {1, bottomColour}});
}

Paint RadialGradient(float cx, float cy, float radius, std::vector<ColourStop> stops)
{
    return [=, stops = std::move(stops)](float x, float y) {
        // t is distance over radius, so the last stop is reached on the circle of that radius.
        return ColourAt(stops, std::hypot(x - cx, y - cy) / radius);
    };
}
