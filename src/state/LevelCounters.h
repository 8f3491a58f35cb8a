#pragma once
// The counters of a game and of the level in play, read by the screens, the
// HUD and the save files as well as by the level itself.
#include <cstdint>

struct LevelCounters {
    std::int32_t levelNumber = 1;
    std::int32_t firstLevel = 1;
    std::int32_t score = 0;
    std::int32_t livesCarried = 3;
    std::int32_t livesAtLevelStart = 3;
    std::int32_t killedEnemies = 0;
    std::int32_t largeDiamonds = 0;
    std::int64_t gameClock = 0;
    std::int32_t levelEndTime = 0;
    // The `lastFrameTick` at which the hero took an extra life; 0 when none.
    std::uint64_t extraLifeTime = 0;
};
extern LevelCounters levelCounters;

// The fields under the names the rest of the game uses.
