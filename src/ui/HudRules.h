#pragma once
// What the HUD shows when: clock faces, the impatient wife, the bonus icon,
// the blinking of the lives number and of the fish already carried.
#include "ui/HudLayout.h"

#include <cstdint>

constexpr int kClockFaces = 11; // "CLOCK_0.DDS" .. "CLOCK_10.DDS"

// How many of the thresholds 0.1, 0.2 .. 1.0 (single precision) `fraction`
// has reached, counting only the first `thresholds` of them.
int ClockFace(float fraction, int thresholds = 10);
// The level clock's fraction of the time gone; 0 for a board without time.
float LevelTimeGone(int levelElapsed, int levelTimeout);
// The bonus clock's fraction: a bonus runs 30 s.
float BonusTimeGone(std::int64_t gameClock, int bonusStart);
// The wife looks impatient in the last twentieth of the level time.
bool WifeShouldHurry(float fraction);

enum BonusIcon : int {
    BONUS_ICON_NONE = -1,
    BONUS_ICON_SPEED = 0,
    BONUS_ICON_HELMET,
    BONUS_ICON_FREEZE,
    BONUS_ICON_DOUBLE_FISH,
    BONUS_ICON_TIME,
    BONUS_ICON_COUNT,
};

// The icon of the hero's bonus in play: fast moves, overridden by freeze,
// more fish, helmet or time stop, in that order.
int PlayBonusIcon(int moveDuration, unsigned bonusFlags);
// On scripted boards fast moves come first.
int ScriptedBonusIcon(int moveDuration, unsigned bonusFlags);

// The bonus icon and the lives number show 400 ms of every 700 while
// blinking; the level-end prompt 700 ms of every 1000.
bool HudBlinkShows(std::uint64_t tick);
bool PromptBlinkShows(std::uint64_t tick);

// The lives number after an extra life blinks for 4 s: whether it shows at
// `tick`, ending the blinking (extraLifeTime = 0) once that time is over.
bool LivesNumberShows(std::uint64_t tick, std::uint64_t& extraLifeTime);

// The fish still to deliver: icons [0, steady) show steadily, icons
// [steady, end) are the fish already carried and blink.
struct FishRowShown {
    int steady = 0;
    int end = 0;
};
FishRowShown FishRowFor(int fishesToTake, int fishDelivered, int fishCarried, int marlinsCarried);
bool FishIconShows(int icon, const FishRowShown& row, std::int64_t gameClock);

// Which of the five fish pictures ("FISH2D_%d.DDS" less one) icon i shows.
int FishPicture(int icon);
