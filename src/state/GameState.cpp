/*
 * Keeps the flow globals and the registered host; SetGameState runs the host's entry action first,
 * so that action still sees the previous state.
 */
#include "state/GameState.h"

GameFlowState gameFlow;

namespace {

GameStateHost gameStateHost;

} // namespace

void SetGameStateHost(const GameStateHost& host) { gameStateHost = host; }

const GameStateHost& CurrentGameStateHost() { return gameStateHost; }

void SetGameState(std::int32_t state)
{
    if (gameStateHost.enterState)
        gameStateHost.enterState(state);
    gameFlow.gameState = state;
}

void ResetGameFlow() { gameFlow = GameFlowState{}; }
