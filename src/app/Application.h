#pragma once
// The game process: start-up, the main loop, the frame and shutdown.
#include "platform/WinTypes.h"

#include <functional>
#include <string>

// What a run may do differently from a plain game: recordings and replays
// start right at the menus and keep their files apart.
struct RunOptions {
    bool logos = true;      // the start-up pictures
    bool exitScreen = true; // the closing picture
    // Where the save files are kept; empty chooses as usual.
    std::string saveFolder;
    // Called after every frame of the paced main loop.
    std::function<void()> afterFrame;
    // Runs instead of the paced main loop, e.g. a replay with its own input and time.
    std::function<void(HWND window, MSG* message)> mainLoop;
};

// The whole run, from the graphics probe to the last file written. The
// command line is "%d %d": full screen or not, and the first board. Returns
// the process's exit code: failure when the game could not start or ended on
// a fatal error.
int RunGame(const char* commandLine, const RunOptions& options = {});
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;

// The steps of RunGame, for measuring them. StartUp: the probe, the setup,
// the window and the device; false when the game cannot start, true with
// *deviceCreated false when no device could be made. LoadGame: the
// definitions, screens, saved files, water, sound and the first state.
// ShutDown (the closing picture only when `played` and `exitScreen`):
// returns whether a fatal graphics error ended the game.
bool StartUp(const char* commandLine, const RunOptions& run, HWND* window, bool* deviceCreated);
void LoadGame();
bool ShutDown(bool played, bool exitScreen, MSG* message);

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RunFrame(HWND window);
void PlayLogoSequence(MSG* message);
void ShowExitScreen(MSG* message);

// The time of the last frame, as the main loop paces frames by it.
constexpr DWORD kFrameInterval = 42; // a frame runs once more than this has passed
constexpr DWORD kSleepAfterFrame = 5;
