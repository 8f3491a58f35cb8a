#pragma once
// The device's state regrouped the way a fixed-function backend applies it:
// one record per part of the pipeline, built from the device state and the
// vertex format of the draw. Records hold only 4-byte fields so that two of
// them compare bytewise.
#include "platform/graphics/DeviceState.h"

#include <cstring>

class INativeTexture;

struct DepthPart {
    DWORD test, write, func; // func: D3DCMPFUNC
};
// Which faces are drawn and how: culling, filling and shading.
struct CullPart {
    DWORD mode;  // D3DCULL
    DWORD fill;  // D3DFILLMODE
    DWORD shade; // D3DSHADEMODE
};
struct BlendPart {
    DWORD enable, source, dest; // D3DBLEND factors
    DWORD writeMask;            // D3DCOLORWRITEENABLE bits
};
struct AlphaTestPart {
    DWORD enable, func, ref; // ref 0..255
};
struct FogPart {
    DWORD enable, mode; // mode: D3DFOGMODE
    float start, end, density;
    D3DCOLOR colour;
};

// Which material colour follows the vertex diffuse colour.
enum ColourMaterial : DWORD {
    COLOUR_MATERIAL_NONE,
    COLOUR_MATERIAL_DIFFUSE,
    COLOUR_MATERIAL_AMBIENT,
    COLOUR_MATERIAL_AMBIENT_AND_DIFFUSE,
    COLOUR_MATERIAL_EMISSIVE,
};
struct LightingPart {
    DWORD enable;
    D3DCOLOR ambient;
    DWORD colourMaterial;
    DWORD localViewer, normalize;
};
struct MaterialPart {
    D3DMATERIAL8 material; // specular black while specular highlights are off
};
struct LightsPart {
    D3DMATRIX view; // lights are given in world space
    D3DLIGHT8 lights[LIGHT_SLOTS];
    DWORD enabled[LIGHT_SLOTS];
};
struct TransformPart {
    D3DMATRIX modelView;  // world * view, in the backend's eye space
    D3DMATRIX projection; // with the depth range of the backend
    D3DVIEWPORT8 viewport;
    DWORD targetHeight;
    DWORD screenSpace; // pre-transformed vertices: identity matrices
};
struct StagePart {
    DWORD colourOp, colourArg1, colourArg2, alphaOp, alphaArg1, alphaArg2, texCoordIndex;
};
struct CombinerPart {
    StagePart stages[MAX_TEXTURE_STAGES];
    DWORD activeStages; // stages before the first disabled colour operation
    D3DCOLOR factor;
};
struct SamplerState {
    DWORD magFilter, minFilter, mipFilter, maxMipLevel, addressU, addressV;
    D3DCOLOR borderColour;
    bool operator==(const SamplerState& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

struct PipelineParts {
    DepthPart depth;
    CullPart cull;
    BlendPart blend;
    AlphaTestPart alphaTest;
    FogPart fog;
    LightingPart lighting;
    MaterialPart material;
    LightsPart lights;
    TransformPart transform;
    CombinerPart combiners;
};

template <class Part>
bool SamePart(const Part& a, const Part& b)
{
    static_assert(sizeof(Part) % 4 == 0);
    return std::memcmp(&a, &b, sizeof(Part)) == 0;
}

// targetHeight: back-buffer height, for viewports counted from the top.
PipelineParts BuildPipelineParts(const DeviceState& state, DWORD fvf, UINT targetHeight);
SamplerState BuildSamplerState(const DeviceState& state, DWORD stage);

// Maps a pre-transformed vertex (pixels, top-left origin, depth 0..1,
// reciprocal w) to clip space so that it covers the pixels the original
// pipeline fills: pixel centres at whole coordinates, top-left fill rule.
void ScreenToClip(const D3DVIEWPORT8& viewport, float x, float y, float z, float rhw, float clip[4]);
