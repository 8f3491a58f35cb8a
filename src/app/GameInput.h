#pragma once
// The keyboard and mouse handlers the window procedure forwards to: each
// input goes to the screen of the current game-flow state.

// The left button, with the mouse position already set.
void OnClick();

// Key down by virtual-key code: Escape, the arrows, Enter, Space, Backspace
// and the letters; false for keys the game ignores.
bool DispatchKey(int virtualKey);
