#pragma once
// The 256 attenuations (hundredths of a decibel) that the effect volumes
// 0 … 255 stand for: silence at 0, coarse steps of 160 up to 49, then fine
// steps of 10 reaching full level at 250.
#include <array>
#include <cstdint>

extern std::array<std::int32_t, 256> volumeTable;

void BuildVolumeTable();
