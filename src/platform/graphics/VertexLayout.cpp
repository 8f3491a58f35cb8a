// Vertex format codes to element offsets.
#include "platform/graphics/VertexLayout.h"

#include "platform/graphics/DeviceState.h"

VertexLayout LayoutOfFvf(DWORD fvf)
{
    // Any bit outside these, such as blend weights, makes the format one that cannot be drawn.
    const DWORD known = D3DFVF_POSITION_MASK | D3DFVF_NORMAL | D3DFVF_PSIZE | D3DFVF_DIFFUSE | D3DFVF_SPECULAR |
                        D3DFVF_TEXCOUNT_MASK;
    // The default layout has size 0, which marks the format as one the device cannot draw.
    VertexLayout layout;
    const DWORD position = fvf & D3DFVF_POSITION_MASK;
    const DWORD texSets = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
    // Blend weights and lit screen-space vertices are not offered.
    if ((fvf & ~known) || (position != D3DFVF_XYZ && position != D3DFVF_XYZRHW) || texSets > 8 ||
        (position == D3DFVF_XYZRHW && (fvf & D3DFVF_NORMAL)))
        return layout;
    layout.screenSpace = position == D3DFVF_XYZRHW;
    // Position is three floats, or four with rhw; e.g. XYZ, NORMAL, DIFFUSE and one texture set
    // put the normal at 12, diffuse at 24, set 0 at 28 and the size at 36.
    UINT offset = layout.screenSpace ? 16 : 12;
    if (fvf & D3DFVF_NORMAL) {
        layout.normal = int(offset);
        offset += 12;
    }
    if (fvf & D3DFVF_PSIZE)
        offset += 4;
    if (fvf & D3DFVF_DIFFUSE) {
        layout.diffuse = int(offset);
        offset += 4;
    }
    if (fvf & D3DFVF_SPECULAR) {
        layout.specular = int(offset);
        offset += 4;
    }
    layout.texSets = texSets;
    for (UINT set = 0; set < texSets; ++set) {
        layout.texCoords[set] = int(offset);
        offset += 8;
    }
    layout.size = offset;
    return layout;
}

UINT VertexSizeOfFvf(DWORD fvf) { return LayoutOfFvf(fvf).size; }
