#pragma once
// One step back to the state the game starts in, for tests and headless runs.

// Ends the level in play and resets the board, the level and game counters,
// the game flow, the profiles, high scores and setup with the save files'
// bookkeeping, and the random sequence. The layers below the game (platform,
// render globals, loaded models and pictures) keep theirs: they have resets
// of their own, and a headless run keeps its device and models from board to
// board.
void ResetGameState();
