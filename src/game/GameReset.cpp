/*
 * Resets level, game flow and saved state, zeroes the placement seed and restarts the random
 * sequence from state 1.
 */
#include "game/GameReset.h"
#include "state/GameState.h"
#include "state/SavedState.h"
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
