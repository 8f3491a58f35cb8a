#pragma once
// Where every flat picture and number of play goes for one screen size:
// fractions of the screen width, in 32-bit integer arithmetic with
// truncating division, in the order the figures are worked out.
#include "ui/ScreenRect.h"

#include <cstdint>

using HudRect = ScreenRect;

// A number display: its left edge, its top and the size of its digits.
struct NumberPlace {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t size = 0;
};

constexpr int kFishIcons = 20;
constexpr int kPowerUpPanels = 7; // the title, then one per demonstration bonus
constexpr int kTallyStages = 3;   // time bonus, killed enemies, large diamonds

struct HudLayout {
    HudRect levelClock;
    HudRect menuGround;
    HudRect powerUpPanels[kPowerUpPanels];
    HudRect bonusClock;
    HudRect bonusIcon;
    HudRect fishRow[kFishIcons];
    HudRect heroIcon;
    HudRect promptPicture;
    HudRect tallyLabels[kTallyStages];
    HudRect introCaption;
    HudRect gameOverCaption;

    NumberPlace scoreDisplay;
    NumberPlace tallyDisplay;
    NumberPlace tallyFigures[kTallyStages];
    NumberPlace livesNumber;
};

HudLayout ComputeHudLayout(std::int32_t width, std::int32_t height);
