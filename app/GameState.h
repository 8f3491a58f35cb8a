#pragma once
// The game-flow state machine: thirteen numbered states, their entry
// actions and their per-frame work.
#include <cstdint>

enum GameState : std::int32_t {
    GS_START = 0,
    GS_MAIN_MENU = 1,
    GS_DIFFICULTY = 2,
    GS_HIGH_SCORES = 3,
    GS_OPTIONS = 4,
    GS_USERS = 5,
    GS_GAME_MENU = 6,
    GS_GAME_OPTIONS = 7,
    GS_PLAYING = 8,
    GS_LEVEL_END = 9,
    GS_LEVEL_INTRO = 10,
    GS_ENTER_NAME = 11,
    GS_QUIT = 12,
};

extern std::int32_t gameState;
// 1 while a level is loaded.
extern std::int32_t inLevel;
// 1 in the states whose screens use the mouse.
extern std::int32_t cursorVisible;
extern std::int32_t minimapVisible;

// Runs the entry actions of `state` (which still see the previous state in
// `gameState`), then stores it.
void SetGameState(std::int32_t state);
// The per-frame work of the current state.
void UpdateGameState();

// Start a game from the current profile's progress, or a new one.
void ContinueGame();
void NewGame();

// Resets the state machine's globals (tests).
void ResetGameFlow();
