/*
 * Defines the game and level counters with their starting values: board 1, no score and three
 * lives.
 */
#include "app/state/LevelCounters.h"

std::int32_t levelNumber = 1;
std::int32_t firstLevel = 1;
std::int32_t score = 0;
std::int32_t livesCarried = 3;
std::int32_t livesAtLevelStart = 3;
std::int32_t killedEnemies = 0;
std::int32_t largeDiamonds = 0;
std::int64_t gameClock = 0;
std::int32_t levelEndTime = 0;
std::uint64_t extraLifeTime = 0;
