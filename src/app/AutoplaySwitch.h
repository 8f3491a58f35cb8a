#pragma once
// For the walks of the whole game under a test display, where a board
// cannot be won by timed key presses: with FLOEBOUND_AUTOPLAY=1 in the
// environment the autoplayer steers the hero in real play, and every change
// of the game-flow state is logged ("state N"), so the walking script can
// wait for it. Without the variable it does nothing.

// Reads the environment once, at start-up.
void ReadAutoplaySwitch();
// Once a frame, before the state's work.
void UpdateAutoplaySwitch();
