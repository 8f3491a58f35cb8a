#pragma once
// The life of one level, over the level and game counters.
#include "app/state/LevelCounters.h"

#include <cstdint>

// 1 at level start; 0 once a time-out death restarted the level clock.
extern std::int32_t timeBonusAllowed;
// The level-end tally: the score after each of its three stages.
extern std::int32_t timeBonus;
extern std::int32_t tallyAfterTime;
extern std::int32_t tallyAfterEnemies;
extern std::int32_t tallyAfterDiamonds;

constexpr std::int32_t kLastLevel = 36;

void StartLevel(std::int32_t boardNumber);
void EndLevel();
void EvaluateLevelEnd();
// Leaves a demonstration board for the next board's intro, with the lives
// it started with.
void SkipScriptedBoard();

// Back to the counters of a fresh run (tests).
void ResetLevelState();
