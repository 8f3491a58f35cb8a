#pragma once
// The game-flow state: thirteen numbered states and the switch between them.
// The entry actions and the per-frame work belong to the screens and the
// shell above this library; the shell registers them (GameStateHost).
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

struct GameFlowState {
    std::int32_t gameState = GS_START;
    // 1 while a level is loaded.
    std::int32_t inLevel = 0;
    // 1 in the states whose screens use the mouse.
    std::int32_t cursorVisible = 0;
    std::int32_t minimapVisible = 1;
};
extern GameFlowState gameFlow;

// The fields under the names the rest of the game uses.

// What the state switch and the save files hand up to the layers above. The
// shell registers these once at start-up; until then a state change only
// stores the state.
struct GameStateHost {
    // The entry actions of `state`; they still see the previous state in `gameState`.
    void (*enterState)(std::int32_t state) = nullptr;
    // The profiles file named a current user: `valid` when it is one of the eight.
    void (*profilesRead)(bool valid) = nullptr;
};
void SetGameStateHost(const GameStateHost& host);
const GameStateHost& CurrentGameStateHost();

// Runs the entry actions of `state`, then stores it.
void SetGameState(std::int32_t state);

// Resets the state machine's globals (tests).
void ResetGameFlow();
