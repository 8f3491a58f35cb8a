#pragma once
// "FLOE_SKIN.DDS" and "MOVINGFLOE_SKIN.DDS" in the floe layout of SkinLayout.h.
#include "tools/databuilder/art/Art.h"

Pictures FloeSkins();
