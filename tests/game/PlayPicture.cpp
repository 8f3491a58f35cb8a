/*
 * Draws the test boards through a real OpenGL device into a hidden 320 x 240 window, so tests can
 * look at actual pixels. SetUp sets the fixture's recording device aside and creates a rendering
 * device. It writes single-colour floe and hero meshes and textures into the object definitions,
 * then builds the water. TearDown undoes these steps in reverse, water before device, and hands
 * the recording device back. PlayFrame advances the shared clock and runs one frame of play,
 * copying the back buffer before the scene ends. PixelAt projects a world point through the camera
 * matrices of that frame.
 */
#include "PlayPicture.h"

#include "app/PlayingFrame.h"
#include "game/Level.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "render/Water.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "tools/meshwriters/MeshWriters.h"

#include <stb_image_write.h>

namespace {

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

// A frame of one flat rectangle, seen from both sides: in the x-z plane
// (a floe) or upright in the x-y plane (the hero).
std::unique_ptr<CMesh> Board(const std::string& name, float width, float height, bool upright)
{
    // Only the matrix, name, flags, vertices, indices and counts are set here; each vertex gets a
    // white diffuse colour so the texture's colour shows unchanged.
    auto frame = std::make_unique<CMesh>();
    frame->name = name;
    frame->flags = MESH_DRAWN;
    D3DXMatrixIdentity(&frame->matrix);
    const float w = width / 2;
    const float corners[4][2] = {{-w, 0}, {-w, height}, {w, height}, {w, 0}};
    for (const auto& c : corners) {
        MeshVertex v;
        v.x = c[0];
        (upright ? v.y : v.z) = upright ? c[1] : c[1] - height / 2;
        (upright ? v.nz : v.ny) = upright ? -1.0f : 1.0f;
        v.diffuse = 0xFFFFFFFF;
        frame->vertices.push_back(v);
    }
    // The first two triangles are repeated with the opposite winding, which gives four faces and
    // makes the rectangle visible whichever face is culled.
    frame->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    frame->vertexCount = 4;
    frame->faceCount = 4;
    return frame;
}

} // namespace

void PlayPictureTest::SetUp()
{
    PlayBoardTest::SetUp();
    // The fixture's recording device is put back before it closes it.
    recorded = device;
    device = nullptr;
    // The backend must be switched before CreateRenderDevice, which then builds an OpenGL device
    // instead of a recording one.
    SetGraphicsBackend(GraphicsBackend::OpenGL);
    ASSERT_TRUE(RegisterClass(WindowClass{"FloeboundPlayPicture", QuietProc}));
    window = CreateWindow("FloeboundPlayPicture", "play picture", false, kPictureWidth, kPictureHeight);
    ASSERT_NE(window, nullptr);
    // A windowed display of exactly the picture size makes the back buffer the 320 x 240 that
    // PlayFrame checks.
    renderDisplay.fullScreen = 0;
    renderDisplay.screenWidth = kPictureWidth;
    renderDisplay.screenHeight = kPictureHeight;
    ASSERT_TRUE(CreateRenderDevice(window, 0));

    Shape("FLOE", "FLOE.TXT", Board("FLOE.TXT", 52, 52, false), "ICE.BMP", 0xE1EBFA);
    Shape("HEROE", "HERO.TXT", Board("HERO.TXT", 14, 36, true), "COAT.BMP", 0xE6281E);
    // The water is built only after the device exists, because its pictures are textures on that
    // device.
    WriteWater();
    CreateWater();
}

void PlayPictureTest::TearDown()
{
    // The level state is reset before the device goes away.
    ResetLevelState();
    // Its pictures live on this device.
    DestroyWater();
    DestroyRenderDevice();
    if (window)
        DestroyWindow(window);
    SetGraphicsBackend(GraphicsBackend::Recording);
    device = recorded;
    PlayBoardTest::TearDown();
}

void PlayPictureTest::Shape(const char* definition, const char* file, std::unique_ptr<CMesh> mesh,
                            const char* textureName, std::uint32_t colour)
{
    std::string text, error;
    // The mesh text names the texture, so the object definition below picks up both the mesh file
    // and its one-pixel picture.
    ASSERT_TRUE(FormatTextMesh(*mesh, {{textureName}}, text, error)) << error;
    Write(std::string("OBX/") + file, text);
    // Each shift moves one byte into the low eight bits and the cast keeps only those. For
    // example, 0xE6281E gives red 0xE6, green 0x28 and blue 0x1E.
    const unsigned char rgb[] = {static_cast<unsigned char>(colour >> 16), static_cast<unsigned char>(colour >> 8),
                                 static_cast<unsigned char>(colour)};
    const std::string texture = Write(std::string("Textures/") + textureName, "");
    // Write's returned path is where stbi_write_bmp puts the 1 x 1, three-channel bitmap.
    ASSERT_TRUE(stbi_write_bmp(texture.c_str(), 1, 1, 3, rgb));
    const int index = FindDefinition(definition);
    ASSERT_GE(index, 0);
    objectDefinitions[static_cast<std::size_t>(index)].meshFile = file;
    objectDefinitions[static_cast<std::size_t>(index)].texture1 = textureName;
}

void PlayPictureTest::PlayFrame(std::vector<std::uint32_t>* picture, DWORD milliseconds)
{
    // The clock moves before the frame begins, so UpdatePlaying sees exactly `milliseconds` of
    // elapsed time.
    clock.Advance(milliseconds);
    ASSERT_TRUE(BeginFrame());
    UpdatePlaying();
    if (picture) {
        std::vector<DWORD> pixels;
        UINT width = 0, height = 0;
        // The back buffer is read between UpdatePlaying and EndScene, while the frame's drawing is
        // still in it.
        ASSERT_EQ(ReadBackBuffer(device, &pixels, &width, &height), D3D_OK);
        ASSERT_EQ(width, UINT(kPictureWidth));
        ASSERT_EQ(height, UINT(kPictureHeight));
        picture->assign(pixels.begin(), pixels.end());
    }
    EXPECT_TRUE(EndScene());
    EXPECT_TRUE(PresentFrame());
}

std::uint32_t PlayPictureTest::PixelAt(const std::vector<std::uint32_t>& picture, const D3DXVECTOR3& world)
{
    // The camera matrices left by the last frame are combined; TransformCoord divides by w, so
    // clip x and y fall in -1..1 for points on screen.
    const D3DXMATRIX viewProjection = viewMatrix * projectionMatrix;
    D3DXVECTOR3 clip;
    D3DXVec3TransformCoord(&clip, &world, &viewProjection);
    // Clip x -1 maps to column 0 and +1 to 320, and clip y is flipped so +1 is the top row. For
    // example, clip (0, 0) lands at pixel (160, 120), index 120 * 320 + 160.
    const int x = static_cast<int>((clip.x + 1.0f) * 0.5f * kPictureWidth);
    const int y = static_cast<int>((1.0f - clip.y) * 0.5f * kPictureHeight);
    if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight)
        return 0;
    return picture[static_cast<std::size_t>(y * kPictureWidth + x)];
}

std::string PlayPictureTest::Golden(const std::string& name)
{
    // For example, "hero_mid_jump" becomes GAME_GOLDEN_DIR + "/hero_mid_jump.png".
    return std::string(GAME_GOLDEN_DIR) + "/" + name + ".png";
}
