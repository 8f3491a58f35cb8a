#pragma once
// CGCurve: one quantity of a particle effect over normalised time 0..1. A
// few control points are smoothed once into a polyline (Resample), which is
// then read by linear interpolation (Evaluate).
#include <array>
#include <vector>

struct CurvePoint {
    float x = 0;
    float value = 0;
    bool operator==(const CurvePoint&) const = default;
};

// What Evaluate gives for a time outside 0..1.
constexpr float kCurveOutside = -100.0f;

class CGCurve {
public:
    // The points (0, 0) and (1, 0), already resampled, values kept in -1..1.
    CGCurve();

    // Rebuilds `samples` from `points`: each pair of neighbours becomes a
    // cubic Bezier sampled about eight times per unit of its length, every
    // sampled value clamped to minValue..maxValue.
    void Resample();
    // The sampled value at t; kCurveOutside outside 0..1.
    float Evaluate(float t) const;

    // Equal when they describe the same curve: the samples follow from the
    // rest.
    bool operator==(const CGCurve& other) const;

    std::vector<CurvePoint> points; // ascending x, from x = 0 to x = 1
    std::vector<CurvePoint> samples;
    float variation = 0;         // random spread used with the curve
    std::array<char, 32> name{}; // the editor's, unused by the game
    float maxValue = 1.0f;
    float minValue = -1.0f;
};
