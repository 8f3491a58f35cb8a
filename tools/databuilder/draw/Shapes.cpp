/*
 * Signed distance functions as closures: negative inside a shape, zero on its edge, positive
 * outside. The basic makers compute the distance directly. The combinators wrap other closures,
 * taking the minimum for a union and the maximum for an intersection. The transforms map the query
 * point back into the wrapped shape's own frame before calling it.
 */
#include "tools/databuilder/draw/Shapes.h"

#include <algorithm>
#include <cmath>

Shape Circle(float cx, float cy, float radius)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape Ellipse(float cx, float cy, float rx, float ry)
{
    // Scaled circle distance, corrected by the local stretch: exact enough
    // for anti-aliasing and soft edges of gently squashed ellipses.
    return [=](float x, float y) {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        const float k0 = std::hypot(nx, ny);
        const float k1 = std::hypot(nx / rx, ny / ry);
        // At the exact centre the gradient is zero, so minus the smaller radius is returned.
        if (k1 <= 0)
            return -std::min(rx, ry);
        // Distance estimate: how far the normalised radius is from 1, divided by the gradient's
        // length. For rx = ry = r it is exact: (d/r)(d/r − 1)/(d/r²) = d − r.
        return k0 * (k0 - 1.0f) / k1;
    };
}

Shape RoundedBox(float left, float top, float right, float bottom, float radius)
{
    const float cx = (left + right) * 0.5f;
    const float cy = (top + bottom) * 0.5f;
    // hx and hy are half sizes of the straight part; the rounded corners add `radius` back in the
    // last step.
    const float hx = (right - left) * 0.5f - radius;
    const float hy = (bottom - top) * 0.5f - radius;
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - hx;
        const float qy = std::fabs(y - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // For a 0..10 box with radius 0 at (5,5): qx = qy = −5, the outside term is 0, and the
        // result is −5.
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape Capsule(Point a, Point b, float halfWidth)
{
    return [=](float x, float y) {
        const float px = x - a.x, py = y - a.y;
        const float bx = b.x - a.x, by = b.y - a.y;
        const float length2 = bx * bx + by * by;
        // h is the closest point's fraction along a→b, clamped to the segment; when a equals b,
        // the shape is a circle around a.
        const float h = length2 > 0 ? std::clamp((px * bx + py * by) / length2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - bx * h, py - by * h) - halfWidth;
    };
}

Shape Polygon(std::vector<Point> corners)
{
    return [corners = std::move(corners)](float x, float y) {
        // The nearest edge distance starts huge and is kept squared, so the square root is taken
        // only once.
        float best = 1e30f;
        bool inside = false;
        const std::size_t n = corners.size();
        // j trails i, so every edge, including the closing one from the last corner to the first,
        // is visited once.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            const float ex = b.x - a.x, ey = b.y - a.y;
            const float wx = x - a.x, wy = y - a.y;
            const float length2 = ex * ex + ey * ey;
            const float h = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0.0f;
            const float dx = wx - ex * h, dy = wy - ey * h;
            best = std::min(best, dx * dx + dy * dy);
            // Even-odd ray casting: each edge that crosses the horizontal line through the point,
            // to its right, flips `inside`. The first test already rules out b.y == a.y before the
            // division, and the winding does not matter.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        const float distance = std::sqrt(best);
        return inside ? -distance : distance;
    };
}

Shape Ring(float cx, float cy, float radius, float halfWidth)
{
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - radius) - halfWidth; };
}

Shape Wedge(float cx, float cy, float from, float to)
{
    // Distance to the two bounding rays; inside when the angle lies between.
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // Arguments in this order give 0 straight up, growing clockwise on a y-down screen: a
        // point to the right gives π/2.
        float angle = std::atan2(dx, -dy); // clockwise from up
        if (angle < 0)
            angle += 2 * pi;
        const bool inside = angle >= from && angle <= to;
        auto rayDistance = [&](float a) {
            const float ux = std::sin(a), uy = -std::cos(a);
            // `along` is clamped at 0, so each distance is to a half-line from the centre, not to
            // a whole line.
            const float along = std::max(0.0f, dx * ux + dy * uy);
            return std::hypot(dx - ux * along, dy - uy * along);
        };
        const float d = std::min(rayDistance(from), rayDistance(to));
        // A range of a full turn or more counts as the whole plane.
        if (to - from >= 2 * pi)
            return -1e4f;
        return inside ? -d : d;
    };
}

Shape Star(float cx, float cy, float outer, float inner, int points, float turn)
{
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and valleys alternate π/points apart, with tips at even i; five points give ten
        // corners 36° apart.
        const float angle = turn + static_cast<float>(i) * pi / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + std::sin(angle) * r, cy - std::cos(angle) * r});
    }
    return Polygon(std::move(corners));
}

Shape Union(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Union(std::vector<Shape> shapes)
{
    return [shapes = std::move(shapes)](float x, float y) {
        // An empty list starts at 1e30 and never changes, so no point lies inside.
        float d = 1e30f;
        for (const Shape& s : shapes)
            d = std::min(d, s(x, y));
        return d;
    };
}

Shape Intersection(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Shape Difference(Shape a, Shape b)
{
    // Inside a and outside b: negating b turns its inside into outside.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Shape Grown(Shape shape, float amount)
{
    return [shape = std::move(shape), amount](float x, float y) { return shape(x, y) - amount; };
}

Shape Moved(Shape shape, float dx, float dy)
{
    return [shape = std::move(shape), dx, dy](float x, float y) { return shape(x - dx, y - dy); };
}

Shape Turned(Shape shape, float cx, float cy, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return [shape = std::move(shape), cx, cy, c, s](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // The query point is turned by −angle, so the shape appears turned by +angle, which on a
        // y-down screen is clockwise.
        return shape(cx + dx * c + dy * s, cy - dx * s + dy * c);
    };
}

Shape Scaled(Shape shape, float cx, float cy, float factor)
{
    return [shape = std::move(shape), cx, cy, factor](float x, float y) {
        // Sampling at 1/factor and multiplying the distance back keeps it in result pixels: a
        // radius 5 circle scaled by 2 has its edge at 10.
        return shape(cx + (x - cx) / factor, cy + (y - cy) / factor) * factor;
    };
}

Shape Mirrored(Shape shape, float axis)
{
    // 2·axis − x is the point's reflection across the line x = axis.
    return [shape = std::move(shape), axis](float x, float y) { return shape(2 * axis - x, y); };
}
