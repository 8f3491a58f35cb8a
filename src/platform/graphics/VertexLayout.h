#pragma once
// Where each element of a vertex format sits in a vertex.
#include "platform/graphics/Enums.h"

struct VertexLayout {
    UINT size = 0;            // 0: a format the device cannot draw
    bool screenSpace = false; // x, y, z, rhw in pixels
    int normal = -1;          // byte offsets, -1 when absent
    int diffuse = -1;
    int specular = -1;
    UINT texSets = 0;
    int texCoords[8] = {-1, -1, -1, -1, -1, -1, -1, -1}; // two floats each
};

VertexLayout LayoutOfFvf(DWORD fvf);
