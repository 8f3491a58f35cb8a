#pragma once
// The game's one random generator, the C runtime's linear congruential one:
// x = x * 214013 + 2531011 (mod 2^32), giving (x >> 16) & 0x7FFF. The game
// never seeds it, so every run draws the same sequence from x = 1.
#include <cstdint>

// 0 .. 32767.
std::int32_t GameRand();

// x as it stands: a replay starts from it and checks against it.
std::uint32_t GameRandState();

// Sets x, for tests that need a known sequence (1 is the start).
void SetGameRandState(std::uint32_t state);
