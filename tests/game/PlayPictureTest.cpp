// A small board in play drawn on the OpenGL path: the hero in the middle of
// a jump over flat floes, one of which is sinking. Compared with a golden
// picture (FLOEBOUND_UPDATE_GOLDEN=1 rewrites it) and probed where the
// hero and the sinking floe must appear.
#include "PlayBoard.h"

#include "app/PlayingFrame.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/Platform.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "render/device/RenderDevice.h"
#include "render/device/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "scene/Mesh.h"
#include "support/GoldenImage.h"
#include "tools/meshwriters/MeshWriters.h"


#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

// A frame of one flat rectangle, seen from both sides: in the x-z plane
// (a floe) or upright in the x-y plane (the hero).
std::unique_ptr<CMesh> Board(const std::string& name, float width, float height, bool upright)
{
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
    frame->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    frame->vertexCount = 4;
    frame->faceCount = 4;
    return frame;
}

class PlayPictureTest : public PlayBoardTest {
protected:
    void SetUp() override
    {
        PlayBoardTest::SetUp();
        // The fixture's recording device is put back before it closes it.
        recorded = device;
        device = nullptr;
        SetGraphicsBackend(GraphicsBackend::OpenGL);
        ASSERT_TRUE(RegisterClass(WindowClass{"FloeboundPlayPicture", QuietProc}));
        window = CreateWindow("FloeboundPlayPicture", "play picture", false, kPictureWidth, kPictureHeight);
        ASSERT_NE(window, nullptr);
        fullScreen = 0;
        screenWidth = kPictureWidth;
        screenHeight = kPictureHeight;
        ASSERT_TRUE(CreateRenderDevice(window, 0));

        Shape("FLOE", "FLOE.TXT", Board("FLOE.TXT", 52, 52, false), "ICE.BMP", 0xE1EBFA);
        Shape("HEROE", "HERO.TXT", Board("HERO.TXT", 14, 36, true), "COAT.BMP", 0xE6281E);
    }

    void TearDown() override
    {
        ResetLevelState();
        DestroyRenderDevice();
        if (window)
            DestroyWindow(window);
        SetGraphicsBackend(GraphicsBackend::Recording);
        device = recorded;
        PlayBoardTest::TearDown();
    }

    // The fixture's object `definition` drawn with this mesh and a texture
    // of one colour (0xRRGGBB).
    void Shape(const char* definition, const char* file, std::unique_ptr<CMesh> mesh, const char* textureName,
               std::uint32_t colour)
    {
        std::string text, error;
        ASSERT_TRUE(FormatTextMesh(*mesh, {{textureName}}, text, error)) << error;
        Write(std::string("OBX/") + file, text);
        const unsigned char rgb[] = {static_cast<unsigned char>(colour >> 16), static_cast<unsigned char>(colour >> 8),
                                     static_cast<unsigned char>(colour)};
        const std::string texture = Write(std::string("Textures/") + textureName, "");
        ASSERT_TRUE(stbi_write_bmp(texture.c_str(), 1, 1, 3, rgb));
        const int index = FindDefinition(definition);
        ASSERT_GE(index, 0);
        objectDefinitions[static_cast<std::size_t>(index)].meshFile = file;
        objectDefinitions[static_cast<std::size_t>(index)].texture1 = textureName;
    }

    // One whole frame of 50 ms as the main loop runs it (the camera eases
    // only in frames of 42 ms or more); the picture is read before the scene
    // ends when `picture` is given.
    void PlayFrame(std::vector<std::uint32_t>* picture = nullptr)
    {
        clock.Advance(50);
        ASSERT_TRUE(BeginFrame());
        UpdatePlaying();
        if (picture) {
            std::vector<DWORD> pixels;
            UINT width = 0, height = 0;
            ASSERT_EQ(ReadBackBuffer(device, &pixels, &width, &height), D3D_OK);
            ASSERT_EQ(width, UINT(kPictureWidth));
            ASSERT_EQ(height, UINT(kPictureHeight));
            picture->assign(pixels.begin(), pixels.end());
        }
        EXPECT_TRUE(EndScene());
        EXPECT_TRUE(PresentFrame());
    }

    // The pixel where a world point lands with the camera of the last frame.
    static std::uint32_t PixelAt(const std::vector<std::uint32_t>& picture, const D3DXVECTOR3& world)
    {
        const D3DXMATRIX viewProjection = viewMatrix * projectionMatrix;
        D3DXVECTOR3 clip;
        D3DXVec3TransformCoord(&clip, &world, &viewProjection);
        const int x = static_cast<int>((clip.x + 1.0f) * 0.5f * kPictureWidth);
        const int y = static_cast<int>((1.0f - clip.y) * 0.5f * kPictureHeight);
        if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight)
            return 0;
        return picture[static_cast<std::size_t>(y * kPictureWidth + x)];
    }

    static int Red(std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xFF); }
    static int Blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

    static std::string Golden(const char* name) { return std::string(GAME_GOLDEN_DIR) + "/" + name + ".png"; }

    IDirect3DDevice8* recorded = nullptr;
    HWND window = nullptr;
};

} // namespace

TEST_F(PlayPictureTest, TheHeroMidJumpOverFloesOneOfThemSinking)
{
    Start({{4, 2, '1'}, {5, 2, '1'}, {6, 2, '1'}, {4, 3, '1'}, {5, 3, 'H'}, {6, 3, '1'}, {4, 4, '1'}, {5, 4, '1'},
           {6, 4, '1'}, {5, 5, '1'}},
          [](BoardDescription& b) { b.maxDisabledPlatforms = 1; });
    CGPlatformObject* sinking = Floe(6, 4);
    ASSERT_NE(sinking, nullptr);
    // The camera eases in behind the hero first.
    for (int frame = 0; frame < 40; ++frame)
        PlayFrame();
    sinking->state = PS_SINKING;
    sinking->SetY(-6.0f);
    board.disabledPlatforms = 1;

    // 450 ms into the 660 ms jump: past the crouch, about half way over.
    Hero().Move(MOVE_UP);
    for (int frame = 0; frame < 8; ++frame)
        PlayFrame();
    std::vector<std::uint32_t> picture;
    PlayFrame(&picture);
    ASSERT_EQ(Hero().state, HS_JUMPING);
    ASSERT_EQ(sinking->state, PS_SINKING);

    // The hero's coat between his two floes, the sinking floe's ice.
    const D3DXVECTOR3 coat(Hero().body->GetX(), Hero().body->GetY() + 18.0f, Hero().body->GetZ());
    EXPECT_GT(Hero().body->GetZ(), 64.0f * 3 + 8);
    EXPECT_LT(Hero().body->GetZ(), 64.0f * 4 - 8);
    const std::uint32_t hero = PixelAt(picture, coat);
    EXPECT_GT(Red(hero), 2 * Blue(hero)) << std::hex << hero;
    const std::uint32_t ice = PixelAt(picture, {sinking->GetX(), sinking->GetY(), sinking->GetZ()});
    EXPECT_GT(Blue(ice), 100) << std::hex << ice;
    EXPECT_TRUE(MatchesGoldenImage(picture, kPictureWidth, kPictureHeight, Golden("hero_mid_jump")));
}
