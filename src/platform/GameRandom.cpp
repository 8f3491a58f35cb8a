/*
 * Holds the single state of the game's random generator, stepping it on each draw and exposing it
 * for replays.
 */
#include "platform/GameRandom.h"

namespace {

std::uint32_t randomState = 1;

} // namespace

std::int32_t GameRand()
{
    randomState = randomState * 214013u + 2531011u;
    // Bits 16 to 30 of the new state, so results stay in 0 .. 32767.
    return static_cast<std::int32_t>((randomState >> 16) & 0x7FFF);
}

void SetGameRandState(std::uint32_t state) { randomState = state; }

std::uint32_t GameRandState() { return randomState; }
