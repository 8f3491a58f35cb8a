// Golden pictures drawn on the OpenGL backend through the game's own path:
// definitions, mesh files on disk and in the object archive, the renderer's
// device and frame begin, scene objects drawing their shared models.
#include "MeshFiles.h"
#include "SceneTest.h"

#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/Material.h"
#include "resources/ObjectDefinitions.h"
#include "resources/TextureHost.h"
#include "resources/TextureSet.h"
#include "scene/MeshMaterials.h"
#include "scene/Object.h"
#include "scene/SceneMaps.h"
#include "support/GoldenImage.h"
#include "support/RenderWindow.h"
#include "tools/meshwriters/MeshWriters.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <cmath>

namespace {

// Size of the window and back buffer; DrawFrame checks the read-back picture against it.
constexpr int pictureWidth = 160;
constexpr int pictureHeight = 120;

// A window procedure that handles no message itself and answers 0 to each.
LRESULT QuietProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

// Registers an object type whose first texture is `texture`; the second texture slot is set to
// NONE.
void Define(const std::string& name, const std::string& mesh, const std::string& texture)
{
    ObjectDefinition definition;
    definition.name = name;
    definition.meshFile = mesh;
    definition.texture1 = texture;
    definition.texture2 = "NONE";
    definition.classId = 1;
    objectDefinitions.push_back(definition);
}

// A quad facing the camera (normal towards -z), clockwise as seen from it.
void AddQuad(CMesh& frame, float left, float bottom, float right, float top)
{
    // Indices are offset by the vertices already present, so several quads can share one frame.
    const auto base = static_cast<std::uint16_t>(frame.vertices.size());
    // Corners run left-bottom, left-top, right-top, right-bottom; v is 1 at the bottom, so the
    // image's top row lands on the quad's top.
    frame.vertices.push_back({left, bottom, 0, 0, 0, -1, 0xFFFFFFFF, 0, 1});
    frame.vertices.push_back({left, top, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0});
    frame.vertices.push_back({right, top, 0, 0, 0, -1, 0xFFFFFFFF, 1, 0});
    frame.vertices.push_back({right, bottom, 0, 0, 0, -1, 0xFFFFFFFF, 1, 1});
    // Triangles 0-1-2 and 0-2-3 split the quad along its left-bottom to right-top diagonal.
    for (int corner : {0, 1, 2, 0, 2, 3})
        frame.indices.push_back(static_cast<std::uint16_t>(base + corner));
}

// A strip 20 wide and 80 high standing on y = 0, skinned to two bones: the
// lower half follows BASE, the upper half TIP, which bends about the joint
// at y = 40 by 0.08 radians per animation frame; the joint row is shared.
std::unique_ptr<CMesh> BendingStrip()
{
    auto root = std::make_unique<CMesh>();
    // Named like its file, so that objects using the file share one model.
    root->name = "SNAKE.TXT";
    // The root is drawn and skinned; its bones are the child frames added below.
    root->flags = MESH_DRAWN;
    root->skinned = 1;
    // Eight rows of 10 units give 9 rows of 3 vertices at x = -10, 0 and 10, 27 in all, with u at
    // 0, 0.5 and 1 across and v falling from 1 at y = 0 to 0 at y = 80.
    constexpr int rows = 8;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= 2; ++column) {
            const float y = 10.0f * row;
            root->vertices.push_back(
                {-10.0f + 10.0f * column, y, 0, 0, 0, -1, 0xFFFFFFFF, 0.5f * column, 1.0f - y / 80.0f});
            // A vertex at y = 30 follows BASE alone, and one at y = 50 follows TIP alone.
            SkinWeight weight{y < 40 ? "BASE" : "TIP", nullptr, 1, "", nullptr, 0};
            if (y == 40)
                weight = {"BASE", nullptr, 0.5f, "TIP", nullptr, 0.5f};
            root->skin.push_back(weight);
        }
    // Each new vertex first used in order, as the text reader will list them.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column) {
            // Vertices are stored row by row, 3 per row; cell (0, 0) gives triangles 0-3-4 and
            // 0-4-1.
            const auto at = [&](int r, int c) { return static_cast<std::uint16_t>(r * 3 + c); };
            for (std::uint16_t index : {at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column),
                                        at(row + 1, column + 1), at(row, column + 1)})
                root->indices.push_back(index);
        }
    auto base = std::make_unique<CMesh>();
    base->name = "BASE";
    auto tip = std::make_unique<CMesh>();
    tip->name = "TIP";
    // TIP turns about its pivot at the joint, and its position keys hold it there. Its z rotation
    // grows by 0.08 per key, so frame 10 bends it by 0.8 radians.
    tip->pivot = D3DXVECTOR3(0, 40, 0);
    tip->keyCount = 20;
    for (int i = 0; i < 20; ++i) {
        tip->positionKeys.push_back({i, 0, 40, 0});
        tip->rotationKeys.push_back({i, 0, 0, 1, 0.08f * i});
    }
    // Root, then BASE, then TIP nested under BASE.
    base->AddChild(std::move(tip));
    root->AddChild(std::move(base));
    return root;
}

// Three stacked boards: BODY, HEAD turned a little, HAT animated upwards.
std::unique_ptr<CMesh> Totem()
{
    auto body = std::make_unique<CMesh>();
    // Named like its archive entry, as SNAKE.TXT is named like its file.
    body->name = "TOTEM.G";
    AddQuad(*body, -20, 0, 20, 30);
    // Only the root gets a material, as the root is the one node whose material the binary format
    // keeps.
    body->material = AddMeshMaterial();
    body->material->diffuse = body->material->ambient = 0xFFFFFF;
    auto head = std::make_unique<CMesh>();
    head->name = "HEAD";
    AddQuad(*head, -15, 0, 15, 25);
    D3DXMATRIX turn, lift;
    D3DXMatrixRotationZ(&turn, 0.3f);
    D3DXMatrixTranslation(&lift, 0, 32, 0);
    // Turning 0.3 radians about z first and then lifting by 32 tilts the head in place, just above
    // the 30-high body.
    head->matrix = turn * lift;
    auto hat = std::make_unique<CMesh>();
    hat->name = "HAT";
    AddQuad(*hat, -10, 0, 10, 12);
    // Two key groups. At time 0 the hat sits at y = 26, unturned and unscaled; at time 1 it is at
    // y = 34, turned -0.3 about z and 1.5 wide. The test draws frame 1.
    hat->keyCount = 2;
    hat->positionKeys = {{0, 0, 26, 0}, {1, 0, 34, 0}};
    hat->rotationKeys = {{0, 0, 0, 1, 0}, {1, 0, 0, 1, -0.3f}};
    hat->scaleKeys = {{0, 1, 1, 1}, {1, 1.5f, 1, 1}};
    head->AddChild(std::move(hat));
    body->AddChild(std::move(head));
    return body;
}

std::string Checker(std::uint32_t a, std::uint32_t b)
{
    // 4-pixel squares: at (4, 0) the sum is 1, which is odd, so colour a; at (0, 0) it is colour
    // b.
    return Bmp(16, 16, [=](int x, int y) { return ((x / 4 + y / 4) % 2) ? a : b; });
}

class GoldenPictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Globals are reset before anything is created, so no earlier test leaks state into this
        // one.
        ResetPlatformState();
        ResetRenderGlobals();
        ResetSceneGlobals();
        previousFolder = std::filesystem::current_path();
        // From here on, the relative OBX and Textures paths the tests write resolve inside the
        // temporary folder.
        std::filesystem::current_path(dir.Path());
        window = OpenRenderWindow("FloeboundSceneGolden", QuietProc, pictureWidth, pictureHeight);
        ASSERT_NE(window, nullptr);
        // The texture host gets the device's address, the start directory and the renderer's error
        // report.
        SetTextureHost({&device, startDirectory, &ReportRenderError});
    }

    void TearDown() override
    {
        // Undoes SetUp in roughly reverse order, restoring the working folder before the last
        // globals are reset.
        ResetSceneGlobals();
        DestroyRenderDevice();
        if (window)
            DestroyWindow(window);
        std::filesystem::current_path(previousFolder);
        ResetRenderGlobals();
        ResetPlatformState();
    }

    // One frame as the play scene begins it, with the opaque pass's states,
    // the drawing done by `draw`, and the back buffer read before presenting.
    std::vector<std::uint32_t> DrawFrame(const std::function<void()>& draw)
    {
        // The camera sits 200 units in front at height 40 and looks along +z at the quads' -z
        // facing sides.
        renderView.clearColor = 0xFF203040;
        renderView.cameraEye = D3DXVECTOR3(0, 40, -200);
        renderView.cameraTarget = D3DXVECTOR3(0, 40, 0);
        EXPECT_TRUE(BeginFrame());
        // Opaque pass: no alpha test or blend, depth writes on, texture colour multiplied by
        // vertex diffuse, and the alpha stage off.
        device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        draw();
        std::vector<DWORD> pixels;
        UINT width = 0, height = 0;
        // The back buffer is read before EndScene presents it.
        EXPECT_EQ(ReadBackBuffer(device, &pixels, &width, &height), D3D_OK);
        EXPECT_TRUE(EndScene());
        EXPECT_EQ(width, UINT(pictureWidth));
        EXPECT_EQ(height, UINT(pictureHeight));
        // A fatal render status fails the test even when the picture matches.
        EXPECT_EQ(renderDisplay.renderStatus & RS_FATAL, 0u);
        // The DWORD pixels are copied into the 32-bit vector that MatchesGoldenImage takes.
        return {pixels.begin(), pixels.end()};
    }

    static std::string Golden(const char* name) { return std::string(SCENE_GOLDEN_DIR) + "/" + name + ".png"; }

    TempDir dir;
    HWND window = nullptr;

private:
    std::filesystem::path previousFolder;
};

TEST_F(GoldenPictureTest, ASkinnedTextMeshAtTwoAnimationFrames)
{
    std::string text, error;
    ASSERT_TRUE(FormatTextMesh(*BendingStrip(), {{"SCALES.BMP", 1, 1, 1}}, text, error)) << error;
    dir.Write("OBX/SNAKE.TXT", text);
    // Two-colour stripes, two rows each.
    dir.Write("Textures/SCALES.BMP", Bmp(16, 16, [](int, int y) { return y % 4 < 2 ? 0x30C060u : 0xE0E040u; }));
    Define("SNAKE", "SNAKE.TXT", "SCALES.BMP");
    // Both objects come from one definition and must share one model, so the still and the bent
    // strip are the same mesh.
    const auto still = CreateObject("SNAKE");
    const auto bent = CreateObject("SNAKE");
    ASSERT_NE(still, nullptr);
    ASSERT_NE(bent, nullptr);
    ASSERT_EQ(still->instance->model, bent->instance->model);
    ASSERT_TRUE(still->instance->model->skinned);
    still->SetPosition(-45, 0, 0);
    bent->SetPosition(45, 0, 0);
    // Frame 10 turns TIP by 0.8 radians; the other object stays at its default frame.
    bent->instance->SetFrame(10);

    const auto picture = DrawFrame([&] {
        still->Draw();
        bent->Draw();
    });
    EXPECT_TRUE(MatchesGoldenImage(picture, pictureWidth, pictureHeight, Golden("skinned_two_frames")));
}

TEST_F(GoldenPictureTest, ABinaryMeshWithATextureOnEachNode)
{
    std::string bytes, archive, error;
    ASSERT_TRUE(EncodeBinaryMesh(*Totem(), bytes, error)) << error;
    ASSERT_TRUE(EncodeFolderFile({{"TOTEM.G", bytes}}, archive, error)) << error;
    // The mesh reaches the object through the archive, not as a loose file.
    dir.Write("OBX/OBX.ff", archive);
    dir.Write("Textures/WOOD.BMP", Checker(0xA06030, 0x603010));
    dir.Write("Textures/FACE.BMP", Checker(0xE0E0E0, 0x3050D0));
    dir.Write("Textures/HAT.BMP", Checker(0xD02020, 0xF0D020));
    // Lazy opening, as in the binary reader tests.
    objectArchive.keepData = 0;
    objectArchive.Open(objectArchivePath);
    Define("TOTEM", "TOTEM.G", "NONE");
    const auto totem = CreateObject("TOTEM");
    ASSERT_NE(totem, nullptr);
    CModel* model = totem->instance->model;
    model->texture = GetTexture("WOOD.BMP");
    // The nodes are named HEAD and HAT, and FindNode is asked for them in lower case.
    model->FindNode("head")->texture = GetTexture("FACE.BMP");
    model->FindNode("hat")->texture = GetTexture("HAT.BMP");
    totem->SetPosition(0, 5, 0);
    totem->SetScale(1.5f);
    // Frame 1 is the hat's second key: raised, turned and widened.
    totem->instance->SetFrame(1);

    // Each node draws with its own texture.
    const auto picture = DrawFrame([&] { totem->DrawModelNodeTextures(); });
    EXPECT_TRUE(MatchesGoldenImage(picture, pictureWidth, pictureHeight, Golden("binary_node_textures")));
}

} // namespace
