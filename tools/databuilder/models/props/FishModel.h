#pragma once
// How a fish is built, shared by the fish, the marlin, the carried load and
// the MoreFishes bonus.
#include "tools/databuilder/models/geometry/MeshBuilder.h"

struct FishBuild {
    float length, depth, width;                 // snout to tail root; the body's most
    float peakAt;                               // where the body is deepest, 0 snout .. 1 tail
    float bluntness;                            // below 1 a fuller head and tail root
    float swing;                                // sideways curve of the body
    float tailSpan, tailLength, fork;           // fork 0 square .. 1 deeply forked
    float dorsalStart, dorsalEnd, dorsalHeight; // along the body, 0 snout .. 1 tail
    float bill;                                 // the marlin's spear, 0 for none
};

// "Fish1" .. "Fish5".
const FishBuild& FishBuildOf(int number);
const FishBuild& MarlinBuild();

// The fish centred on the origin, snout towards +x, back up, then placed by
// `place`; its surfaces spread over the fish layout within `skin`. A `lean`
// fish has fewer sides and no belly fin, for two to fit one item's budget.
void AddFish(MeshBuilder& mesh, const FishBuild& fish, const UvRect& skin, const D3DXMATRIX& place, bool lean = false);
