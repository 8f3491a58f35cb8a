/*
 * Holds the shared seed for the board loader's random cell choices.
 */
#include "game/PlacementSeed.h"

std::uint32_t placementSeed = 0;
