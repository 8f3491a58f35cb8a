#pragma once
// The game process: start-up, the main loop, the frame and shutdown.
#include "platform/WinTypes.h"

// The whole run, from the graphics probe to the last file written. The
// command line is "%d %d": full screen or not, and the first board. Returns
// the process's exit code: failure when the game could not start or ended on
// a fatal error.
int RunGame(const char* commandLine);
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RunFrame(HWND window);
void PlayLogoSequence(MSG* message);
void ShowExitScreen(MSG* message);

// The time of the last frame, as the main loop paces frames by it.
constexpr DWORD kFrameInterval = 42; // a frame runs once more than this has passed
constexpr DWORD kSleepAfterFrame = 5;
