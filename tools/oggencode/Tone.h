#pragma once
// Sine tones as interleaved 16-bit PCM, the same in every channel.
#include <cstddef>
#include <cstdint>
#include <vector>

// `amplitude` is a fraction of full scale (0 … 1).
std::vector<std::int16_t> MakeTone(double frequency, double amplitude, std::size_t frames, int channels, long rate);
