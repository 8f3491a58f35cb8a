#include "state/GameState.h"

GameFlowState gameFlow;
std::int32_t& gameState = gameFlow.gameState;
std::int32_t& inLevel = gameFlow.inLevel;
std::int32_t& cursorVisible = gameFlow.cursorVisible;
std::int32_t& minimapVisible = gameFlow.minimapVisible;

namespace {

GameStateHost gameStateHost;

} // namespace

void SetGameStateHost(const GameStateHost& host) { gameStateHost = host; }

const GameStateHost& CurrentGameStateHost() { return gameStateHost; }

void SetGameState(std::int32_t state)
{
    if (gameStateHost.enterState)
        gameStateHost.enterState(state);
    gameState = state;
}

void ResetGameFlow() { gameFlow = GameFlowState{}; }
