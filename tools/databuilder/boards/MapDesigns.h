#pragma once
// The shape of each board's ice: one designer per background scene style,
// varied board by board from a fixed seed, the floes reaching further from
// the wife as the plan asks.
#include "tools/databuilder/boards/BoardPlan.h"
#include "tools/databuilder/boards/MapSketch.h"

// Floes only ('1', the hero's 'H' and the hidden 'I' cells); every floe
// reaches the delivery cells.
MapSketch DesignMap(const BoardPlan& plan);
