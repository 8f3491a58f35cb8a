#pragma once
// The water surface of the board being played: one plane made from the
// object definition "WATER", standing under the whole board at the board's
// water level and drawn with fifty pictures in turn, tinted and made
// translucent by the board's water colour. Its pictures live in device
// memory, so it is taken down and rebuilt around a device reset.
#include "platform/graphics/Enums.h"

#include <array>
#include <cstdint>
#include <memory>

class CGObject;
class CGTexture;

constexpr int WATER_PICTURE_COUNT = 50;

// Null while the water is not made, or when there is no definition "WATER".
extern std::unique_ptr<CGObject> waterObject;
// Where the water stands and how it is tinted until a board says otherwise.
constexpr float kStartWaterLevel = -9.0f;
constexpr D3DCOLOR kStartWaterColor = 0xFFFFFFFF;

// Height of the water surface.
extern float waterLevel;
// ARGB tint of the water; its alpha alone sets how translucent the water is.
extern D3DCOLOR waterColor;
// Picture i is "water<i>.png" of the water archive, or the loose fallback
// picture; one that could not be loaded at all draws untextured.
extern std::array<std::unique_ptr<CGTexture>, WATER_PICTURE_COUNT> waterTextures;

// At start-up: the pictures, the plane, placed at the water level.
void CreateWater();
// At exit: the water and the background objects.
void DestroyWater();
// Destroyed, and the level and colour back at their start (tests, headless runs).
void ResetWater();
// Before a device reset or a display-mode change: the pictures and the plane.
void ReleaseWater();
// After it: both made again, the plane at the current water level.
void RestoreWater();

// Sets `waterLevel` for the board being loaded and moves the plane there
// when it exists; otherwise the next restore places it.
void SetWaterLevel(float y);

// The picture shown at a frame tick: a new one every 64 ms, the fifty of
// them every 3.2 s.
int WaterPictureIndex(std::uint64_t frameTick);
// Draws the plane with the picture of `lastFrameTick`, blended over what is
// drawn already; nothing without the plane.
void DrawWater();
