// Fixed-function details of the GL backend probed pixel by pixel: alpha
// test against every reference, specular after the texture, flat shading,
// fill modes, colour write masks, border colours and a back buffer without
// alpha.
#include "GlSceneSupport.h"

#include <ostream>
#include <string>

namespace {

// Each test in this fixture starts with a device already opened in a window; false selects the
// windowed path, as the Windowed/FullScreen naming of GlBackBufferAlphaTest below shows.
class GlFixedFunctionTest : public GlDeviceTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs before Open, so whatever it prepares is in place when the device is
        // created.
        GlDeviceTest::SetUp();
        Open(false);
    }
};

// Builds the four corners with ScreenQuad and draws them as a two-triangle strip. A failed draw is
// recorded without stopping the test, so the pixel checks still run. Callers must have begun a
// scene.
void DrawQuad(IDirect3DDevice8* device, float left, float top, float right, float bottom, DWORD colour)
{
    ScreenVertex quad[4];
    ScreenQuad(quad, left, top, right, bottom, colour);
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
}

// Pairs a D3D compare function with a byte-level predicate; passes(alpha, ref) is the answer each
// rendered texel is checked against.
struct AlphaFunction {
    const char* name;
    D3DCMPFUNC func;
    bool (*passes)(int alpha, int ref);
};

// One entry per D3DCMPFUNC. The names become the test name suffixes through the instantiation's
// name generator, so they must stay valid identifiers.
const AlphaFunction alphaFunctions[] = {
    {"Never", D3DCMP_NEVER, [](int, int) { return false; }},
    {"Less", D3DCMP_LESS, [](int a, int r) { return a < r; }},
    {"Equal", D3DCMP_EQUAL, [](int a, int r) { return a == r; }},
    {"LessEqual", D3DCMP_LESSEQUAL, [](int a, int r) { return a <= r; }},
    {"Greater", D3DCMP_GREATER, [](int a, int r) { return a > r; }},
    {"NotEqual", D3DCMP_NOTEQUAL, [](int a, int r) { return a != r; }},
    {"GreaterEqual", D3DCMP_GREATEREQUAL, [](int a, int r) { return a >= r; }},
    {"Always", D3DCMP_ALWAYS, [](int, int) { return true; }},
};

// Lets googletest print a parameter by its name in failure messages instead of as raw bytes.
void PrintTo(const AlphaFunction& f, std::ostream* out) { *out << f.name; }

class GlAlphaTestSweep : public GlFixedFunctionTest, public testing::WithParamInterface<AlphaFunction> {};

} // namespace

// Every alpha byte against every reference byte: a 16x16 texture holds
// alphas 0..255 and each 16x16 tile of the frame is drawn with its own
// reference, sixteen references a frame.
TEST_P(GlAlphaTestSweep, PassesExactlyTheAlphasTheByteComparisonPasses)
{
    // Texel index equals its alpha, so in the 16x16 texture alpha a sits at column a % 16 and row
    // a / 16; for example, alpha 37 is at column 5, row 2. RGB is white, so a drawn pixel reads
    // exactly 0xFFFFFF.
    std::vector<DWORD> texels(256);
    for (DWORD alpha = 0; alpha < 256; ++alpha)
        texels[alpha] = alpha << 24 | 0xFFFFFF;
    Held<IDirect3DTexture8> texture;
    texture.object = MakeTexture(device, 16, 16, texels);
    const AlphaFunction& f = GetParam();
    // Counts every mismatch, but only the first five are reported, which keeps a broken function
    // from producing 65536 failures.
    int wrong = 0;
    // first takes the values 0, 16, ..., 240, giving sixteen frames; tile t of a frame uses
    // reference first + t, so all 256 references are covered.
    for (int first = 0; first < 256; first += 16) {
        // The clear is black, so a pixel rejected by the test reads 0 in RGB, never white.
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetPictureStates(device);
        // Point filtering makes each screen pixel of a 16-pixel tile take exactly one texel, with
        // no blend of neighbouring alphas.
        SetPointFiltering(device);
        device->SetTexture(0, texture);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        device->SetRenderState(D3DRS_ALPHAFUNC, f.func);
        // Sixteen 16x16 tiles in a 4x4 grid fill a 64x64 frame; tile 6, for example, has left 32
        // and top 16. ALPHAREF changes between draws inside one scene.
        for (int tile = 0; tile < 16; ++tile) {
            device->SetRenderState(D3DRS_ALPHAREF, DWORD(first + tile));
            const float left = float(16 * (tile % 4)), top = float(16 * (tile / 4));
            DrawQuad(device, left, top, left + 16, top + 16, 0xFFFFFFFF);
        }
        device->SetTexture(0, nullptr);
        device->EndScene();
        const std::vector<DWORD> frame = Frame();
        for (int tile = 0; tile < 16; ++tile)
            for (int alpha = 0; alpha < 256; ++alpha) {
                // Mirrors the texel layout inside the tile. Tile 5 with alpha 37 gives x = 16 + 5
                // = 21 and y = 16 + 2 = 18.
                const UINT x = UINT(16 * (tile % 4) + alpha % 16), y = UINT(16 * (tile / 4) + alpha / 16);
                const bool drawn = (Pixel(frame, x, y) & 0xFFFFFF) == 0xFFFFFF;
                const int ref = first + tile;
                // wrong is only incremented on a mismatch, and the && short-circuit stops
                // reporting after the fifth.
                if (drawn != f.passes(alpha, ref) && ++wrong <= 5)
                    ADD_FAILURE() << "reference " << ref << " alpha " << alpha << (drawn ? " drawn" : " not drawn");
            }
    }
    EXPECT_EQ(wrong, 0);
}

// Produces one test per table entry, named after the function, for example
// Functions/GlAlphaTestSweep.PassesExactlyTheAlphasTheByteComparisonPasses/Less.
INSTANTIATE_TEST_SUITE_P(Functions, GlAlphaTestSweep, testing::ValuesIn(alphaFunctions),
                         [](const testing::TestParamInfo<AlphaFunction>& info) {
                             return std::string(info.param.name);
                         });

// A lit square under a black texture: the specular highlight is added after
// the texture stage, so it shows; the diffuse light is modulated away.
TEST_F(GlFixedFunctionTest, SpecularIsAddedAfterTheTexture)
{
    Held<IDirect3DTexture8> black;
    // A 1x1 opaque black texel: modulating by it zeroes whatever the lighting gave the diffuse
    // colour.
    black.object = MakeTexture(device, 1, 1, {0xFF000000});
    // The eye is at z = -5 looking at the origin, where the square lies in the z = 0 plane.
    SetCamera(device, {0, 0, -5}, {0, 0, 0}, 1.0f);
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = D3DCOLORVALUE{1, 1, 1, 0};
    light.Specular = D3DCOLORVALUE{1, 1, 1, 0};
    light.Direction = D3DVECTOR{0, 0, 1}; // from the eye onto the square
    device->SetLight(0, &light);
    device->LightEnable(0, 1);
    D3DMATERIAL8 material{};
    material.Diffuse = D3DCOLORVALUE{1, 1, 1, 1};
    material.Specular = D3DCOLORVALUE{1, 1, 1, 1};
    // Specular and diffuse are both white, so only the texture and SPECULARENABLE decide the
    // centre colour.
    material.Power = 4;
    device->SetMaterial(&material);
    // Every normal is (0,0,-1), pointing back at the eye, so the light falls on the square
    // head-on.
    const MeshVertex tl{-2, 2, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0}, tr{2, 2, 0, 0, 0, -1, 0xFFFFFFFF, 1, 0};
    const MeshVertex bl{-2, -2, 0, 0, 0, -1, 0xFFFFFFFF, 0, 1}, br{2, -2, 0, 0, 0, -1, 0xFFFFFFFF, 1, 1};
    const MeshVertex square[6] = {tl, tr, bl, bl, tr, br};
    // The same scene is drawn twice and only SPECULARENABLE changes: first on, then off.
    for (DWORD specular : {1u, 0u}) {
        SCOPED_TRACE(specular);
        // The clear is blue, so a black centre with specular off proves the square was drawn and
        // darkened, not left undrawn.
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF0000FF, 1.0f, 0);
        device->BeginScene();
        // Culling is off, so the winding of the two triangles cannot hide the square.
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        // Ambient zero leaves nothing but the diffuse term, which the black texel removes, and the
        // specular term.
        device->SetRenderState(D3DRS_AMBIENT, 0);
        device->SetRenderState(D3DRS_SPECULARENABLE, specular);
        device->SetVertexShader(FVF_MESH_VERTEX);
        device->SetTexture(0, black);
        EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, square, sizeof(MeshVertex)), D3D_OK);
        device->SetTexture(0, nullptr);
        device->EndScene();
        const DWORD centre = Pixel(Frame(), 32, 32);
        if (specular)
            EXPECT_GT(Channel(centre, 1), 200) << std::hex << centre;
        else
            EXPECT_TRUE(ColourNear(centre, 0xFF000000, 0));
    }
}

// Flat shading colours a triangle with its first vertex's colour.
TEST_F(GlFixedFunctionTest, FlatShadingTakesTheFirstVertex)
{
    // The three corners are red, green and blue, with red first; the triangle covers the
    // upper-left half of the frame.
    const ScreenVertex triangle[3] = {{4, 4, 0.1f, 1, 0xFFFF0000, 0, 0},
                                      {60, 4, 0.1f, 1, 0xFF00FF00, 0, 0},
                                      {4, 60, 0.1f, 1, 0xFF0000FF, 0, 0}};
    for (DWORD shade : {DWORD(D3DSHADE_FLAT), DWORD(D3DSHADE_GOURAUD)}) {
        SCOPED_TRACE(shade);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetPictureStates(device);
        device->SetRenderState(D3DRS_SHADEMODE, shade);
        EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle, sizeof(ScreenVertex)), D3D_OK);
        device->EndScene();
        const std::vector<DWORD> frame = Frame();
        const bool flat = shade == D3DSHADE_FLAT;
        // Next to the first vertex, red holds under both modes; the tolerance of 24 allows for
        // Gouraud mixing in a little green and blue.
        EXPECT_TRUE(ColourNear(Pixel(frame, 6, 6), 0xFFFF0000, 24));
        // Near the second and third vertices, exact red shows only under flat shading; Gouraud
        // shading moves those pixels towards green or blue.
        EXPECT_EQ(ColourNear(Pixel(frame, 52, 6), 0xFFFF0000, 0), flat);
        EXPECT_EQ(ColourNear(Pixel(frame, 6, 52), 0xFFFF0000, 0), flat);
    }
}

// Points and wireframe leave the inside of a square undrawn (away from its
// diagonal, an edge of both triangles) and draw at its corners; solid fills it.
TEST_F(GlFixedFunctionTest, FillModesDrawPointsEdgesOrFaces)
{
    // inside means pixel (20,20) is lit; edgeMiddle means something is drawn within one pixel of
    // (8,32), the middle of the left edge.
    struct Case {
        D3DFILLMODE fill;
        bool inside, edgeMiddle;
    };
    const Case cases[] = {{D3DFILL_POINT, false, false}, {D3DFILL_WIREFRAME, false, true}, {D3DFILL_SOLID, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetPictureStates(device);
        device->SetRenderState(D3DRS_FILLMODE, c.fill);
        DrawQuad(device, 8, 8, 56, 56, 0xFFFFFFFF);
        device->EndScene();
        const std::vector<DWORD> frame = Frame();
        // Looks at the 3x3 block around a point, so a point or line landing half a pixel either
        // way still counts as drawn.
        auto drawnNear = [&](UINT x, UINT y) {
            for (UINT dy = y - 1; dy <= y + 1; ++dy)
                for (UINT dx = x - 1; dx <= x + 1; ++dx)
                    if ((Pixel(frame, dx, dy) & 0xFFFFFF) != 0)
                        return true;
            return false;
        };
        EXPECT_EQ((Pixel(frame, 20, 20) & 0xFFFFFF) != 0, c.inside);
        // A corner is a vertex, so it is drawn under every fill mode.
        EXPECT_TRUE(drawnNear(8, 8)); // a corner
        EXPECT_EQ(drawnNear(8, 32), c.edgeMiddle);
    }
}

// Draws write only the enabled channels; clears write all of them.
TEST_F(GlFixedFunctionTest, ColourWriteMaskLimitsDrawsButNotClears)
{
    // The draw is white and the mask allows only red, so the pixel must come out exactly red over
    // the black clear.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    device->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_RED);
    DrawQuad(device, 0, 0, 32, 64, 0xFFFFFFFF);
    device->EndScene();
    EXPECT_TRUE(ColourNear(Pixel(Frame(), 16, 32), 0xFFFF0000, 0));

    // The mask still allows only red, yet the green clear must land in full.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    std::vector<DWORD> frame = Frame();
    EXPECT_TRUE(ColourNear(Pixel(frame, 16, 32), 0xFF00FF00, 0));
    device->BeginScene();
    DrawQuad(device, 0, 0, 32, 64, 0xFFFFFFFF);
    device->EndScene();
    // The white draw adds red and leaves the cleared green, which gives yellow.
    EXPECT_TRUE(ColourNear(Pixel(Frame(), 16, 32), 0xFFFFFF00, 0));
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    // The mask holds across a present.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    // No mask is set again after the present, so a red result proves the state survived it.
    device->BeginScene();
    DrawQuad(device, 0, 0, 32, 64, 0xFFFFFFFF);
    device->EndScene();
    EXPECT_TRUE(ColourNear(Pixel(Frame(), 16, 32), 0xFFFF0000, 0));
}

// Texture coordinates outside 0..1 with border addressing read the border
// colour of the stage.
TEST_F(GlFixedFunctionTest, BorderAddressingReadsTheBorderColour)
{
    Held<IDirect3DTexture8> white;
    // A 2x2 white texture; any pixel that is not white must have come from the border colour.
    white.object = MakeTexture(device, 2, 2, std::vector<DWORD>(4, 0xFFFFFFFF));
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    SetPointFiltering(device);
    device->SetTexture(0, white);
    device->SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_BORDER);
    device->SetTextureStageState(0, D3DTSS_ADDRESSV, D3DTADDRESS_BORDER);
    device->SetTextureStageState(0, D3DTSS_BORDERCOLOR, 0xFF0000FF);
    ScreenVertex quad[4];
    ScreenQuad(quad, 0, 0, 64, 64, 0xFFFFFFFF);
    // Maps u and v from 0..1 to -1..2 (u' = 3u - 1). Only the middle third of the quad, roughly
    // pixels 21 to 43, samples inside the texture. Pixel 4 gets u about -0.79 and pixel 60 gets v
    // about 1.84, both outside and so blue.
    for (ScreenVertex& v : quad) {
        v.u = v.u * 3 - 1;
        v.v = v.v * 3 - 1;
    }
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
    device->SetTexture(0, nullptr);
    device->EndScene();
    const std::vector<DWORD> frame = Frame();
    EXPECT_TRUE(ColourNear(Pixel(frame, 32, 32), 0xFFFFFFFF, 0));
    EXPECT_TRUE(ColourNear(Pixel(frame, 4, 32), 0xFF0000FF, 0));
    EXPECT_TRUE(ColourNear(Pixel(frame, 32, 60), 0xFF0000FF, 0));
}

namespace {

// The bool parameter chooses the full-screen path when true.
class GlBackBufferAlphaTest : public GlDeviceTest, public testing::WithParamInterface<bool> {};

} // namespace

// An X8R8G8B8 back buffer keeps no alpha: whatever a clear or a draw gave
// it, destination alpha blends as 1 and reads back as 255, in a window and
// in full screen alike.
TEST_P(GlBackBufferAlphaTest, DestinationAlphaIsOne)
{
    Open(GetParam());
    ASSERT_NE(device, nullptr);
    // The clear has alpha 0 and grey 0x40, so any destination alpha of 1 must come from the
    // format, not from the clear.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0x00404040, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    // Source alpha comes from the vertex colour, 0x80 (about 0.502).
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    struct Region {
        DWORD source, dest;
        DWORD expected;
    };
    // BOTHSRCALPHA uses source alpha for the source and 1 minus it for the destination, overriding
    // ZERO: 255 * 0.502 + 64 * 0.498 ≈ 160 = 0xA0.
    const Region regions[] = {
        {D3DBLEND_DESTALPHA, D3DBLEND_ZERO, 0xFFFFFFFF},    // white x 1
        {D3DBLEND_INVDESTALPHA, D3DBLEND_ONE, 0xFF404040},  // white x 0 + what was there
        {D3DBLEND_BOTHSRCALPHA, D3DBLEND_ZERO, 0xFFA0A0A0}, // half white over grey
        {D3DBLEND_SRCALPHASAT, D3DBLEND_ONE, 0xFF404040},   // min(source alpha, 1 - 1) = 0
    };
    // Four 16-pixel strips at x = 0, 16, 32 and 48, each drawn with its own blend factors.
    for (std::size_t i = 0; i < std::size(regions); ++i) {
        device->SetRenderState(D3DRS_SRCBLEND, regions[i].source);
        device->SetRenderState(D3DRS_DESTBLEND, regions[i].dest);
        const float left = float(16 * i);
        DrawQuad(device, left, 0, left + 16, 64, 0x80FFFFFF);
    }
    device->EndScene();
    const std::vector<DWORD> frame = Frame();
    for (std::size_t i = 0; i < std::size(regions); ++i) {
        SCOPED_TRACE(i);
        // Samples the middle of each strip, at x = 16i + 8.
        const DWORD pixel = Pixel(frame, UINT(16 * i + 8), 32);
        EXPECT_TRUE(ColourNear(pixel, regions[i].expected, 2));
        // Alpha reads back as 255 even though the clear wrote 0 and the draw wrote 0x80.
        EXPECT_EQ(pixel >> 24, 0xFFu);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, GlBackBufferAlphaTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FullScreen" : "Windowed");
                         });
