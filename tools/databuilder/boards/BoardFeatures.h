#pragma once
// What lies on the ice: a marlin and a few fish at the far reaches, mines
// (some with a bait) where losing them cuts no way home, enemies in the
// open, and drifting floes in open water beside the ice.
#include "tools/databuilder/boards/BoardPlan.h"
#include "tools/databuilder/boards/MapSketch.h"

void PlaceFeatures(MapSketch& map, const BoardPlan& plan);

// The fish the map itself holds: 1 a fish, 5 a marlin.
int MapFishValue(const MapSketch& map);
