#pragma once
// The text formats are written with z up; the game has y up. Their readers
// exchange y and z of every position, normal, pivot, key and matrix.
#include "platform/graphics/D3DXMath.h"

inline D3DXVECTOR3 ExchangeYz(float x, float y, float z) { return {x, z, y}; }

// Rows and columns in the order 1, 3, 2, 4. Its own inverse.
inline D3DXMATRIX ExchangeYz(const D3DXMATRIX& m)
{
    static constexpr int order[4] = {0, 2, 1, 3};
    D3DXMATRIX result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.m[row][column] = m.m[order[row]][order[column]];
    return result;
}
