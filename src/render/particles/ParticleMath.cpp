/*
 * Helpers that keep the particle arithmetic defined for any number read from a file: conversion to
 * int that saturates, a random value around a centre that never drops below 0, and a point
 * multiplied through an affine matrix.
 */
#include "render/particles/ParticleMath.h"

#include "platform/GameRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    // 2^31 is exact as a float; every float below it converts safely.
    constexpr float limit = 2147483648.0f;
    if (value >= limit)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

float RandomAround(float centre, float spread)
{
    const float low = std::max(0.0f, centre - spread);
    // Centre 1, spread 0.25 gives low 0.75 and range 500, so 0.75 to 1.249; centre 0.1, spread 0.5
    // gives low 0 and results from 0 to 0.599.
    const std::int32_t range = TruncateToInt((centre + spread - low) * 1000.0f);
    if (range == 0)
        return low;
    return low + static_cast<float>(GameRand() % range) * 0.001f;
}

D3DXVECTOR3 AffinePoint(const D3DXVECTOR3& p, const D3DXMATRIX& m)
{
    return {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41, p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
            p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43};
}
