#pragma once
// The skins of the floes, the mine, the fish and the bonus items, drawn in
// code, named as the object definitions name them.
#include "tools/databuilder/art/Art.h"

Pictures PropSkins();
