#pragma once
// The skins made of material patches (SkinLayout.h, namespace swatch): the
// mine, the heart, the viking helmet, the hourglass, the snowflake, the
// lightning bolt and the two diamonds.
#include "tools/databuilder/art/Art.h"

Pictures SwatchSkins();
