/*
 * Holds the game-flow globals and the host callbacks. SetGameState resets the clear color and runs
 * the host's entry hook while gameState still names the old state, then stores the new one.
 */
#include "app/state/GameState.h"
#include "render/device/RenderGlobals.h"

std::int32_t gameState = GS_START;
std::int32_t inLevel = 0;
std::int32_t cursorVisible = 0;
std::int32_t minimapVisible = 1;

namespace {

GameStateHost gameStateHost;

} // namespace

void SetGameStateHost(const GameStateHost& host) { gameStateHost = host; }

const GameStateHost& CurrentGameStateHost() { return gameStateHost; }

void SetGameState(std::int32_t state)
{
    clearColor = 0;
    // Until InstallGameFlow sets a host, states change without any entry actions.
    if (gameStateHost.enterState)
        gameStateHost.enterState(state);
    gameState = state;
}

void ResetGameFlow()
{
    gameState = GS_START;
    inLevel = 0;
    cursorVisible = 0;
    minimapVisible = 1;
}
