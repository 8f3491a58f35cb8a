#pragma once
// Game controllers through SDL's game-controller layer: opened when plugged
// in (or found at start), closed when pulled out, their buttons and left
// stick handed on as key presses.
#include "platform/WindowSystem.h"

#include <SDL.h>

// Starts SDL's game-controller layer once; without it the game is played
// with the keyboard alone.
void StartControllers();
// True when `event` was a controller's; its key changes go to `sink` for
// `window` (none without a window).
bool TranslateControllerEvent(const SDL_Event& event, PlatformWindow* window, IEventSink& sink);
// Closes every open controller and forgets what they held.
void CloseControllers();
