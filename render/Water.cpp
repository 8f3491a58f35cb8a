/*
 * Defines the water globals with their start values, and the level setter.
 */
#include "render/Water.h"

float waterLevel = -9.0f;
D3DCOLOR waterColor = 0xFFFFFFFF;

void SetWaterLevel(float y) { waterLevel = y; }
