#pragma once
// The window message queue the game drains once per pass of its main loop:
// peek with removal, translate, dispatch to the window procedure.
#include "platform/WinTypes.h"

// Takes the next message, pumping the window system's events first.
// Returns nonzero when a message was taken (and removed when `remove`).
BOOL PeekMessage(MSG* message, bool remove = true);
// Waits until a message is waiting or `milliseconds` have passed, whichever
// comes first, without using the processor meanwhile.
void WaitMessage(DWORD milliseconds);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);

void PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Calls the window procedure at once, as Windows does for sent messages.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Drops every queued message (tests start from an empty queue).
void ClearMessageQueue();
