#pragma once
// The game's one window. Its client area is the back buffer the game draws;
// in full screen the window covers the desktop and the back buffer is shown
// scaled to fit with black bars, while the game keeps seeing its own size.
#include "platform/WinTypes.h"

#include <string>

struct WindowClass {
    const char* className = nullptr;
    WNDPROC procedure = nullptr;
};

BOOL RegisterClass(const WindowClass& windowClass);
BOOL UnregisterClass(const char* className);

HWND CreateWindow(const char* className, const char* title, bool fullScreen, int width, int height);
// Sends WM_DESTROY to the window procedure and closes the window.
BOOL DestroyWindow(HWND window);
BOOL ShowWindow(HWND window);
BOOL UpdateWindow(HWND window);

// The back buffer's size; a windowed window follows it, a full-screen one
// keeps covering the desktop and rescales.
void SetBackBufferSize(HWND window, int width, int height);
void GetBackBufferSize(HWND window, int* width, int* height);
bool IsFullScreen(HWND window);
// Switches between a window of the back buffer's size and full screen; the
// back buffer keeps its size and is scaled into whatever the window shows.
void SetFullScreen(HWND window, bool fullScreen);

// False when no window could be seen: no display can be opened, and no
// video driver was chosen on purpose. `problem` then says why.
bool DisplayAvailable(std::string& problem);

// Size of the desktop the window would be shown on.
void GetDesktopSize(int* width, int* height, int* refreshRate);

// The window that exists now, or nullptr.
HWND GetGameWindow();
