/*
 * Returns level, flow and saved state to a fresh run, then zeroes placementSeed and reseeds
 * GameRand with 1, so later placement draws start from a known state.
 */
#include "game/GameReset.h"
#include "app/state/GameState.h"
#include "app/state/SavedState.h"
#include "game/Level.h"
#include "game/PlacementSeed.h"
#include "platform/GameRandom.h"

void ResetGameState()
{
    ResetLevelState();
    ResetGameFlow();
    ResetSavedState();
    placementSeed = 0;
    SetGameRandState(1);
}
