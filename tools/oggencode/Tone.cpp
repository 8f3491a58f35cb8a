/*
 * Samples a sine at `rate` and copies each value into every channel of its frame.
 */
#include "tools/oggencode/Tone.h"

#include <cmath>
#include <numbers>

std::vector<std::int16_t> MakeTone(double frequency, double amplitude, std::size_t frames, int channels, long rate)
{
    std::vector<std::int16_t> samples(frames * channels);
    // The phase advances by this many radians per frame; 441 Hz at 44100 gives 2π/100, a 100-frame
    // period.
    const double step = 2.0 * std::numbers::pi * frequency / static_cast<double>(rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(std::lround(32767.0 * amplitude * std::sin(step * i)));
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = value;
    }
    return samples;
}
