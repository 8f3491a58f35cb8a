// How the device state becomes fixed-function pipeline settings: depth
// range, screen-space vertices, fog and lighting choices, alpha references.
#include "platform/graphics/D3DXMath.h"
#include "platform/graphics/PipelineState.h"
#include "platform/graphics/gl/GlPipeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

// Each test starts from this same 64x32 default, so a case sees only the change it makes itself.
DeviceState State() { return DefaultDeviceState(64, 32, true); }

// Multiplies a by b in D3DX row-vector order, so the point goes through a first and then b.
// D3DXVec3Transform takes w = 1, and the result is left undivided, so callers divide by w
// themselves.
D3DXVECTOR4 Through(const D3DMATRIX& a, const D3DMATRIX& b, D3DXVECTOR3 p)
{
    D3DXVECTOR4 r;
    const D3DXMATRIX m = D3DXMATRIX(a) * D3DXMATRIX(b);
    D3DXVec3Transform(&r, &p, &m);
    return r;
}

} // namespace

TEST(PipelineParts, DepthRunsFromMinusOneAtNearToOneAtFar)
{
    DeviceState s = State();
    D3DXMATRIX projection;
    // The aspect of 2 matches the 64x32 target, with the near plane at 10 and the far plane at
    // 100.
    D3DXMatrixPerspectiveFovLH(&projection, 1.0f, 2.0f, 10.0f, 100.0f);
    s.projection = projection;
    // The last argument is the render target's height, as the viewport case below checks through
    // targetHeight.
    const PipelineParts p = BuildPipelineParts(s, FVF_MESH_VERTEX, 32);
    const D3DXVECTOR4 nearPoint = Through(p.transform.modelView, p.transform.projection, {0, 0, 10});
    const D3DXVECTOR4 farPoint = Through(p.transform.modelView, p.transform.projection, {0, 0, 100});
    // GL clips depth to -1..1 after the divide by w, where D3D uses 0..1, so the near plane must
    // land on -1.
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-5f);
    // The eye space the fixed-function pipeline lights and fogs in looks down -z.
    D3DXVECTOR4 eye;
    // A point 30 units ahead along D3D's left-handed +z must come out at -30, so the z flip lives
    // in modelView and not only in the projection.
    const D3DXVECTOR3 ahead(0, 0, 30);
    const D3DXMATRIX modelView(p.transform.modelView);
    D3DXVec3Transform(&eye, &ahead, &modelView);
    EXPECT_FLOAT_EQ(eye.z, -30.0f);
}

TEST(PipelineParts, ScreenSpaceVerticesAreNeverLitOrFogged)
{
    DeviceState s = State();
    // Fog stays off without a fog mode (see "fog needs a fog mode" below), so a vertex mode is set
    // as well.
    s.renderStates[D3DRS_FOGENABLE] = 1;
    s.renderStates[D3DRS_FOGVERTEXMODE] = D3DFOG_LINEAR;
    const PipelineParts mesh = BuildPipelineParts(s, FVF_MESH_VERTEX, 32);
    const PipelineParts screen = BuildPipelineParts(s, FVF_SCREEN_VERTEX, 32);
    EXPECT_EQ(mesh.lighting.enable, 1u);
    EXPECT_EQ(mesh.fog.enable, 1u);
    EXPECT_EQ(screen.lighting.enable, 0u);
    EXPECT_EQ(screen.fog.enable, 0u);
    // Pre-transformed vertices are marked as screen space instead of being passed through the
    // matrices.
    EXPECT_EQ(screen.transform.screenSpace, 1u);
}

TEST(PipelineParts, StateChoicesMapAsTheGameExpects)
{
    // set changes a fresh state, check inspects what BuildPipelineParts made of it, and name
    // labels a failure.
    struct Case {
        const char* name;
        void (*set)(DeviceState&);
        DWORD fvf;
        bool (*check)(const PipelineParts&);
    };
    const Case cases[] = {
        {"w-buffer is drawn as z", [](DeviceState& s) { s.renderStates[D3DRS_ZENABLE] = D3DZB_USEW; }, FVF_MESH_VERTEX,
         [](const PipelineParts& p) { return p.depth.test == 1; }},
        {"z off", [](DeviceState& s) { s.renderStates[D3DRS_ZENABLE] = D3DZB_FALSE; }, FVF_MESH_VERTEX,
         [](const PipelineParts& p) { return p.depth.test == 0; }},
        {"fog needs a fog mode", [](DeviceState& s) { s.renderStates[D3DRS_FOGENABLE] = 1; }, FVF_MESH_VERTEX,
         [](const PipelineParts& p) { return p.fog.enable == 0; }},
        {"table fog wins over vertex fog",
         [](DeviceState& s) {
             s.renderStates[D3DRS_FOGENABLE] = 1;
             s.renderStates[D3DRS_FOGVERTEXMODE] = D3DFOG_LINEAR;
             s.renderStates[D3DRS_FOGTABLEMODE] = D3DFOG_EXP;
         },
         FVF_MESH_VERTEX, [](const PipelineParts& p) { return p.fog.mode == D3DFOG_EXP; }},
        {"vertex colour feeds the diffuse material", [](DeviceState&) {}, FVF_MESH_VERTEX,
         [](const PipelineParts& p) { return p.lighting.colourMaterial == COLOUR_MATERIAL_DIFFUSE; }},
        {"no vertex colour, material only", [](DeviceState&) {}, D3DFVF_XYZ | D3DFVF_NORMAL,
         [](const PipelineParts& p) { return p.lighting.colourMaterial == COLOUR_MATERIAL_NONE; }},
        {"specular off blacks the material's specular",
         [](DeviceState& s) {
             // Specular lighting is off in the default state, so even a white specular material
             // must reach the pipeline as black.
             s.material.Specular = D3DCOLORVALUE{1, 1, 1, 1};
         },
         FVF_MESH_VERTEX, [](const PipelineParts& p) { return p.material.material.Specular.r == 0.0f; }},
        {"stages up to the first disabled one",
         [](DeviceState& s) { s.stageStates[1][D3DTSS_COLOROP] = D3DTOP_MODULATE; }, FVF_MESH_VERTEX,
         [](const PipelineParts& p) { return p.combiners.activeStages == 2; }},
        {"disabled stage 0 leaves no stage", [](DeviceState& s) { s.stageStates[0][D3DTSS_COLOROP] = D3DTOP_DISABLE; },
         FVF_MESH_VERTEX, [](const PipelineParts& p) { return p.combiners.activeStages == 0; }},
        {"viewport counted from the top", [](DeviceState& s) { s.viewport = D3DVIEWPORT8{4, 6, 10, 20, 0, 1}; },
         FVF_MESH_VERTEX,
         [](const PipelineParts& p) { return p.transform.targetHeight == 32 && p.transform.viewport.Y == 6; }},
    };
    // A fresh state for each case keeps one case's change from leaking into the next.
    for (const Case& c : cases) {
        DeviceState s = State();
        c.set(s);
        EXPECT_TRUE(c.check(BuildPipelineParts(s, c.fvf, 32))) << c.name;
    }
}

namespace {

// Where GL puts a clip-space point in a 64x32 window: x from the left, y
// from the top, in pixels with GL's centres at i + 0.5.
std::pair<float, float> WindowPosition(const float clip[4])
{
    // NDC x in -1..1 spreads over 0..64 pixels; y is flipped because GL's +y points up while rows
    // count from the top. For example, clip (0, 0, w = 1) gives (32, 16).
    return {(clip[0] / clip[3] + 1) * 32, (1 - clip[1] / clip[3]) * 16};
}

} // namespace

TEST(ScreenToClip, PixelCoordinatesLandJustBeforePixelCentres)
{
    const D3DVIEWPORT8 viewport{0, 0, 64, 32, 0, 1};
    struct Case {
        float x, y, z, rhw;
    };
    // A corner, an interior pixel and the far corner; the last uses rhw 0.5 so that w must come
    // out as 2.
    const Case cases[] = {{0, 0, 0.5f, 1}, {1, 5, 0, 1}, {63, 31, 1, 0.5f}};
    for (const Case& c : cases) {
        float clip[4];
        ScreenToClip(viewport, c.x, c.y, c.z, c.rhw, clip);
        // w is the reciprocal of rhw, so the divide by w gives back the screen position while
        // perspective interpolation still works.
        EXPECT_FLOAT_EQ(clip[3], 1 / c.rhw);
        const auto [x, y] = WindowPosition(clip);
        // A hair before the centre, so that edges through centres take
        // the pixels on their right and below.
        EXPECT_LT(x, c.x + 0.5f);
        // The window position must fall in the thin band from 0.49 to 0.5 past the integer
        // coordinate.
        EXPECT_GT(x, c.x + 0.49f);
        EXPECT_LT(y, c.y + 0.5f);
        EXPECT_GT(y, c.y + 0.49f);
        // Screen z of 0..1 maps to NDC -1..1: z 0 gives -1, z 0.5 gives 0 and z 1 gives 1.
        EXPECT_NEAR(clip[2] / clip[3], 2 * c.z - 1, 1e-6f);
    }
}

TEST(PipelineParts, ThreeDimensionalPointsGetTheSameShift)
{
    // The centre of the view lands half a pixel right of and below the
    // window's middle, on pixel (32, 16)'s centre in a 64x32 window.
    DeviceState s = DefaultDeviceState(64, 32, true);
    const PipelineParts p = BuildPipelineParts(s, FVF_MESH_VERTEX, 32);
    // The point lies on the view axis, so without the shift it would land exactly on the window's
    // middle at (32, 16).
    const D3DXVECTOR4 clip = Through(p.transform.modelView, p.transform.projection, {0, 0, 0.5f});
    const float position[4] = {clip.x, clip.y, clip.z, clip.w};
    const auto [x, y] = WindowPosition(position);
    EXPECT_NEAR(x, 32.5f, 0.01f);
    EXPECT_NEAR(y, 16.5f, 0.01f);
}

TEST(AlphaReference, ComparesLikeBytes)
{
    struct Case {
        DWORD func, ref;
        int lowestPassing; // alpha byte, -1 for none, 256 for all above
        bool (*compare)(float, float);
    };
    auto geq = [](float a, float r) { return a >= r; };
    auto gt = [](float a, float r) { return a > r; };
    auto lt = [](float a, float r) { return a < r; };
    const Case cases[] = {
        {D3DCMP_GREATEREQUAL, 128, 128, geq}, {D3DCMP_GREATEREQUAL, 1, 1, geq}, {D3DCMP_GREATEREQUAL, 8, 8, geq},
        {D3DCMP_GREATEREQUAL, 0, 0, geq},     {D3DCMP_GREATER, 128, 129, gt},
    };
    for (const Case& c : cases) {
        // The reference is a float, so comparing alpha / 255 against it with the same operator
        // must pass exactly the byte alphas that a byte comparison would.
        const float ref = AlphaReference(c.func, c.ref);
        // Every byte alpha from 0 to 255 is tried. With GREATER and 128, alpha 128 must fail and
        // 129 must pass.
        for (int alpha = 0; alpha < 256; ++alpha)
            EXPECT_EQ(c.compare(float(alpha) / 255.0f, ref), alpha >= c.lowestPassing)
                << "ref " << c.ref << " alpha " << alpha;
    }
    // For LESS the cut runs the other way: 127 passes and 128 fails.
    const float below = AlphaReference(D3DCMP_LESS, 128);
    EXPECT_TRUE(lt(127.0f / 255, below));
    EXPECT_FALSE(lt(128.0f / 255, below));
}
