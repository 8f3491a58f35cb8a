#pragma once
// Scripted demonstration boards: on the map of their scene, the hero walks
// to the bonus the board shows, shows what it does (the helmet beats an
// enemy on the way, the snow storm holds one beside it, the double load
// carries two fish), takes a fish and hands it to the wife.
#include "tools/databuilder/boards/BoardPlan.h"
#include "tools/databuilder/boards/MapSketch.h"

#include <vector>

struct DemoScript {
    MapSketch map;
    std::vector<int> moves; // empty when the map left no way
    int fish = 0;
    int enemies = 0; // type-1 enemies on the map
};

DemoScript DesignDemo(const BoardPlan& plan, MapSketch map);
