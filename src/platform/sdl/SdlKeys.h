#pragma once
#include <SDL.h>

// The virtual-key code of an SDL key, or 0 for keys the game has no code for.
int VirtualKeyFromSdl(SDL_Keycode key);
