#pragma once
// Keyboard state polled like GetAsyncKeyState, and the system mouse cursor.
// The key table belongs to this layer and is fed by the events it pumps, so
// keys injected by a test behave exactly like keys typed on a keyboard.
#include "platform/WinTypes.h"

// High bit (0x8000) set while the key is down.
short GetAsyncKeyState(int virtualKey);
void SetKeyDown(int virtualKey, bool down);
void ReleaseAllKeys();

// Pressing posts WM_KEYDOWN and marks the key down; releasing posts WM_KEYUP.
void InjectKeyDown(HWND window, int virtualKey);
void InjectKeyUp(HWND window, int virtualKey);
// Mouse events in back-buffer pixels.
void InjectMouseMove(HWND window, int x, int y);
void InjectLeftClick(HWND window, int x, int y);

// Returns the new display count, like the Win32 call.
int ShowCursor(BOOL show);
// Moves the system cursor to a back-buffer position of the game's window.
BOOL SetCursorPos(int x, int y);
