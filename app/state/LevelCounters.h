#pragma once
// The counters of a game and of the level in play, read by the screens, the
// HUD and the save files as well as by the level itself.
#include <cstdint>

extern std::int32_t levelNumber;
extern std::int32_t firstLevel;
extern std::int32_t score;
extern std::int32_t livesCarried;
extern std::int32_t livesAtLevelStart;
extern std::int32_t killedEnemies;
extern std::int32_t largeDiamonds;
extern std::int64_t gameClock;
extern std::int32_t levelEndTime;

// The `lastFrameTick` at which the hero took an extra life; 0 when none.
extern std::uint64_t extraLifeTime;
