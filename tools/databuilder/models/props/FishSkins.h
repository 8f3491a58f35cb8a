#pragma once
// "FISH1_SKIN.DDS" .. "FISH5_SKIN.DDS", "MARLIN_SKIN.DDS" and the two fish of
// "MOREFISH_SKIN.DDS", in the fish layout of SkinLayout.h. The colours are
// those of the fish icons of the interface.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/models/props/SkinLayout.h"

Pictures FishSkins();

// Where each of the two fish of the MoreFishes skin lies: the fish layout
// squeezed into the top or the bottom half.
UvRect MoreFishHalf(int which, const UvRect& area);
