#pragma once
// The keyboard and mouse handlers the window procedure forwards to: each
// input goes to the screen of the current game-flow state.

void OnClick();
void OnEnter();
void OnEscape();
void OnSpace();
void OnBackspace();
void OnUp();
void OnDown();
void OnLeft();
void OnRight();
void OnMinimapKey();

// Key down by virtual-key code; false for keys the game ignores.
bool DispatchKey(int virtualKey);
