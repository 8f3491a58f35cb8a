#pragma once
// What the game keeps between runs, as it holds it while running.

// Forgets the profiles, the high scores, the setup and what the save files
// held, as before start-up reads them (tests and headless runs).
void ResetSavedState();
