#pragma once
// The level and game counters, and the life of one level.
#include <cstdint>
#include <deque>

extern std::int32_t levelNumber;
extern std::int32_t firstLevel;
extern std::int32_t score;
extern std::int32_t livesCarried;
extern std::int32_t livesAtLevelStart;
extern std::int32_t killedEnemies;
extern std::int32_t largeDiamonds;
extern std::int64_t gameClock;
extern std::int32_t levelElapsed;
extern std::int32_t levelEndTime;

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
