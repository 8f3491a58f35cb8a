/*
 * Smooths a curve's control points into a dense polyline and reads values back from it. Resample
 * turns each pair of neighbouring points into a cubic Bezier whose handles lean along the
 * neighbouring directions. It samples that Bezier with a step tied to the segment's length and
 * clamps every value. Evaluate then interpolates linearly between the two samples around t. Any
 * change to points, minValue or maxValue needs a new Resample before Evaluate sees it.
 */
#include "render/particles/Curve.h"

#include "platform/graphics/D3DXMath.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment far longer than any sensible curve is still sampled at most this
// often, so that a wild value cannot make the polyline grow without bound.
constexpr float kMaxSamplesPerSegment = 1024.0f;

D3DXVECTOR2 Add(const D3DXVECTOR2& a, const D3DXVECTOR2& b) { return {a.x + b.x, a.y + b.y}; }
D3DXVECTOR2 Subtract(const D3DXVECTOR2& a, const D3DXVECTOR2& b) { return {a.x - b.x, a.y - b.y}; }
D3DXVECTOR2 Scale(const D3DXVECTOR2& v, float s) { return {v.x * s, v.y * s}; }

D3DXVECTOR2 Unit(const D3DXVECTOR2& v)
{
    D3DXVECTOR2 unit;
    D3DXVec2Normalize(&unit, &v);
    return unit;
}

D3DXVECTOR2 Point(const CurvePoint& p) { return {p.x, p.value}; }

} // namespace

CGCurve::CGCurve() : points{{0, 0}, {1, 0}} { Resample(); }

bool CGCurve::operator==(const CGCurve& other) const
{
    return points == other.points && variation == other.variation && name == other.name && maxValue == other.maxValue &&
           minValue == other.minValue;
}

void CGCurve::Resample()
{
    samples.clear();
    if (points.empty())
        return;
    const auto append = [this](float x, float value) { samples.push_back({x, std::clamp(value, minValue, maxValue)}); };
    const std::size_t count = points.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const D3DXVECTOR2 p0 = Point(points[i]);
        const D3DXVECTOR2 p1 = Point(points[i + 1]);
        const D3DXVECTOR2 along = Subtract(p1, p0);
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Handle length is an eighth of the segment's length, but never more than its x span: from
        // (0, 0) to (1, 0) the length is 1, so h = min(0.125, 1) = 0.125.
        const float h = std::min(length / 8, p1.x - p0.x);
        const D3DXVECTOR2 d = Scale(Unit(along), h);
        // Inner handles mix the unit direction from the neighbour with the
        // h-long direction of this segment, unnormalised: the editor's rule.
        const D3DXVECTOR2 c1 = i == 0 ? Add(p0, d)
                                      : Add(p0, Scale(Unit(Add(Unit(Subtract(p0, Point(points[i - 1]))), d)), h));
        const D3DXVECTOR2 c2 = i + 2 == count
                                   ? Subtract(p1, d)
                                   : Add(p1, Scale(Unit(Subtract(Unit(Subtract(p1, Point(points[i + 2]))), d)), h));
        // The step is 1/(8 x length), but never below 1/1024. A segment of length 1 gets step
        // 0.125, sampled at s = 0, 0.125, ..., 0.875 (eight samples). A zero-length segment gets
        // step 1 and a single sample at its start.
        const float step = length > 0 ? std::max(1 / (8 * length), 1 / kMaxSamplesPerSegment) : 1.0f;
        for (float s = 0; s < 1; s += step) {
            const float r = 1 - s;
            const float w0 = r * r * r, w1 = 3 * s * r * r, w2 = 3 * s * s * r, w3 = s * s * s;
            append(w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p1.x, w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p1.y);
        }
    }
    // The loop stops short of s = 1, so each inner point arrives as the next segment's s = 0
    // sample, and the last point is added here once.
    append(points.back().x, points.back().value);
}

float CGCurve::Evaluate(float t) const
{
    // Written negated so that a NaN t also gives kCurveOutside.
    if (!(t >= 0 && t <= 1) || samples.empty())
        return kCurveOutside;
    if (t == 0)
        return samples.front().value;
    if (t == 1)
        return samples.back().value;
    // First sample at or past t. With samples (0, 0) and (0.5, 1), t = 0.25 gives 0 + 0.25 / 0.5 x
    // 1 = 0.5.
    const auto after = std::find_if(samples.begin(), samples.end(), [t](const CurvePoint& p) { return p.x >= t; });
    if (after == samples.end())
        return kCurveOutside;
    if (after == samples.begin())
        return after->value;
    const CurvePoint& before = *(after - 1);
    const float span = after->x - before.x;
    if (span <= 0)
        return after->value;
    return before.value + (t - before.x) / span * (after->value - before.value);
}
