/*
 * Deterministic random values and smooth noise for generated pictures. Hash mixes a lattice corner
 * and a seed into 32 bits, and Lattice turns that into a value in 0..1, wrapping corners when a
 * period is given. ValueNoise blends the four corners around a point with smoothed weights, and
 * FractalNoise adds octaves of it. Random is a linear congruential generator with its own state.
 * SampledGrid calls a function once per grid point when built, and At then interpolates between
 * those samples.
 */
#include "tools/databuilder/draw/Noise.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Lattice(std::int32_t x, std::int32_t y, std::uint32_t seed, int period)
{
    if (period > 0) {
        // Double modulo maps negative corners into [0, period): with period 4, x = -1 gives -1 % 4
        // = -1, then 3 % 4 = 3.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    // The low 24 bits fit exactly in a float, and dividing by 0xFFFFFF makes both 0 and 1
    // reachable.
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

} // namespace

std::uint32_t Random::Next()
{
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of this generator repeat on short cycles, so they are dropped and 24 bits are
    // returned.
    return state_ >> 8;
}

float Random::Between(float low, float high)
{
    // Next gives 24 bits and the divisor is 2^24, so the fraction lies in [0, 1) and `high` itself
    // is never returned.
    return low + (high - low) * static_cast<float>(Next() & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float ValueNoise(float x, float y, std::uint32_t seed, int period)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep 3t² − 2t³ has zero slope at 0 and 1, so neighbouring cells join without creases;
    // t = 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Lattice(ix, iy, seed, period), b = Lattice(ix + 1, iy, seed, period);
    const float c = Lattice(ix, iy + 1, seed, period), d = Lattice(ix + 1, iy + 1, seed, period);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float FractalNoise(float x, float y, int octaves, std::uint32_t seed, int period)
{
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed (i · 101 apart), so the finer layers are not scaled copies
        // of the first.
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u, period) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        x *= 2;
        y *= 2;
        // The period doubles with the frequency, so every octave repeats at the same distance in
        // the caller's units; a period of 0 stays 0 and nothing wraps.
        period *= 2;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1; three octaves weigh 1 + 0.5 +
    // 0.25 = 1.75.
    return sum / weight;
}

// Two extra samples per axis cover the right and bottom edges: width 100 with step 16 gives 8
// columns, sampled at x = 0 to 112.
SampledGrid::SampledGrid(int width, int height, int step, const std::function<float(float x, float y)>& function)
    : columns_(width / step + 2),
      rows_(height / step + 2),
      step_(step),
      values_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_))
{
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i)
            values_[static_cast<std::size_t>(j * columns_ + i)] = function(static_cast<float>(i * step),
                                                                           static_cast<float>(j * step));
    }
}

float SampledGrid::At(float x, float y) const
{
    // The clamp stops just short of the last column, so i + 1 in the lookups below is still a
    // valid index; points past the edge read the edge cells.
    const float fx = std::clamp(x / static_cast<float>(step_), 0.0f, static_cast<float>(columns_ - 1) - 0.001f);
    const float fy = std::clamp(y / static_cast<float>(step_), 0.0f, static_cast<float>(rows_ - 1) - 0.001f);
    const int i = static_cast<int>(fx), j = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(i), ty = fy - static_cast<float>(j);
    auto v = [&](int a, int b) { return values_[static_cast<std::size_t>(b * columns_ + a)]; };
    const float top = v(i, j) + (v(i + 1, j) - v(i, j)) * tx;
    const float bottom = v(i, j + 1) + (v(i + 1, j + 1) - v(i, j + 1)) * tx;
    return top + (bottom - top) * ty;
}
