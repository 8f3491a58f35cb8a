#pragma once
// The game's one random generator: the C runtime's linear congruential
// generator, x = x * 214013 + 2531011, giving 0..32767. It is never seeded,
// so every run makes the same choices from the same start; tests reset it.
#include <cstdint>

inline std::uint32_t& RandomState()
{
    static std::uint32_t state = 1;
    return state;
}

inline int GameRand()
{
    std::uint32_t& x = RandomState();
    x = x * 214013u + 2531011u;
    return static_cast<int>((x >> 16) & 0x7FFF);
}

inline void SeedGameRand(std::uint32_t seed = 1) { RandomState() = seed; }
