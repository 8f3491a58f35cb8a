#pragma once
// Repeatable randomness: a fixed-seed generator and smooth value noise, so
// that every build draws the same picture.
#include <cstdint>

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next();
    // Uniform in [low, high).
    float Between(float low, float high);

private:
    std::uint32_t state_;
};

// Smooth noise about 0..1 with features `1` unit apart; with a period, the
// noise repeats every `period` units in x and y (for tiling pictures).
float ValueNoise(float x, float y, std::uint32_t seed, int period = 0);
// Several octaves of value noise, each twice as fine and half as strong.
float FractalNoise(float x, float y, int octaves, std::uint32_t seed, int period = 0);

#include <functional>
#include <vector>

// A smooth function sampled every `step` pixels and read back with bilinear
// interpolation: large-featured noise at a fraction of its cost.
class SampledGrid {
public:
    SampledGrid(int width, int height, int step, const std::function<float(float x, float y)>& function);
    float At(float x, float y) const;

private:
    int columns_, rows_, step_;
    std::vector<float> values_;
};
