#pragma once
// Small numeric helpers of the particle simulation.
#include "platform/graphics/D3DXMath.h"

#include <cstdint>

// Curve offsets and sizes are in units of 64 world units, angles in turns.
constexpr float kUnitsPerCurve = 64.0f;
constexpr float kTurnsToRadians = 6.283f;

// Truncates toward zero; values beyond the 32-bit range saturate and NaN
// gives 0, so that no number from a file can make the conversion undefined.
std::int32_t TruncateToInt(float value);

// A random value between max(0, centre - spread) and centre + spread, in
// steps of 0.001, from the game's generator.
float RandomAround(float centre, float spread);

// The point (x, y, z, 1) through an affine matrix.
D3DXVECTOR3 AffinePoint(const D3DXVECTOR3& point, const D3DXMATRIX& m);
