#pragma once
// The demonstration the main menu plays after 30 s untouched: the
// autoplayer steers the hero through one of the first boards of the current
// difficulty, a different one each time, until a key or a click gives the
// menu back, or the board is over. The profile, the high scores and the
// game's counters are put back as they were, and the save files are left
// alone while it runs, so nothing of it is kept.
#include <cstdint>

// How long the main menu waits untouched before the demonstration (ms).
constexpr std::uint64_t kIdleBeforeDemo = 30000;

enum class UserInput { Key, Click, MouseMove };

// Once a frame, after the frame clock and before the state's work: counts
// the main menu's idle time and starts the demonstration, steers the hero
// during it and ends it once its board is over.
void UpdateAttractMode();
// Every key, click and mouse move starts the idle time again. True when
// the input ended a demonstration: it is used up and goes no further. A
// mouse move does not end one.
bool AttractModeTakesInput(UserInput input);
// Whether a demonstration runs.
bool AttractModeRunning();
// Ends a running demonstration and gives the main menu back, everything
// it changed put back (the game closing during one).
void StopAttractMode();
// No demonstration, the idle time not started, the first board next (tests).
void ResetAttractMode();
