// The main of every test program. Tests run headless unless the caller
// chose otherwise: SDL draws off screen through EGL and plays to nothing.
// The game's log stays quiet: tests that provoke a logged failure listen
// with LogCapture.
#if FLOEBOUND_GAME_LOG
#include "platform/Log.h"
#endif

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#if FLOEBOUND_GAME_LOG
    SetLogLevel(LogLevel::Silent);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
