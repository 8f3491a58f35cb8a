#pragma once
// Ogg Vorbis encoding of interleaved 16-bit PCM, all in memory.
#include <cstddef>
#include <cstdint>
#include <vector>

// `samples` holds frames × channels values. `quality` −0.1 … 1.0. Empty when
// the encoder refuses the format.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, long rate,
                                          float quality = 0.4f);
