#pragma once
// The game flow's entry actions and per-frame work, one case per state,
// over the screens and the HUD.

// Registers the entry actions and the profile hook with the game state.
// Runs once at start-up, before the first profile is read.
void InstallGameFlow();

// Reads the display setup and puts its detail level into effect.
void LoadDisplaySetup();

// The per-frame work of the current state.
void UpdateGameState();
