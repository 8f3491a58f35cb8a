// Regrouping the device state into the parts a fixed-function backend sets.
#include "platform/graphics/PipelineState.h"

#include "platform/graphics/D3DXMath.h"

namespace {

// The backend's eye space looks down -z, the game's down +z: a mirror in z
// between view and projection keeps the picture and gives the backend its
// usual eye space for fog and lighting.
const D3DXMATRIX mirrorZ(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1);
// Depth 0..w to -w..w.
const D3DXMATRIX depthToMinusOneOne(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, -1, 1);

// The original pipeline puts pixel i's centre at coordinate i, GL at
// i + 0.5, so everything moves half a pixel right and down. A hair less
// than half: an edge running exactly through pixel centres then falls
// just left of (above) them, so the left and top edges of a shape take
// those pixels and the right and bottom ones do not, as the original's
// fill rule has it, whatever GL's own rule for such ties is.
constexpr float pixelCentreShift = 0.5f - 1.0f / 128;

// Clip space moved by the pixel-centre shift for a viewport.
D3DXMATRIX PixelCentreShift(const D3DVIEWPORT8& viewport)
{
    const float width = viewport.Width ? float(viewport.Width) : 1.0f;
    const float height = viewport.Height ? float(viewport.Height) : 1.0f;
    D3DXMATRIX shift;
    return *D3DXMatrixTranslation(&shift, 2 * pixelCentreShift / width, -2 * pixelCentreShift / height, 0);
}

DWORD Flag(DWORD value) { return value ? 1u : 0u; }

FogPart BuildFog(const DeviceState& s, bool screenSpace)
{
    FogPart fog{};
    const DWORD mode = s.Get(D3DRS_FOGTABLEMODE) != D3DFOG_NONE ? s.Get(D3DRS_FOGTABLEMODE)
                                                                : s.Get(D3DRS_FOGVERTEXMODE);
    // Screen-space vertices carry no fog of their own, so fog stays off.
    fog.enable = Flag(s.Get(D3DRS_FOGENABLE) && mode != D3DFOG_NONE && !screenSpace);
    if (!fog.enable)
        return fog;
    fog.mode = mode;
    fog.start = s.GetFloat(D3DRS_FOGSTART);
    fog.end = s.GetFloat(D3DRS_FOGEND);
    fog.density = s.GetFloat(D3DRS_FOGDENSITY);
    fog.colour = s.Get(D3DRS_FOGCOLOR);
    return fog;
}

DWORD ColourMaterialOf(const DeviceState& s, DWORD fvf)
{
    if (!(fvf & D3DFVF_DIFFUSE) || !s.Get(D3DRS_COLORVERTEX))
        return COLOUR_MATERIAL_NONE;
    const bool diffuse = s.Get(D3DRS_DIFFUSEMATERIALSOURCE) == D3DMCS_COLOR1;
    const bool ambient = s.Get(D3DRS_AMBIENTMATERIALSOURCE) == D3DMCS_COLOR1;
    if (diffuse && ambient)
        return COLOUR_MATERIAL_AMBIENT_AND_DIFFUSE;
    if (diffuse)
        return COLOUR_MATERIAL_DIFFUSE;
    if (ambient)
        return COLOUR_MATERIAL_AMBIENT;
    if (s.Get(D3DRS_EMISSIVEMATERIALSOURCE) == D3DMCS_COLOR1)
        return COLOUR_MATERIAL_EMISSIVE;
    return COLOUR_MATERIAL_NONE;
}

TransformPart BuildTransform(const DeviceState& s, bool screenSpace, UINT targetHeight)
{
    TransformPart t{};
    t.viewport = s.viewport;
    t.targetHeight = targetHeight;
    t.screenSpace = Flag(screenSpace);
    if (screenSpace) {
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        t.modelView = identity;
        t.projection = identity;
        return t;
    }
    t.modelView = D3DXMATRIX(s.world) * D3DXMATRIX(s.view) * mirrorZ;
    t.projection = mirrorZ * D3DXMATRIX(s.projection) * depthToMinusOneOne * PixelCentreShift(s.viewport);
    return t;
}

CombinerPart BuildCombiners(const DeviceState& s)
{
    CombinerPart c{};
    c.factor = s.Get(D3DRS_TEXTUREFACTOR);
    for (DWORD stage = 0; stage < MAX_TEXTURE_STAGES; ++stage) {
        if (s.Get(stage, D3DTSS_COLOROP) == D3DTOP_DISABLE)
            break;
        StagePart& p = c.stages[stage];
        p.colourOp = s.Get(stage, D3DTSS_COLOROP);
        p.colourArg1 = s.Get(stage, D3DTSS_COLORARG1);
        p.colourArg2 = s.Get(stage, D3DTSS_COLORARG2);
        p.alphaOp = s.Get(stage, D3DTSS_ALPHAOP);
        p.alphaArg1 = s.Get(stage, D3DTSS_ALPHAARG1);
        p.alphaArg2 = s.Get(stage, D3DTSS_ALPHAARG2);
        p.texCoordIndex = s.Get(stage, D3DTSS_TEXCOORDINDEX) & 0xFFFF;
        c.activeStages = stage + 1;
    }
    return c;
}

} // namespace

PipelineParts BuildPipelineParts(const DeviceState& s, DWORD fvf, UINT targetHeight)
{
    const bool screenSpace = (fvf & D3DFVF_POSITION_MASK) == D3DFVF_XYZRHW;
    PipelineParts p{};
    p.depth.test = Flag(s.Get(D3DRS_ZENABLE) != D3DZB_FALSE); // w-buffering is drawn as z
    p.depth.write = Flag(s.Get(D3DRS_ZWRITEENABLE));
    p.depth.func = s.Get(D3DRS_ZFUNC);
    p.cull.mode = s.Get(D3DRS_CULLMODE);
    p.cull.fill = s.Get(D3DRS_FILLMODE);
    p.cull.shade = s.Get(D3DRS_SHADEMODE);
    p.blend.enable = Flag(s.Get(D3DRS_ALPHABLENDENABLE));
    p.blend.writeMask = s.Get(D3DRS_COLORWRITEENABLE) & 0xF;
    if (p.blend.enable) {
        p.blend.source = s.Get(D3DRS_SRCBLEND);
        p.blend.dest = s.Get(D3DRS_DESTBLEND);
    }
    p.alphaTest.enable = Flag(s.Get(D3DRS_ALPHATESTENABLE));
    if (p.alphaTest.enable) {
        p.alphaTest.func = s.Get(D3DRS_ALPHAFUNC);
        p.alphaTest.ref = s.Get(D3DRS_ALPHAREF) & 0xFF;
    }
    p.fog = BuildFog(s, screenSpace);

    // Screen-space vertices are never lit.
    p.lighting.enable = Flag(s.Get(D3DRS_LIGHTING) && !screenSpace);
    if (p.lighting.enable) {
        p.lighting.ambient = s.Get(D3DRS_AMBIENT);
        p.lighting.colourMaterial = ColourMaterialOf(s, fvf);
        p.lighting.localViewer = Flag(s.Get(D3DRS_LOCALVIEWER));
        p.lighting.normalize = Flag(s.Get(D3DRS_NORMALIZENORMALS));
        p.material.material = s.material;
        if (!s.Get(D3DRS_SPECULARENABLE))
            p.material.material.Specular = D3DCOLORVALUE{0, 0, 0, 0};
        p.lights.view = D3DXMATRIX(s.view) * mirrorZ;
        for (DWORD i = 0; i < LIGHT_SLOTS; ++i) {
            if (s.lights[i].enabled) {
                p.lights.lights[i] = s.lights[i].light;
                p.lights.enabled[i] = 1;
            }
        }
    }
    p.transform = BuildTransform(s, screenSpace, targetHeight);
    p.combiners = BuildCombiners(s);
    return p;
}

SamplerState BuildSamplerState(const DeviceState& s, DWORD stage)
{
    return SamplerState{s.Get(stage, D3DTSS_MAGFILTER),  s.Get(stage, D3DTSS_MINFILTER),
                        s.Get(stage, D3DTSS_MIPFILTER),  s.Get(stage, D3DTSS_MAXMIPLEVEL),
                        s.Get(stage, D3DTSS_ADDRESSU),   s.Get(stage, D3DTSS_ADDRESSV),
                        s.Get(stage, D3DTSS_BORDERCOLOR)};
}

void ScreenToClip(const D3DVIEWPORT8& viewport, float x, float y, float z, float rhw, float clip[4])
{
    const float width = viewport.Width ? float(viewport.Width) : 1.0f;
    const float height = viewport.Height ? float(viewport.Height) : 1.0f;
    const float ndcX = (x + pixelCentreShift - float(viewport.X)) * 2.0f / width - 1.0f;
    const float ndcY = 1.0f - (y + pixelCentreShift - float(viewport.Y)) * 2.0f / height;
    const float depthSpan = viewport.MaxZ - viewport.MinZ;
    const float ndcZ = depthSpan != 0.0f ? (z - viewport.MinZ) * 2.0f / depthSpan - 1.0f : 2.0f * z - 1.0f;
    const float w = rhw > 0.0f ? 1.0f / rhw : 1.0f;
    clip[0] = ndcX * w;
    clip[1] = ndcY * w;
    clip[2] = ndcZ * w;
    clip[3] = w;
}
