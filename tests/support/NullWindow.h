#pragma once
// The game's window on the null window system, for tests that need a device
// but no display. Header only: the support folder is linked into every
// suite, the uninstaller's too, which has no platform layer.
#include "platform/Messages.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"

// Installs the null window system and opens a window of the given size
// whose procedure only does the default processing.
inline HWND OpenNullWindow(int width = 640, int height = 480)
{
    SetWindowSystem(&NullWindowSystem());
    RegisterClass(WindowClass{"Floebound", [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                                  return DefWindowProc(window, message, wParam, lParam);
                              }});
    return CreateWindow("Floebound", "Floebound", false, width, height);
}
