#pragma once
// The life of one level, over the level and game counters.
#include "state/LevelCounters.h"

#include <cstdint>

struct LevelTally {
    // 1 at level start; 0 once a time-out death restarted the level clock.
    std::int32_t timeBonusAllowed = 1;
    // The level-end tally: the score after each of its three stages.
    std::int32_t timeBonus = 0;
    std::int32_t tallyAfterTime = 0;
    std::int32_t tallyAfterEnemies = 0;
    std::int32_t tallyAfterDiamonds = 0;
};
extern LevelTally levelTally;

// The fields under the names the rest of the game uses.

constexpr std::int32_t kLastLevel = 36;

// The difficulty (0..2) of the current profile; 1 without one.
int CurrentDifficulty();

// Loads the board, lets the hero and the wife in and stores the progress
// in the current profile.
void StartLevel(std::int32_t boardNumber);
// Deletes the hero, the wife, the board's objects and the background.
void EndLevel();
// Once the hero's end has come: the next scripted board, a restart after a
// lost life, or the tally of a won or lost game.
void EvaluateLevelEnd();
// Leaves a demonstration board for the next board's intro, with the lives
// it started with.
void SkipScriptedBoard();

// Back to the counters of a fresh run (tests).
void ResetLevelState();
