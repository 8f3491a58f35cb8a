// Pictures drawn by the GL backend, checked pixel by pixel where the
// expected colour can be worked out and against golden pictures as a whole.
#include "GlSceneSupport.h"
#include "TestPictures.h"

#include "platform/Window.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

namespace {

// Each test in this fixture starts with a windowed device already open.
class GlPictureTest : public GlDeviceTest {
protected:
    void SetUp() override
    {
        GlDeviceTest::SetUp();
        Open(false);
    }
};

} // namespace

TEST_F(GlPictureTest, ClearFillsTheWholeBackBuffer)
{
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF204060, 1.0f, 0), D3D_OK);
    const std::vector<DWORD> frame = Frame();
    // Nine samples: the corners, the edge middles and the centre of the frame. Only RGB is
    // compared.
    for (UINT y : {0u, 31u, 63u})
        for (UINT x : {0u, 31u, 63u})
            EXPECT_EQ(Pixel(frame, x, y) & 0xFFFFFF, 0x204060u) << x << "," << y;
}

namespace {

// A square of side 2 at depth z facing the camera, clockwise as seen from
// it (the front faces under the default culling); `mirror` reverses it.
void FacingSquare(MeshVertex out[6], float cx, float cy, float z, DWORD colour, bool mirror = false)
{
    // The normal faces the eye on the negative z side; the texture coordinates put (0,0) at the
    // top-left corner.
    const MeshVertex tl{cx - 1, cy + 1, z, 0, 0, -1, colour, 0, 0};
    const MeshVertex tr{cx + 1, cy + 1, z, 0, 0, -1, colour, 1, 0};
    const MeshVertex bl{cx - 1, cy - 1, z, 0, 0, -1, colour, 0, 1};
    const MeshVertex br{cx + 1, cy - 1, z, 0, 0, -1, colour, 1, 1};
    const MeshVertex clockwise[6] = {tl, tr, bl, bl, tr, br};
    // Mirroring reads the vertices backwards, giving (br, tr, bl) and (bl, tr, tl), which flips
    // the winding of both triangles.
    for (int i = 0; i < 6; ++i)
        out[i] = clockwise[mirror ? 5 - i : i];
}

// White with a black 2x2 corner at the texture's top left.
std::vector<DWORD> CornerTexels()
{
    // 8x8 texels, stored row by row, so indices 0, 1, 8 and 9 are the first two texels of the
    // first two rows.
    std::vector<DWORD> texels(64, 0xFFFFFFFF);
    for (UINT i : {0u, 1u, 8u, 9u})
        texels[i] = 0xFF000000;
    return texels;
}

} // namespace

TEST_F(GlPictureTest, LitFoggedTexturedMeshThroughALeftHandedCamera)
{
    Held<IDirect3DTexture8> texture;
    texture.object = MakeTexture(device, 8, 8, CornerTexels());
    Held<IDirect3DVertexBuffer8> vertices;
    // Twelve vertices: two squares of two triangles each.
    ASSERT_EQ(device->CreateVertexBuffer(12 * sizeof(MeshVertex), D3DUSAGE_WRITEONLY, FVF_MESH_VERTEX, D3DPOOL_MANAGED,
                                         &vertices),
              D3D_OK);
    BYTE* data = nullptr;
    ASSERT_EQ(vertices->Lock(0, 0, &data, 0), D3D_OK);
    auto* mesh = reinterpret_cast<MeshVertex*>(data);
    FacingSquare(mesh, -0.5f, 0.5f, 0, 0xFF808080);     // eye depth 5
    FacingSquare(mesh + 6, 1.5f, -1.5f, 3, 0xFF808080); // eye depth 8
    vertices->Unlock();
    Held<IDirect3DIndexBuffer8> indices;
    // 12 * 2 bytes holds twelve 16-bit indices.
    ASSERT_EQ(device->CreateIndexBuffer(12 * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices), D3D_OK);
    indices->Lock(0, 0, &data, 0);
    // Identity indices, so the indexed draw walks the vertices in the order FacingSquare wrote
    // them.
    for (std::uint16_t i = 0; i < 12; ++i)
        reinterpret_cast<std::uint16_t*>(data)[i] = i;
    indices->Unlock();

    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    SetCamera(device, {0, 0, -5}, {0, 0, 0}, 1.0f);
    SetSceneLight(device);
    D3DMATERIAL8 material{};
    material.Diffuse = D3DCOLORVALUE{1, 1, 1, 1};
    material.Ambient = D3DCOLORVALUE{0.2f, 0.2f, 0.2f, 1};
    material.Power = 128;
    device->SetMaterial(&material);
    const float fogStart = 4, fogEnd = 10;
    device->SetRenderState(D3DRS_FOGCOLOR, 0x000000FF);
    // FOGSTART and FOGEND take a float's bit pattern in the DWORD state, hence bit_cast rather
    // than a conversion.
    device->SetRenderState(D3DRS_FOGSTART, std::bit_cast<DWORD>(fogStart));
    device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(fogEnd));
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGENABLE, 1);
    // CCW culling drops counter-clockwise faces; both squares are clockwise and stay.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    SetPointFiltering(device);
    device->SetTexture(0, texture);
    device->SetVertexShader(FVF_MESH_VERTEX);
    device->SetStreamSource(0, vertices, sizeof(MeshVertex));
    device->SetIndices(indices, 0);
    // Minimum index 0, twelve vertices, start index 0, four triangles.
    ASSERT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 12, 0, 4), D3D_OK);
    device->EndScene();
    const std::vector<DWORD> frame = Frame();

    // Lit: 0.2 * (0.667 + 0.5) ambient + 0.502 * cos 45 * 0.996 diffuse
    // = 0.587; fogged by (10 - depth) / 6 towards blue.
    const double lit = 0.2 * (170.0 / 255 + 0.5) + (128.0 / 255) * std::sqrt(0.5) * (255.0 / 256);
    // f = (10 - depth) / 6. At depth 5, f = 0.833 and lit = 0.587, so grey = 255 * 0.489 ≈ 125 and
    // blue = 255 * (0.489 + 0.167) ≈ 167. At depth 8, f = 0.333, giving grey 50 and blue 220.
    const auto fogged = [&](double depth) {
        const double f = (fogEnd - depth) / (fogEnd - fogStart);
        const DWORD grey = DWORD(std::lround(255 * f * lit));
        return 0xFF000000 | grey << 16 | grey << 8 | DWORD(std::lround(255 * (f * lit + 1 - f)));
    };
    // The near square spans about x 10..36, y 10..36; the far one is right and lower.
    EXPECT_TRUE(ColourNear(Pixel(frame, 26, 26), fogged(5), 4));
    EXPECT_TRUE(ColourNear(Pixel(frame, 45, 44), fogged(8), 4));
    // The texture's top-left corner is the square's top-left corner.
    EXPECT_TRUE(ColourNear(Pixel(frame, 14, 14), DWORD(std::lround(255 * (1 - 5.0 / 6))), 4));
    EXPECT_EQ(Pixel(frame, 2, 60) & 0xFFFFFF, 0u); // cleared, not fogged
    EXPECT_TRUE(MatchesGolden(frame, width, height, "lit_fogged_mesh"));
}

// Records which of the two squares, one clockwise and one mirrored, each cull mode leaves visible.
struct CullCase {
    const char* name;
    DWORD mode;
    bool clockwiseShown, counterClockwiseShown;
};

TEST_F(GlPictureTest, CullModesKeepTheFacesTheGameExpects)
{
    const CullCase cases[] = {{"counter-clockwise (default)", D3DCULL_CCW, true, false},
                              {"clockwise", D3DCULL_CW, false, true},
                              {"none", D3DCULL_NONE, true, true}};
    MeshVertex squares[12];
    // The left square keeps FacingSquare's clockwise order; the right square is mirrored to
    // counter-clockwise.
    FacingSquare(squares, -1.2f, 0, 0, 0xFFFFFFFF);
    FacingSquare(squares + 6, 1.2f, 0, 0, 0xFFFFFFFF, true);
    for (const CullCase& c : cases) {
        SCOPED_TRACE(c.name);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetCamera(device, {0, 0, -5}, {0, 0, 0}, 1.0f);
        // Lighting is off, so the white vertex colour reaches the pixel unchanged and can be
        // compared exactly.
        device->SetRenderState(D3DRS_LIGHTING, 0);
        device->SetRenderState(D3DRS_CULLMODE, c.mode);
        device->SetVertexShader(FVF_MESH_VERTEX);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 4, squares, sizeof(MeshVertex)), D3D_OK);
        device->EndScene();
        const std::vector<DWORD> frame = Frame();
        // Pixel (18,32) lies in the left square and pixel (46,32) in the right one.
        EXPECT_EQ((Pixel(frame, 18, 32) & 0xFFFFFF) == 0xFFFFFF, c.clockwiseShown);
        EXPECT_EQ((Pixel(frame, 46, 32) & 0xFFFFFF) == 0xFFFFFF, c.counterClockwiseShown);
    }
}

TEST_F(GlPictureTest, ScreenQuadsLandOnExactPixels)
{
    struct Rect {
        float left, top, right, bottom;
    };
    // The whole frame, a 16x16 square, and a single pixel.
    const Rect rects[] = {{0, 0, 64, 64}, {8, 8, 24, 24}, {5, 40, 6, 41}};
    for (const Rect& r : rects) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetPictureStates(device);
        ScreenVertex quad[4];
        ScreenQuad(quad, r.left, r.top, r.right, r.bottom, 0xFFFF0000);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
        device->EndScene();
        const std::vector<DWORD> frame = Frame();
        for (UINT y = 0; y < height; ++y)
            for (UINT x = 0; x < width; ++x) {
                // The rule is half-open: left and top are included, right and bottom are not, so
                // {5,40,6,41} covers exactly pixel (5,40).
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                // ASSERT stops at the first wrong pixel instead of reporting up to 4096 failures.
                ASSERT_EQ(Pixel(frame, x, y) & 0xFFFFFF, inside ? 0xFF0000u : 0u)
                    << "pixel " << x << "," << y << " of " << r.left << "," << r.top << "-" << r.right << ","
                    << r.bottom;
            }
    }
}

namespace {

// Alphas 0, 127, 128 and 255 across a green-tinted white strip over grey,
// blended and alpha-tested at 128.
void DrawAlphaStrip(IDirect3DDevice8* device)
{
    Held<IDirect3DTexture8> texture;
    // Four white texels with alphas 0, 127, 128 and 255; across the 64-pixel quad each one covers
    // a 16-pixel column.
    texture.object = MakeTexture(device, 4, 1, {0x00FFFFFF, 0x7FFFFFFF, 0x80FFFFFF, 0xFFFFFFFF});
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF202020, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    SetPointFiltering(device);
    SetAlphaBlending(device);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    // GREATEREQUAL at 128 sits right on the boundary: 127 is rejected and 128 is kept.
    device->SetRenderState(D3DRS_ALPHAREF, 128);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetTexture(0, texture);
    ScreenVertex quad[4];
    ScreenQuad(quad, 0, 16, 64, 48, 0xFF00FF00);
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
    device->SetTexture(0, nullptr);
    device->EndScene();
}

} // namespace

TEST_F(GlPictureTest, ScreenQuadWithBlendingAndAlphaTest)
{
    DrawAlphaStrip(device);
    const std::vector<DWORD> frame = Frame();
    EXPECT_TRUE(ColourNear(Pixel(frame, 8, 32), 0xFF202020, 0));  // alpha 0: failed the test
    EXPECT_TRUE(ColourNear(Pixel(frame, 24, 32), 0xFF202020, 0)); // alpha 127: failed the test
    // Alpha 128 / 255 ≈ 0.502 gives green 255 * 0.502 + 32 * 0.498 ≈ 0x90, and red and blue 32 *
    // 0.498 ≈ 0x10.
    EXPECT_TRUE(ColourNear(Pixel(frame, 40, 32), 0xFF109010, 2)); // alpha 128: half green
    EXPECT_TRUE(ColourNear(Pixel(frame, 56, 32), 0xFF00FF00, 0)); // opaque
    EXPECT_TRUE(ColourNear(Pixel(frame, 40, 8), 0xFF202020, 0));  // outside the quad
    EXPECT_TRUE(MatchesGolden(frame, width, height, "screen_quads"));
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(GlDeviceTest, FullScreenDrawsTheSamePictureAtBackBufferSize)
{
    // This test uses the base fixture, so it opens the device itself on the full-screen path.
    Open(true);
    ASSERT_NE(device, nullptr);
    DrawAlphaStrip(device);
    // This is the same golden picture as the windowed test, so full screen must draw identically.
    EXPECT_TRUE(MatchesGolden(Frame(), width, height, "screen_quads"));
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    int w = 0, h = 0;
    GetBackBufferSize(window, &w, &h);
    EXPECT_EQ(w, int(width));
    EXPECT_TRUE(IsFullScreen(window));
}

TEST_F(GlDeviceTest, ResetChangesTheBackBufferAndTheWindowFollows)
{
    Open(false);
    ASSERT_NE(device, nullptr);
    // The device is reset to 32x16, and the window's back buffer size must follow.
    D3DPRESENT_PARAMETERS p = GameParameters(window, 32, 16, true);
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    int w = 0, h = 0;
    GetBackBufferSize(window, &w, &h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0), D3D_OK);
    std::vector<DWORD> pixels;
    UINT pw = 0, ph = 0;
    ASSERT_EQ(ReadBackBuffer(device, &pixels, &pw, &ph), D3D_OK);
    EXPECT_EQ(pw, 32u);
    EXPECT_EQ(ph, 16u);
    // Index 31 + 15 * 32 is the bottom-right pixel, so the clear covered the whole resized buffer.
    EXPECT_EQ(pixels[31 + 15 * 32] & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(GlDeviceTest, OneDeviceAtATimeOnAWindow)
{
    Open(false);
    ASSERT_NE(device, nullptr);
    D3DPRESENT_PARAMETERS p = GameParameters(window, width, height, true);
    IDirect3DDevice8* second = nullptr;
    // A second device on the same window is refused, and the output pointer stays null.
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &second),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(second, nullptr);
    device->Release();
    device = nullptr;
    // Once the first device is released, the window takes a new one.
    EXPECT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_HARDWARE_VERTEXPROCESSING, &p, &device), D3D_OK);
}

TEST_F(GlPictureTest, ModulateTwiceWithTheTextureFactorTintsLikeWater)
{
    Held<IDirect3DTexture8> grey;
    grey.object = MakeTexture(device, 4, 4, std::vector<DWORD>(16, 0xFF808080));
    struct Case {
        DWORD factor;
        DWORD expected; // over black
    };
    // Colour: texel * factor * 2, alpha: the factor's; then blended.
    const Case cases[] = {{0x80FF8040, 0xFF804020}, {0xFF408000, 0xFF408000}, {0x00FFFFFF, 0xFF000000}};
    MeshVertex square[6];
    FacingSquare(square, 0, 0, 0, 0xFFFFFFFF);
    for (const Case& c : cases) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        SetCamera(device, {0, 0, -3}, {0, 0, 0}, 1.0f);
        SetSceneLight(device);
        device->SetTexture(0, grey);
        SetAlphaBlending(device);
        device->SetRenderState(D3DRS_TEXTUREFACTOR, c.factor);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
        // A reference of 1 under GREATEREQUAL rejects only alpha 0.
        device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        device->SetRenderState(D3DRS_ALPHAREF, 1);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        device->SetVertexShader(FVF_MESH_VERTEX);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, square, sizeof(MeshVertex)), D3D_OK);
        device->EndScene();
        const std::vector<DWORD> frame = Frame();
        EXPECT_TRUE(ColourNear(Pixel(frame, 32, 32), c.expected, 3)) << std::hex << c.factor;
        // Only the first case is also compared with the golden picture.
        if (c.factor == cases[0].factor) {
            EXPECT_TRUE(MatchesGolden(frame, width, height, "water_tint"));
        }
    }
}

TEST_F(GlPictureTest, DdsA4R4G4B4LocksAsTwoByteTexelsAndDrawsWhatWasWritten)
{
    // 4x1: opaque red, half-transparent green, clear blue, opaque white.
    const Bytes texels = {0x00, 0xFF, 0xF0, 0x80, 0x0F, 0x00, 0xFF, 0xFF};
    const Bytes file = MakeDds(D3DFMT_A4R4G4B4, 4, 1, 1, {texels});
    Held<IDirect3DTexture8> texture;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, file.data(), UINT(file.size()), &texture), D3D_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    // Four texels at two bytes each give a pitch of 8 for the single row.
    ASSERT_EQ(locked.Pitch, 8);
    auto* bytes = static_cast<BYTE*>(locked.pBits);
    // The lock must hand back the file's bytes unchanged, with no conversion to another format.
    EXPECT_EQ(Bytes(bytes, bytes + 8), texels);
    // Writing through the lock must reach the drawn texture once it is unlocked.
    bytes[6] = 0x0F; // white becomes opaque blue
    bytes[7] = 0xF0;
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);

    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    SetPointFiltering(device);
    SetAlphaBlending(device);
    device->SetTexture(0, texture);
    ScreenVertex quad[4];
    ScreenQuad(quad, 0, 0, 64, 64, 0xFFFFFFFF);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
    device->EndScene();
    const std::vector<DWORD> frame = Frame();
    EXPECT_TRUE(ColourNear(Pixel(frame, 8, 32), 0xFFFF0000, 0));
    // Alpha 8/15 gives 255 * 8 / 15 = 136 = 0x88 over black.
    EXPECT_TRUE(ColourNear(Pixel(frame, 24, 32), 0xFF008800, 2)); // alpha 8/15 of green
    EXPECT_TRUE(ColourNear(Pixel(frame, 40, 32), 0xFF000000, 0));
    EXPECT_TRUE(ColourNear(Pixel(frame, 56, 32), 0xFF0000FF, 0));
    EXPECT_TRUE(MatchesGolden(frame, width, height, "dds_a4r4g4b4"));
}

TEST_F(GlPictureTest, PngWithAlphaAndJpegPictures)
{
    // PNG: 2x2 of opaque orange, half-clear cyan, clear, opaque purple.
    const std::vector<std::uint8_t> pngTexels = {255, 128, 0, 255, 0, 255, 255, 128, 9, 9, 9, 0, 128, 0, 128, 255};
    const Bytes png = EncodePng(pngTexels, 2, 2);
    // JPEG: a flat warm grey.
    std::vector<std::uint8_t> jpegTexels;
    for (int i = 0; i < 16 * 16; ++i)
        jpegTexels.insert(jpegTexels.end(), {200, 180, 150, 255});
    const Bytes jpeg = EncodeJpeg(jpegTexels, 16, 16);
    Held<IDirect3DTexture8> pngTexture, jpegTexture;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, png.data(), UINT(png.size()), &pngTexture), D3D_OK);
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device, jpeg.data(), UINT(jpeg.size()), &jpegTexture), D3D_OK);

    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000080, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    SetPointFiltering(device);
    SetAlphaBlending(device);
    ScreenVertex quad[4];
    device->SetTexture(0, pngTexture);
    ScreenQuad(quad, 0, 0, 32, 32, 0xFFFFFFFF);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
    device->SetTexture(0, jpegTexture);
    ScreenQuad(quad, 32, 32, 64, 64, 0xFFFFFFFF);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
    device->EndScene();
    const std::vector<DWORD> frame = Frame();
    EXPECT_TRUE(ColourNear(Pixel(frame, 8, 8), 0xFFFF8000, 0));
    // Alpha 128 gives green 255 * 0.502 ≈ 0x80 and blue 255 * 0.502 + 128 * 0.498 ≈ 0xC0.
    EXPECT_TRUE(ColourNear(Pixel(frame, 24, 8), 0xFF0080C0, 2)); // half cyan over navy
    EXPECT_TRUE(ColourNear(Pixel(frame, 8, 24), 0xFF000080, 0)); // clear
    EXPECT_TRUE(ColourNear(Pixel(frame, 24, 24), 0xFF800080, 0));
    // JPEG is lossy, hence the tolerance of 3 even on a flat colour.
    EXPECT_TRUE(ColourNear(Pixel(frame, 48, 48), 0xFFC8B496, 3)); // the JPEG, opaque
    EXPECT_TRUE(MatchesGolden(frame, width, height, "png_and_jpeg"));
}

// A compare function or blend factor the device does not know is refused with
// a warning; drawing goes on with the states set before.
TEST_F(GlPictureTest, UnknownCompareAndBlendValuesAreLoggedAndTheStatesBeforeDraw)
{
    // Collects the log lines written while it is alive, for the check at the end.
    LogCapture log;
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF202020, 1.0f, 0);
    device->BeginScene();
    SetPictureStates(device);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_ALWAYS);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ZERO);
    // The refused value must leave ALWAYS in place; otherwise the alpha-0 quad would be discarded.
    EXPECT_EQ(device->SetRenderState(D3DRS_ALPHAFUNC, 99), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->SetRenderState(D3DRS_SRCBLEND, 77), D3DERR_INVALIDCALL);
    ScreenVertex quad[4];
    ScreenQuad(quad, 0, 0, 64, 64, 0x0000FF00); // alpha 0: passes only an ALWAYS test
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(ScreenVertex)), D3D_OK);
    device->EndScene();
    EXPECT_TRUE(ColourNear(Pixel(Frame(), 32, 32), 0xFF00FF00, 0)); // source times ONE
    // The warnings give states by number: D3DRS_ALPHAFUNC is 25 and D3DRS_SRCBLEND is 19.
    EXPECT_THAT(log.Lines(), testing::ElementsAre("warning graphics: render state 25 does not take the value 99",
                                                  "warning graphics: render state 19 does not take the value 77"));
}
