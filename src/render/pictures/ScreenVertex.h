#pragma once
// The vertex of every flat picture: a position already in back-buffer pixels
// with its reciprocal w, a diffuse colour and one pair of texture coordinates.
#include "platform/graphics/Graphics.h"

struct ScreenVertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28, "flat pictures use 28-byte vertices");

// Depth of every flat picture: in front of nothing, since z tests are off.
constexpr float kPictureDepth = 0.1f;
constexpr UINT kPictureVertexCount = 4;
