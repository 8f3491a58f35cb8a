#pragma once
// A mouse area of a screen, in back-buffer pixels, bounds included.
#include <cstdint>

struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool Contains(std::int32_t x, std::int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

// A length of `fraction` × `size`, truncated toward zero, as the layouts
// compute their fractional offsets.
inline std::int32_t FractionOf(double fraction, std::int32_t size)
{
    return static_cast<std::int32_t>(fraction * size);
}
