#pragma once
// One step back to the state the program starts in, for tests that run the
// shell more than once in a process.

// The game's state and the screens (ResetGameState, ResetScreenSet), and the
// shell's own: no demonstration, the main menu's idle time not started, the
// first board the next demonstration's, no screenshot asked for. The platform and the render device keep theirs:
// they have resets of their own.
void ResetAppState();
