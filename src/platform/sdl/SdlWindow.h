#pragma once
// For the rest of platform/ only: the SDL window behind the game's window,
// so the graphics device can make its GL context on it.
#include "platform/WinTypes.h"

#include <SDL.h>

SDL_Window* GetSdlWindow(HWND window);

// SDL's video subsystem, started once on first use.
bool EnsureSdlVideo();
