// Model instances: the animation clock and clips, the world matrix from
// yaw, pitch, roll, scale and position, and what a draw sets on the device.
#include "SceneTest.h"

#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/Material.h"
#include "resources/Texture.h"
#include "scene/Model.h"
#include "scene/ModelInstance.h"
#include "support/CaseName.h"

#include <cmath>

namespace {

// Each test starts from a one-node model of a triangle with 40 keys. Key i places the triangle at
// x = i, so the x translation of a drawn world matrix reads back the frame that was drawn.
class ModelInstanceTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        mesh.name = "M";
        // Each row is a position, a normal ending in nz = -1, a white diffuse colour and two
        // further values, the same layout the model tests read back field by field.
        mesh.vertices = {{0, 0, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                         {1, 0, 0, 0, 0, -1, 0xFFFFFFFF, 1, 0},
                         {0, 1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 1}};
        mesh.indices = {0, 1, 2};
        mesh.flags = MESH_BINARY_FLAGS;
        // With 40 keys the last frame is 39, which is where SetFrame clamps.
        mesh.keyCount = 40;
        for (int i = 0; i < 40; ++i) {
            mesh.positionKeys.push_back({i, float(i), 0, 0});
            // A rotation key is a frame, an axis and an angle; axis y with angle 0 leaves the
            // triangle unturned.
            mesh.rotationKeys.push_back({i, 0, 1, 0, 0});
        }
        // A failing Build stops the test here, before it can run on an unbuilt model.
        ASSERT_TRUE(model.Build(&mesh, 1.0f));
        instance.SetModel(&model);
    }
    void TearDown() override
    {
        // Stage 0 is unbound before the textures below are destroyed, so the device does not keep
        // a texture that no longer exists.
        SetStageRawTexture(0, nullptr);
        textures.clear();
        // The model's buffers go before SceneTest tears the device down.
        model.Clear();
        SceneTest::TearDown();
    }

    CGTexture* MakeTexture(bool transparent)
    {
        // A 2x2 managed texture on the test device; the fixture keeps ownership so the pointer
        // stays valid until TearDown.
        auto texture = std::make_unique<CGTexture>();
        EXPECT_EQ(device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture->texture), D3D_OK);
        texture->transparent = transparent;
        textures.push_back(std::move(texture));
        return textures.back().get();
    }

    // The x translation of the world matrix of the last draw: the frame drawn.
    float DrawnFrame() const { return GetGraphicsRecorder().Draws().back().state.world._41; }

    CMesh mesh;
    CModel model;
    CModelInstance instance;
    std::vector<std::unique_ptr<CGTexture>> textures;
};

// A start time, a frame time in milliseconds, the last frame of clip 3, and the frame and time
// AdvanceTime is expected to give.
struct AdvanceCase {
    float start;
    std::int64_t milliseconds;
    int clipLast;
    int returned;
    float time;
};

void PrintTo(const AdvanceCase& c, std::ostream* out)
{
    *out << "from " << c.start << " by " << c.milliseconds << " ms to " << c.clipLast;
}

class AdvanceTimeTest : public ModelInstanceTest, public testing::WithParamInterface<AdvanceCase> {};

// At 25 frames per second one frame lasts 40 ms, so time grows by milliseconds / 40. For example,
// 2 + 22/40 = 2.55 returns frame 3 and 2 + 18/40 = 2.45 returns 2. 19 + 20/40 = 19.5 passes clip
// end 19, so time stays at 19. 5 + 1000/40 = 30 lies inside a clip ending at 100. With 0 ms, time
// 18.9 is kept and 19 is returned.
TEST_P(AdvanceTimeTest, MovesAtTwentyFiveFramesPerSecondAndStopsAtTheClipEnd)
{
    instance.SetClip(3, 0, GetParam().clipLast);
    instance.PlayClip(3);
    // Time is set after PlayClip, because PlayClip moves it to the clip's first frame.
    instance.time = GetParam().start;
    frameClock.frameTime = GetParam().milliseconds;
    EXPECT_EQ(instance.AdvanceTime(), GetParam().returned);
    EXPECT_FLOAT_EQ(instance.time, GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Clock, AdvanceTimeTest,
                         testing::Values(AdvanceCase{19.0f, 20, 19, 19, 19.0f}, // 19.5 is past the end
                                         AdvanceCase{0.0f, 40, 19, 1, 1.0f},    // one frame
                                         AdvanceCase{2.0f, 22, 19, 3, 2.55f},   // rounds to nearest
                                         AdvanceCase{2.0f, 18, 19, 2, 2.45f},
                                         AdvanceCase{18.9f, 0, 19, 19, 18.9f},     // frozen world
                                         AdvanceCase{5.0f, 1000, 100, 30, 30.0f}), // a whole second
                         CaseName());

// Playing clip 2 sets time to its first frame, 12. Defining clip 16 does not change the current
// clip, and an index of -1 is expected to leave clip 2 playing.
TEST_F(ModelInstanceTest, PlayClipStartsAtItsFirstFrame)
{
    instance.SetClip(2, 12, 30);
    instance.PlayClip(2);
    EXPECT_EQ(instance.currentClip, 2);
    EXPECT_EQ(instance.time, 12.0f);
    instance.SetClip(16, 1, 2);
    instance.PlayClip(-1);
    EXPECT_EQ(instance.currentClip, 2);
}

// Time is clamped to 0..39, the model's frames, and a fraction within the range is kept as given.
TEST_F(ModelInstanceTest, SetFrameStaysWithinTheModelsFrames)
{
    instance.SetFrame(1000);
    EXPECT_EQ(instance.time, 39.0f);
    instance.SetFrame(-5);
    EXPECT_EQ(instance.time, 0.0f);
    instance.SetFrame(12.5f);
    EXPECT_EQ(instance.time, 12.5f);
}

TEST_F(ModelInstanceTest, DrawShowsTheNearestFrame)
{
    // 22.6 rounds to 23. Draw returns that frame, and key 23 places the triangle at x = 23.
    instance.time = 22.6f;
    EXPECT_EQ(instance.Draw(), 23);
    EXPECT_FLOAT_EQ(DrawnFrame(), 23.0f);
}

// In the D3DX row-vector order the expected world matrix is scale, then roll about z, then pitch
// about x, then yaw about y, with the position written into the last row. UpdateMatrix clears the
// dirty flag.
TEST_F(ModelInstanceTest, TheWorldMatrixIsScaleThenYawPitchRollThenPosition)
{
    instance.SetYaw(0.3f);
    instance.SetPitch(-0.2f);
    instance.SetRoll(1.1f);
    instance.SetScale(2.0f);
    instance.SetPosition(4, 5, 6);
    instance.UpdateMatrix();

    D3DXMATRIX roll, pitch, yaw, scaling;
    D3DXMatrixRotationZ(&roll, 1.1f);
    D3DXMatrixRotationX(&pitch, -0.2f);
    D3DXMatrixRotationY(&yaw, 0.3f);
    D3DXMatrixScaling(&scaling, 2, 2, 2);
    D3DXMATRIX expected = scaling * roll * pitch * yaw;
    expected._41 = 4, expected._42 = 5, expected._43 = 6;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(instance.world.m[r][c], expected.m[r][c], 1e-5f) << r << "," << c;
    EXPECT_EQ(instance.dirty, 0);

    // Only a change marks the matrix stale.
    instance.world._41 = 99;
    // The dirty flag is clear, so the hand-written 99 survives. SetX marks the matrix dirty and
    // the next update rebuilds it, while RebuildMatrix rebuilds whether or not anything changed.
    instance.UpdateMatrix();
    EXPECT_EQ(instance.world._41, 99.0f);
    instance.SetX(7);
    instance.UpdateMatrix();
    EXPECT_EQ(instance.world._41, 7.0f);
    instance.world._42 = 99;
    instance.RebuildMatrix();
    EXPECT_EQ(instance.world._42, 5.0f);
}

TEST_F(ModelInstanceTest, DrawPlacesTheModelAtTheInstance)
{
    instance.SetPosition(0, 0, 100);
    // Frame 0 keeps the triangle at x = 0, so the instance's z of 100 is all that reaches the
    // device and the model's instanceWorld.
    instance.Draw();
    EXPECT_FLOAT_EQ(GetGraphicsRecorder().Draws().back().state.world._43, 100.0f);
    EXPECT_FLOAT_EQ(model.instanceWorld._43, 100.0f);
}

TEST_F(ModelInstanceTest, DrawSetsTheMaterial)
{
    // The colours are 0xRRGGBB, and each byte divided by 255 gives a channel. For example, 0x80 in
    // diffuse green gives 128/255. Diffuse alpha is expected to be 1 even though the top byte is
    // 0, emissive is expected to be 0 and power 128.
    CGMaterial material;
    material.diffuse = 0xFF8000;
    material.ambient = 0x000080;
    material.specular = 0x336699;
    instance.SetMaterial(&material);
    instance.Draw();
    const D3DMATERIAL8& set = GetGraphicsRecorder().Draws().back().state.material;
    EXPECT_FLOAT_EQ(set.Diffuse.r, 1.0f);
    EXPECT_FLOAT_EQ(set.Diffuse.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(set.Diffuse.a, 1.0f);
    EXPECT_FLOAT_EQ(set.Ambient.b, 128 / 255.0f);
    EXPECT_FLOAT_EQ(set.Specular.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(set.Emissive.r, 0.0f);
    EXPECT_FLOAT_EQ(set.Power, 128.0f);
}

TEST_F(ModelInstanceTest, AnEmptyTextureSlotBindsNothing)
{
    CGTexture* first = MakeTexture(false);
    instance.SetTexture(0, first);
    // currentTexture picks the slot to bind. Slot 1 is empty, so no SetTexture call is made at
    // all.
    instance.currentTexture = 1;
    instance.Draw();
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::SetTexture), 0u);

    instance.currentTexture = 0;
    instance.Draw();
    ASSERT_EQ(GetGraphicsRecorder().Count(GraphicsCall::SetTexture), 1u);
    EXPECT_EQ(GetGraphicsRecorder().Draws().back().state.textures[0], first->texture);

    // The stage keeps what was bound before.
    instance.currentTexture = 1;
    // The empty slot again makes no call, so the stage still holds what slot 0 bound.
    instance.Draw();
    EXPECT_EQ(GetGraphicsRecorder().Draws().back().state.textures[0], first->texture);
}

TEST_F(ModelInstanceTest, WithoutAModelNothingIsDrawn)
{
    // An instance with no model returns -1 from each draw method and 0 from HitTest, and records
    // no draw.
    CModelInstance empty;
    EXPECT_EQ(empty.Draw(), -1);
    EXPECT_EQ(empty.DrawNodeTextures(), -1);
    EXPECT_EQ(empty.DrawLooping(), -1);
    EXPECT_EQ(empty.HitTest(D3DXVECTOR3(0, 0, 1), D3DXVECTOR3()), 0);
    EXPECT_TRUE(GetGraphicsRecorder().Draws().empty());
}

TEST_F(ModelInstanceTest, DrawLoopingTakesTheFrameFromTheClockWithinTheClip)
{
    // The clip spans frames 10 to 20, a length of 10, and 1000 ms at 40 ms a frame gives 25
    // frames.
    instance.SetClip(0, 10, 20);
    frameClock.lastFrameTick = 1000; // 25 frames: 10 + 25 mod 10
    EXPECT_EQ(instance.DrawLooping(), 15);
    EXPECT_FLOAT_EQ(DrawnFrame(), 15.0f);
    // With the one-frame clip 7..7 the expected result is 25, the frame count since tick zero with
    // no clip offset.
    instance.SetClip(0, 7, 7);
    EXPECT_EQ(instance.DrawLooping(), 25);
}

TEST_F(ModelInstanceTest, DrawLoopingBlendsTransparentTextures)
{
    // A texture marked transparent in slot 0 turns on source-alpha blending, turns off depth
    // writes, and turns on an alpha test passing alpha >= 1, with stage 0 modulating colour and
    // alpha.
    instance.SetTexture(0, MakeTexture(true));
    instance.DrawLooping();
    const DeviceState& blended = GetGraphicsRecorder().Draws().back().state;
    EXPECT_EQ(blended.Get(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(blended.Get(D3DRS_SRCBLEND), DWORD(D3DBLEND_SRCALPHA));
    EXPECT_EQ(blended.Get(D3DRS_DESTBLEND), DWORD(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(blended.Get(D3DRS_ZWRITEENABLE), 0u);
    EXPECT_EQ(blended.Get(D3DRS_ALPHATESTENABLE), 1u);
    EXPECT_EQ(blended.Get(D3DRS_ALPHAREF), 1u);
    EXPECT_EQ(blended.Get(D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATEREQUAL));
    EXPECT_EQ(blended.Get(0, D3DTSS_ALPHAOP), DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(blended.Get(0, D3DTSS_COLOROP), DWORD(D3DTOP_MODULATE));
    // Blending and alpha test are switched off after the draw.
    EXPECT_EQ(GetGraphicsRecorder().State().Get(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(GetGraphicsRecorder().State().Get(D3DRS_ALPHATESTENABLE), 0u);

    // An opaque texture gets blending off, depth writes on and the stage-0 alpha operation
    // disabled.
    instance.SetTexture(0, MakeTexture(false));
    instance.DrawLooping();
    const DeviceState& opaque = GetGraphicsRecorder().Draws().back().state;
    EXPECT_EQ(opaque.Get(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(opaque.Get(D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(opaque.Get(0, D3DTSS_ALPHAOP), DWORD(D3DTOP_DISABLE));
}

TEST_F(ModelInstanceTest, HitTestUsesTheCurrentFrameAndPlacement)
{
    // At z = 20 and time 3 the triangle covers x 3..4 and y 0..1. A ray along +z from (3.2, 0.2,
    // 0) meets it, and one from (0.2, 0.2, 0) passes where the triangle was at frame 0. The hit
    // state is reset before each ray because a hit must be nearer than the nearest one so far.
    instance.SetPosition(0, 0, 20);
    instance.UpdateMatrix();
    instance.time = 3; // the triangle slid 3 along x
    ResetHitTest();
    EXPECT_EQ(instance.HitTest(D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(3.2f, 0.2f, 0)), 1);
    ResetHitTest();
    EXPECT_EQ(instance.HitTest(D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(0.2f, 0.2f, 0)), 0);
}

} // namespace
