/*
 * Turns the autoplayer on for real play only when the environment variable is exactly "1", raising
 * the log level to at least Info. Each frame it then logs any new game-flow state and, unless a
 * demonstration runs, holds the autoplayer's arrow key while playing and releases it in every
 * other state.
 */
#include "app/AutoplaySwitch.h"
#include "app/AttractMode.h"
#include "state/GameState.h"
#include "game/autoplay/AutoPlayer.h"
#include "platform/Log.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

struct Autoplay {
    AutoPlayer player;
    // -1 matches no state, so the first frame's state is always logged.
    std::int32_t stateSeen = -1;
};

std::optional<Autoplay> autoplay;

} // namespace

void ReadAutoplaySwitch()
{
    const char* value = std::getenv("FLOEBOUND_AUTOPLAY");
    if (!value || std::strcmp(value, "1") != 0)
        return;
    autoplay.emplace();
    if (CurrentLogLevel() < LogLevel::Info)
        SetLogLevel(LogLevel::Info);
    Log(LogLevel::Info, "autoplay", "the autoplayer steers the hero");
}

void UpdateAutoplaySwitch()
{
    if (!autoplay)
        return;
    if (gameFlow.gameState != autoplay->stateSeen) {
        autoplay->stateSeen = gameFlow.gameState;
        Log(LogLevel::Info, "autoplay", "state %d", gameFlow.gameState);
    }
    // A demonstration steers by itself.
    if (!AttractModeRunning())
        HoldArrowKey(gameFlow.gameState == GS_PLAYING ? autoplay->player.NextKey() : 0);
}
