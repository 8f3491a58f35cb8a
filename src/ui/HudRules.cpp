/*
 * Holds the HUD's display rules, with no drawing. Each function maps clock readings, counters or
 * hero flags to the face, icon or blink phase to show. Only LivesNumberShows changes any state,
 * and it does so through its reference argument.
 */
#include "ui/HudRules.h"
#include "game/Heroe.h"

#include <algorithm>

namespace {

constexpr float kThresholds[10] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr float kBonusPerMillisecond = 0.000033333334f;
constexpr int kFishPattern[kFishIcons] = {0, 1, 4, 2, 3, 4, 1, 2, 0, 3, 4, 0, 2, 1, 0, 3, 2, 4, 0, 3};
constexpr std::uint64_t kExtraLifeBlink = 4000;

} // namespace

// Each threshold reached adds one. A fraction of 0.35 gives 3 and 1.2 gives 10. With thresholds
// set to 8 the face stops at 8, and a negative fraction gives 0.
int ClockFace(float fraction, int thresholds)
{
    int face = 0;
    for (int i = 0; i < thresholds && i < 10; ++i)
        if (fraction >= kThresholds[i])
            ++face;
    return face;
}

float LevelTimeGone(int levelElapsed, int levelTimeout)
{
    if (levelTimeout <= 0)
        return 0.0f;
    return static_cast<float>(levelElapsed) / static_cast<float>(levelTimeout);
}

float BonusTimeGone(std::int64_t gameClock, int bonusStart)
{
    // kBonusPerMillisecond is about 1/30000, so 15000 ms after bonusStart gives about 0.5 and
    // 30000 ms gives about 1.
    return static_cast<float>(gameClock - bonusStart) * kBonusPerMillisecond;
}

bool WifeShouldHurry(float fraction)
{
    const float last = 0.9f;
    const float end = 1.0f;
    // The third test implies the first, so the window is [0.95, 1.0): 0.97 gives true and 1.0
    // gives false.
    return fraction >= last && fraction < end && fraction >= (end + last) * 0.5f;
}

int PlayBonusIcon(int moveDuration, unsigned bonusFlags)
{
    if (bonusFlags & HB_FREEZE)
        return BONUS_ICON_FREEZE;
    if (bonusFlags & HB_DOUBLE)
        return BONUS_ICON_DOUBLE_FISH;
    if (bonusFlags & HB_HELMET)
        return BONUS_ICON_HELMET;
    if (bonusFlags & HB_TIME_STOP)
        return BONUS_ICON_TIME;
    // The flags are tested in this order, so freeze beats all the others. Fast moves show only
    // when no flag is set.
    return moveDuration == kMoveFast ? BONUS_ICON_SPEED : BONUS_ICON_NONE;
}

int ScriptedBonusIcon(int moveDuration, unsigned bonusFlags)
{
    return moveDuration == kMoveFast ? BONUS_ICON_SPEED : PlayBonusIcon(moveDuration, bonusFlags);
}

// Returns true for remainders 301 to 699 of every 700 ticks.
bool HudBlinkShows(std::uint64_t tick) { return tick % 700 > 300; }
bool PromptBlinkShows(std::uint64_t tick) { return tick % 1000 > 300; }

bool LivesNumberShows(std::uint64_t tick, std::uint64_t& extraLifeTime)
{
    if (extraLifeTime == 0 || HudBlinkShows(tick))
        return true;
    // The blinking ends only on a hidden tick more than 4000 after the extra life, and that tick
    // still hides the number.
    if (tick - extraLifeTime > kExtraLifeBlink)
        extraLifeTime = 0;
    return false;
}

FishRowShown FishRowFor(int fishesToTake, int fishDelivered, int fishCarried, int marlinsCarried)
{
    const int needed = std::min(fishesToTake - fishDelivered, kFishIcons);
    const int carried = fishCarried + 5 * marlinsCarried;
    FishRowShown row;
    row.end = std::max(0, needed);
    // Each marlin counts as five fish. For example, 12 to take, 3 delivered, and 2 fish plus 1
    // marlin carried give end 9 and steady 2: icons 0 and 1 stay steady and icons 2 to 8 blink.
    row.steady = std::clamp(fishesToTake - fishDelivered - carried, 0, row.end);
    return row;
}

bool FishIconShows(int icon, const FishRowShown& row, std::int64_t gameClock)
{
    if (icon < 0 || icon >= row.end)
        return false;
    // Blinking icons show while gameClock % 500 is between 256 and 499.
    return icon < row.steady || gameClock % 500 > 255;
}

// Clamping keeps any index inside the table, whose values 0 to 4 index the five fish textures.
int FishPicture(int icon) { return kFishPattern[std::clamp(icon, 0, kFishIcons - 1)]; }
