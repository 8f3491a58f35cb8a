#pragma once
// For the targets that run game code: no log lines and no message boxes, so
// that only a sanitizer or a crash speaks. Header only, for the targets that
// link the game's platform library.
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <cstdlib>

inline void QuietGame()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetLogLevel(LogLevel::Silent);
    SetMessageBoxHandler([](const std::string&, const std::string&) {});
}
