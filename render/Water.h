#pragma once
// The water surface of the board being played: its height and colour.
#include "platform/graphics/Enums.h"

// Height of the water surface, -9.0 until a board sets it.
extern float waterLevel;
// ARGB tint of the water, opaque white until a board sets it.
extern D3DCOLOR waterColor;

// Sets `waterLevel` for the board being loaded.
void SetWaterLevel(float y);
