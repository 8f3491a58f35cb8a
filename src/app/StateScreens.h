#pragma once
// Which screen each game-flow state shows, whether the mouse cursor is drawn
// over it and whether the world's clock runs under it. The per-frame work
// and the input dispatch read this table and nothing else.
#include "ui/Screen.h"

#include <cstdint>

enum class ClockRule {
    RUNS,   // the frame delta is kept
    FROZEN, // the frame delta is 0: nothing under the screen moves
};

struct StateScreen {
    // Null for the states without a screen: no work, no input.
    CGScreen* screen = nullptr;
    int cursorVisible = 0;
    ClockRule clock = ClockRule::RUNS;
    // Drawn before the screen: the frozen level, the splash and the menu ground.
    void (*backdrop)() = nullptr;
};

const StateScreen& ScreenOfState(std::int32_t state);
