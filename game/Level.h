#pragma once
// The life of one level, over the level and game counters.
#include "app/state/LevelCounters.h"

#include <cstdint>
#include <deque>

// Scripted demonstration boards play themselves from a list of moves.
extern std::int32_t isScripted;
extern std::deque<std::int32_t> scriptedMoves;

constexpr std::int32_t kLastLevel = 36;

void StartLevel(std::int32_t boardNumber);
void EndLevel();
void EvaluateLevelEnd();
// Leaves a demonstration board for the next board's intro, with the lives
// it started with.
void SkipScriptedBoard();

// Back to the counters of a fresh run (tests).
void ResetLevelState();
