#include "state/LevelCounters.h"

LevelCounters levelCounters;
std::int32_t& levelNumber = levelCounters.levelNumber;
std::int32_t& firstLevel = levelCounters.firstLevel;
std::int32_t& score = levelCounters.score;
std::int32_t& livesCarried = levelCounters.livesCarried;
std::int32_t& livesAtLevelStart = levelCounters.livesAtLevelStart;
std::int32_t& killedEnemies = levelCounters.killedEnemies;
std::int32_t& largeDiamonds = levelCounters.largeDiamonds;
std::int64_t& gameClock = levelCounters.gameClock;
std::int32_t& levelEndTime = levelCounters.levelEndTime;
std::uint64_t& extraLifeTime = levelCounters.extraLifeTime;
