// Effects playing frame by frame on the recording device: the 50 ms step,
// the emitter's cycle with its delays, the pool, births by shape, and what
// each particle is drawn with.
#include "ParticleTest.h"

#include "platform/GameRandom.h"
#include "gfx/RenderGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace {

// Adds playback helpers to ParticleTest for reading what the recorder caught during the last
// frame.
class PlaybackTest : public ParticleTest {
protected:
    // The effect made and started at the current frame tick.
    std::unique_ptr<CGDynamicObject> Started(const EffectFile& file)
    {
        auto effect = Make(file);
        effect->Start();
        return effect;
    }
    // Frames of 50 ms: one step each.
    void Steps(CGDynamicObject& effect, int count)
    {
        for (int i = 0; i < count; ++i)
            Frame(effect, 50);
    }
    // Counts the DrawPrimitiveUP calls since the recorder was last cleared; the tests expect one
    // per live particle.
    std::size_t Drawn() const { return GetGraphicsRecorder().Count(GraphicsCall::DrawPrimitiveUP); }
    static ParticleVertex Vertex(const RecordedDraw& draw, int index)
    {
        ParticleVertex vertex;
        // Vertices are stored as raw bytes, so each one is copied out by index instead of read
        // through a cast pointer.
        std::memcpy(&vertex, draw.vertices.data() + index * sizeof(ParticleVertex), sizeof vertex);
        return vertex;
    }
    static D3DXVECTOR3 Position(const RecordedDraw& draw)
    {
        // The particle's position is the translation row of its world matrix.
        return {draw.state.world._41, draw.state.world._42, draw.state.world._43};
    }
};

// With 42 ms frames the time since the last step is 42, then 84. The step comes on the second
// frame and the extra 34 ms is dropped, so the next step again needs two frames. Eight frames give
// four steps and four births.
TEST_F(PlaybackTest, At42MillisecondsTheEffectStepsOnEverySecondFrame)
{
    const auto effect = Started(SimpleEffect(1, 10).File());
    const std::size_t expectedLive[] = {0, 1, 1, 2, 2, 3, 3, 4};
    for (std::size_t frame = 0; frame < std::size(expectedLive); ++frame) {
        Frame(*effect, 42);
        const CGEmiter& emitter = *effect->emitters[0];
        ASSERT_EQ(static_cast<std::size_t>(emitter.liveCount), expectedLive[frame]) << frame;
        // Every live particle is drawn, stepped or not, and ages only on steps.
        ASSERT_EQ(Drawn(), expectedLive[frame]) << frame;
        if (emitter.liveCount > 0) {
            // Age counts steps, so the first-born, born on the first step, has aged as many steps
            // as the effect has taken.
            EXPECT_EQ(emitter.pool[0].age, static_cast<float>(effect->stepCount)) << frame;
        }
    }
    EXPECT_EQ(effect->stepCount, 4);
}

// One second of emission is twenty steps; a particle of half a second is
// drawn on ten steps; the last one born ends the emitter, and the effect
// stops on the draw after that.
TEST_F(PlaybackTest, AOneShotEmitterFinishesAndTheEffectStops)
{
    // Births run for twenty steps (one second), and each particle lives ten steps (half a second).
    SimpleEffect fx(1, 0.5f);
    fx.emitter.flags = kEmitterOneShot;
    const auto effect = Started(fx.File());
    const CGEmiter& emitter = *effect->emitters[0];
    Steps(*effect, 19);
    EXPECT_EQ(emitter.state, kEmitterEmitting);
    Steps(*effect, 1);
    // The twentieth birth ends emission; births 11 to 20 are still alive, which makes ten.
    EXPECT_EQ(emitter.state, kEmitterFinishing);
    EXPECT_EQ(emitter.liveCount, 10);
    Steps(*effect, 9);
    EXPECT_EQ(emitter.liveCount, 1);
    EXPECT_EQ(emitter.state, kEmitterFinishing);
    Steps(*effect, 1);
    EXPECT_EQ(emitter.liveCount, 0);
    EXPECT_EQ(emitter.state, kEmitterIdle);
    EXPECT_EQ(effect->state, kEffectRunning);
    // The emitter is idle, but the effect stops only on the following draw.
    Steps(*effect, 1);
    EXPECT_EQ(effect->state, kEffectStopped);
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(PlaybackTest, ARepeatingEmitterWaitsItsRepeatDelayBetweenCycles)
{
    // Births come on steps 1 and 2, none come on steps 3 to 7, and births resume on steps 8 and 9.
    // That gives the expected counts 1, 2, then 2 five times, then 3 and 4.
    SimpleEffect fx(1, 100);
    fx.emission.duration = 0.1f;    // two steps
    fx.emitter.repeatDelay = 0.25f; // five steps
    const auto effect = Started(fx.File());
    const int expectedLive[] = {1, 2, 2, 2, 2, 2, 2, 3, 4, 4};
    for (int step = 0; step < 10; ++step) {
        Steps(*effect, 1);
        EXPECT_EQ(effect->emitters[0]->liveCount, expectedLive[step]) << step;
    }
}

TEST_F(PlaybackTest, AFullPoolGivesBirthToNothingUntilAParticleDies)
{
    // Pool of 5 with two births a step: 2, 4, then only one of the two fits, then the pool stays
    // full.
    SimpleEffect fx(2, 0.25f); // five steps of life
    fx.emitter.poolSize = 5;
    const auto effect = Started(fx.File());
    CGEmiter& emitter = *effect->emitters[0];
    // Births come before deaths within a step: on the sixth the pool is
    // still full when the first two die.
    const int expectedLive[] = {2, 4, 5, 5, 5};
    for (int step = 0; step < 5; ++step) {
        Steps(*effect, 1);
        EXPECT_EQ(emitter.liveCount, expectedLive[step]) << step;
    }
    EXPECT_EQ(emitter.pool.size(), 5u);
    // Emit returns the 3 asked for, yet the live count stays at 5 because the pool is full.
    EXPECT_EQ(emitter.Emit(3, 0), 3);
    EXPECT_EQ(emitter.liveCount, 5);
    Steps(*effect, 1);
    // On step six the pool is full, so nothing is born, and the two particles born on step one
    // die, leaving 3.
    EXPECT_EQ(emitter.liveCount, 3);
    Steps(*effect, 1);
    EXPECT_EQ(emitter.liveCount, 3); // two born, the next two died
}

TEST_F(PlaybackTest, AStartDelayOfHalfASecondWaitsTenSteps)
{
    SimpleEffect fx(1, 10);
    // Half a second is ten 50 ms steps, so the first birth comes on the eleventh step.
    fx.emitter.startDelay = 0.5f;
    const auto effect = Started(fx.File());
    EXPECT_EQ(effect->emitters[0]->state, kEmitterWaiting);
    Steps(*effect, 10);
    EXPECT_EQ(effect->emitters[0]->liveCount, 0);
    Steps(*effect, 1);
    EXPECT_EQ(effect->emitters[0]->liveCount, 1);
}

TEST_F(PlaybackTest, ARandomStartDelayIsAWholeNumberOfDelays)
{
    SimpleEffect fx(1, 10);
    fx.emitter.startDelay = 0.25f;
    fx.emitter.flags = kEmitterRandomStartDelay;
    // Reseeding to the same state makes Start draw the same number as the test. The delay is that
    // draw modulo 20 times startDelay, so it ranges from 0 to 19 delays.
    SetGameRandState(12345);
    const std::int32_t draw = GameRand() % 20;
    SetGameRandState(12345);
    const auto effect = Started(fx.File());
    EXPECT_EQ(effect->emitters[0]->pauseLength, static_cast<float>(draw) * 0.25f);
}

// The record's tile counts and frame range as written, followed by the values expected once the
// emitter has started.
struct AtlasCase {
    const char* name;
    std::uint8_t tilesX, tilesY, first, last;
    std::uint8_t fixedTilesX, fixedTilesY, fixedFirst, fixedLast;
};

class AtlasFixTest : public PlaybackTest, public testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasFixTest, TheRecordIsFixedUpWhenTheEmitterStarts)
{
    const AtlasCase& c = GetParam();
    SimpleEffect fx(1, 1);
    fx.particle.tilesX = c.tilesX;
    fx.particle.tilesY = c.tilesY;
    fx.particle.firstFrame = c.first;
    fx.particle.lastFrame = c.last;
    const auto effect = Started(fx.File());
    const ParticleRecord& fixed = *effect->particleRecords[0];
    EXPECT_EQ(fixed.tilesX, c.fixedTilesX);
    EXPECT_EQ(fixed.tilesY, c.fixedTilesY);
    EXPECT_EQ(fixed.firstFrame, c.fixedFirst);
    EXPECT_EQ(fixed.lastFrame, c.fixedLast);
}

// In FirstPastTheAtlas, frame 200 is clamped to 3, the last frame of a 2 x 2 atlas. It is then
// above the last frame, 1, so the two swap to 1 and 3. With no tiles the atlas becomes 1 x 1.
INSTANTIATE_TEST_SUITE_P(Atlases, AtlasFixTest,
                         testing::Values(AtlasCase{"LastPastTheAtlas", 4, 4, 0, 16, 4, 4, 0, 15},
                                         AtlasCase{"Reversed", 4, 4, 9, 3, 4, 4, 3, 9},
                                         AtlasCase{"NoTiles", 0, 0, 0, 0, 1, 1, 0, 0},
                                         AtlasCase{"FirstPastTheAtlas", 2, 2, 200, 1, 2, 2, 1, 3},
                                         AtlasCase{"Untouched", 8, 2, 3, 12, 8, 2, 3, 12}),
                         [](const testing::TestParamInfo<AtlasCase>& info) { return std::string(info.param.name); });

TEST_F(PlaybackTest, ASingleCellUsesTheWholeTexture)
{
    const auto effect = Started(SimpleEffect(1, 10).File());
    Steps(*effect, 1);
    ASSERT_EQ(Recorder().Draws().size(), 1u);
    const RecordedDraw& draw = Recorder().Draws()[0];
    // Corner order of the quad; a single cell spans the texture from 0 to 1 on both axes.
    const float expected[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Vertex(draw, i).u, expected[i][0]) << i;
        EXPECT_EQ(Vertex(draw, i).v, expected[i][1]) << i;
    }
}

// Frames 2..5 of a 4 x 4 atlas at 20 frames a second: one frame a step.
TEST_F(PlaybackTest, FramesAdvanceWithAgeAndWrapWithinTheirRange)
{
    // The atlas cell for frame f is column f % 4 and row f / 4, each cell 0.25 wide. At 20 frames
    // a second a 50 ms step shows one new frame. After frame 5 the range wraps back to frame 2.
    SimpleEffect fx(1, 10);
    fx.emitter.poolSize = 1;
    fx.particle.tilesX = fx.particle.tilesY = 4;
    fx.particle.firstFrame = 2;
    fx.particle.lastFrame = 5;
    fx.particle.animationRate = 20;
    const auto effect = Started(fx.File());
    const int expectedFrame[] = {2, 3, 4, 5, 2, 3};
    for (int step = 0; step < 6; ++step) {
        Steps(*effect, 1);
        ASSERT_EQ(Recorder().Draws().size(), 1u);
        const ParticleVertex corner = Vertex(Recorder().Draws()[0], 0);
        EXPECT_EQ(corner.u, (expectedFrame[step] % 4) * 0.25f) << step;
        EXPECT_EQ(corner.v, (expectedFrame[step] / 4) * 0.25f) << step;
        // Vertex 3 is the opposite corner, one cell to the right of vertex 0.
        EXPECT_EQ(Vertex(Recorder().Draws()[0], 3).u, corner.u + 0.25f);
    }
}

TEST_F(PlaybackTest, RandomFramesNeverShowTheLastFrame)
{
    SimpleEffect fx(1, 100);
    fx.emitter.poolSize = 1;
    fx.particle.flags = kParticleBillboard | kParticleRandomFrames;
    fx.particle.tilesX = 4;
    fx.particle.firstFrame = 0;
    fx.particle.lastFrame = 3;
    // At 100 frames a second each 50 ms step picks a new random frame, so sixty steps cover the
    // range many times.
    fx.particle.animationRate = 100; // a new frame after 10 ms
    const auto effect = Started(fx.File());
    std::set<float> columns;
    for (int step = 0; step < 60; ++step) {
        Steps(*effect, 1);
        columns.insert(Vertex(Recorder().Draws()[0], 0).u);
    }
    // Only columns 0, 1 and 2 appear, so frame 3, the last in the range, is never picked.
    EXPECT_EQ(columns, (std::set<float>{0.0f, 0.25f, 0.5f}));
}

struct ColourCase {
    const char* name;
    std::uint8_t flags;
    D3DCOLOR colour;
    float emissiveRed;
    DWORD sourceBlend, destinationBlend, alphaOperation;
};

class ColourTest : public PlaybackTest, public testing::WithParamInterface<ColourCase> {};

// Red 1, green 0.5, blue 0, alpha 0.5: additive particles carry their
// alpha in their colour.
TEST_P(ColourTest, ColourAndBlendingFollowTheAdditiveFlag)
{
    SimpleEffect fx(1, 10);
    fx.particle.flags = GetParam().flags;
    SetConstant(fx.particle.curves[PC_GREEN], 0.5f);
    SetConstant(fx.particle.curves[PC_BLUE], 0);
    SetConstant(fx.particle.curves[PC_ALPHA], 0.5f);
    const auto effect = Started(fx.File());
    Steps(*effect, 1);
    ASSERT_EQ(Recorder().Draws().size(), 1u);
    const RecordedDraw& draw = Recorder().Draws()[0];
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Vertex(draw, i).colour, GetParam().colour) << i;
    EXPECT_FLOAT_EQ(draw.state.material.Emissive.r, GetParam().emissiveRed);
    EXPECT_FLOAT_EQ(draw.state.material.Ambient.a, 0.5f);
    EXPECT_EQ(draw.state.Get(D3DRS_SRCBLEND), GetParam().sourceBlend);
    EXPECT_EQ(draw.state.Get(D3DRS_DESTBLEND), GetParam().destinationBlend);
    EXPECT_EQ(draw.state.Get(0, D3DTSS_ALPHAOP), GetParam().alphaOperation);
    EXPECT_EQ(draw.state.Get(D3DRS_ZWRITEENABLE), 0u);
    EXPECT_EQ(draw.state.Get(D3DRS_ALPHAREF), 8u);
    EXPECT_EQ(draw.state.Get(D3DRS_CULLMODE), DWORD(D3DCULL_NONE));
    EXPECT_EQ(draw.state.fvf, FVF_PARTICLE_VERTEX);
    // Left for the next pass as the opaque ones expect.
    EXPECT_EQ(Recorder().State().Get(D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(Recorder().State().Get(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(Recorder().State().Get(D3DRS_CULLMODE), DWORD(D3DCULL_CCW));
}

// By alpha, the colour keeps full red and green 0x7F under alpha 0x7F. Additive multiplies the
// colour by alpha 0.5, giving red 0x7F and green 0x3F, and halves the emissive red.
INSTANTIATE_TEST_SUITE_P(Blending, ColourTest,
                         testing::Values(ColourCase{"ByAlpha", kParticleBillboard, 0x7FFF7F00, 1.0f, D3DBLEND_SRCALPHA,
                                                    D3DBLEND_INVSRCALPHA, D3DTOP_MODULATE},
                                         ColourCase{"Additive", kParticleBillboard | kParticleAdditive, 0x7F7F3F00,
                                                    0.5f, D3DBLEND_ONE, D3DBLEND_ONE, D3DTOP_DISABLE}),
                         [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// A billboard's quad, through its world matrix and the view, keeps the same
// depth at every corner: it faces the camera.
TEST_F(PlaybackTest, BillboardsFaceTheCamera)
{
    // An oblique camera, so a quad that did not face it would show different depths at its
    // corners.
    const D3DXVECTOR3 eye(300, 200, -400), target(0, 0, 0), up(0, 1, 0);
    D3DXMatrixLookAtLH(&viewMatrix, &eye, &target, &up);
    const auto effect = Started(SimpleEffect(1, 10).File());
    Steps(*effect, 1);
    const RecordedDraw& draw = Recorder().Draws()[0];
    const D3DXMATRIX world(draw.state.world);
    float depths[4];
    for (int i = 0; i < 4; ++i) {
        const ParticleVertex v = Vertex(draw, i);
        D3DXVECTOR3 seen;
        const D3DXVECTOR3 corner(v.x, v.y, v.z);
        // Each corner goes through its world matrix and then the view, and its depth in view space
        // is compared.
        const D3DXMATRIX toView = world * viewMatrix;
        D3DXVec3TransformCoord(&seen, &corner, &toView);
        depths[i] = seen.z;
    }
    for (float depth : depths)
        EXPECT_NEAR(depth, depths[0], 1e-3f);
    // 0.3 curve units wide: 19.2 world units.
    EXPECT_NEAR(Vertex(draw, 1).x - Vertex(draw, 0).x, 19.2f, 1e-4f);
}

// A flat quad lies in its own x-z plane, sized by its width and height
// curves times the particle's size factor.
TEST_F(PlaybackTest, FlatParticlesLieInTheirPlane)
{
    SimpleEffect fx(1, 10);
    // Without the billboard flag the quad is flat and keeps its own orientation.
    fx.particle.flags = 0;
    SetConstant(fx.particle.curves[PC_WIDTH], 0.5f);
    SetConstant(fx.emission.curves[EC_SIZE_FACTOR], 0.5f);
    fx.emission.sizeScale = 4;
    const auto effect = Started(fx.File());
    Steps(*effect, 1);
    const RecordedDraw& draw = Recorder().Draws()[0];
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Vertex(draw, i).y, 0.0f);
    EXPECT_FLOAT_EQ(draw.state.world._11, 1.0f); // 0.5 x 0.5 x 4
    EXPECT_FLOAT_EQ(draw.state.world._22, 1.0f);
    // The width, 0.5 x 0.5 x 4, gives 1 on x; the height, 1 x 0.5 x 4, gives 2 on z; y stays
    // unscaled.
    EXPECT_FLOAT_EQ(draw.state.world._33, 2.0f); // 1 x 0.5 x 4
}

// Particles that stay where they were born keep their place when the
// effect moves; the others follow it.
TEST_F(PlaybackTest, WorldSpaceParticlesStayWhileOthersFollow)
{
    for (std::uint8_t worldSpace : {1, 0}) {
        SimpleEffect fx(1, 10);
        fx.emitter.poolSize = 1;
        fx.particle.worldSpace = worldSpace;
        const auto effect = Make(fx.File());
        D3DXMATRIX at;
        // The matrix is set before Start so the particle is born at x = 100.
        effect->SetMatrix(*D3DXMatrixTranslation(&at, 100, 0, 0));
        effect->Start();
        Steps(*effect, 1);
        EXPECT_EQ(Position(Recorder().Draws()[0]), D3DXVECTOR3(100, 0, 0)) << int(worldSpace);
        effect->SetMatrix(*D3DXMatrixTranslation(&at, 100, 0, 50));
        Steps(*effect, 1);
        // After the effect moves to z = 50, the world-space particle stays at z = 0 and the local
        // one follows to z = 50.
        EXPECT_EQ(Position(Recorder().Draws()[0]), D3DXVECTOR3(100, 0, worldSpace == 1 ? 0.0f : 50.0f))
            << int(worldSpace);
    }
}

TEST_F(PlaybackTest, RectangleBirthsStayWithinTheirExtents)
{
    SimpleEffect fx(50, 10);
    fx.emission.shape = kShapeRectangle;
    // Half-extent in x is 1 x 2 x 64 / 2 = 64, and in z it is 0.5 x 64 / 2 = 16.
    SetConstant(fx.emission.curves[EC_SIZE], 1);     // x: 2 x 64 wide
    SetConstant(fx.emission.curves[EC_DEPTH], 0.5f); // z: 0.5 x 64 deep
    fx.emission.extentX = 2;
    const auto effect = Started(fx.File());
    Steps(*effect, 1);
    ASSERT_EQ(Recorder().Draws().size(), 50u);
    float widest = 0;
    for (const RecordedDraw& draw : Recorder().Draws()) {
        const D3DXVECTOR3 p = Position(draw);
        EXPECT_LE(std::abs(p.x), 64.0f);
        EXPECT_LE(std::abs(p.z), 16.0f);
        EXPECT_EQ(p.y, 0.0f);
        widest = std::max(widest, std::abs(p.x));
    }
    // A widest birth beyond 48 shows that the births spread across the rectangle instead of
    // bunching near the centre.
    EXPECT_GT(widest, 48.0f);
}

TEST_F(PlaybackTest, SphereBirthsLieOnTheSphereWithinTheirElevations)
{
    SimpleEffect fx(50, 10);
    fx.emission.shape = kShapeSphere;
    SetConstant(fx.emission.curves[EC_SIZE], 0.5f);
    // The sphere's radius is 0.5 x 2 x 64 = 64, and elevations from 0 to 90 keep every birth in
    // the upper half, at y >= 0.
    fx.emission.radius = 2; // 64 units
    fx.emission.elevationMin = 0;
    fx.emission.elevationMax = 90;
    const auto effect = Started(fx.File());
    Steps(*effect, 1);
    ASSERT_EQ(Recorder().Draws().size(), 50u);
    for (const RecordedDraw& draw : Recorder().Draws()) {
        const D3DXVECTOR3 p = Position(draw);
        EXPECT_NEAR(D3DXVec3Length(&p), 64.0f, 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
    }
}

// Emitter curves move the emitter over its cycle: an x offset curve from 0
// to 1 carries births from x = 0 to x = 64 over one second.
TEST_F(PlaybackTest, TheEmitterMovesAlongItsCurves)
{
    SimpleEffect fx(1, 10);
    fx.particle.worldSpace = 0;
    fx.emitter.poolSize = 1;
    // The pool holds one particle, which is not in world space, so it follows the emitter as the
    // curve moves it.
    SetCurve(fx.emission.curves[EC_OFFSET_X], {{0, 0}, {1, 1}});
    const auto effect = Started(fx.File());
    Steps(*effect, 1);
    EXPECT_NEAR(Position(Recorder().Draws()[0]).x, 0.0f, 1e-4f);
    Steps(*effect, 10);
    // Ten steps after the first is half a second, so the curve reads 0.5, which is 32 world units.
    EXPECT_NEAR(Position(Recorder().Draws()[0]).x, 32.0f, 0.01f);
}

TEST_F(PlaybackTest, StopHidesEveryParticleAtOnce)
{
    const auto effect = Started(SimpleEffect(3, 10).File());
    Steps(*effect, 2);
    // Three births on each of two steps give six particles drawn.
    EXPECT_EQ(Drawn(), 6u);
    effect->Stop();
    EXPECT_EQ(effect->state, kEffectStopped);
    Steps(*effect, 1);
    EXPECT_EQ(Drawn(), 0u);
    // A stopped effect can be started again from the beginning.
    effect->Start();
    Steps(*effect, 1);
    EXPECT_EQ(Drawn(), 3u);
}

// The pre-run steps without drawing around the origin; a frozen effect
// draws without stepping until started.
TEST_F(PlaybackTest, PrewarmRunsStepsWithoutDrawingAndFreezes)
{
    SimpleEffect fx(1, 100);
    fx.emission.duration = 100; // births on every step
    const auto effect = Make(fx.File());
    D3DXMATRIX at;
    effect->SetMatrix(*D3DXMatrixTranslation(&at, 500, 0, 0));
    Recorder().Clear();
    // Thirty steps with a birth on every step, at the identity matrix rather than x = 500, and
    // nothing drawn; the effect is left frozen.
    effect->Prewarm(30);
    EXPECT_EQ(Drawn(), 0u);
    EXPECT_EQ(effect->state, kEffectFrozen);
    EXPECT_EQ(effect->stepCount, 30);
    EXPECT_EQ(effect->emitters[0]->liveCount, 30);
    EXPECT_EQ(effect->emitters[0]->base, D3DXMATRIX(*D3DXMatrixIdentity(&at)));
    // A frozen effect draws its thirty particles but takes no steps, even after 100 ms.
    Frame(*effect, 100);
    EXPECT_EQ(Drawn(), 30u);
    EXPECT_EQ(effect->stepCount, 30);
}

TEST_F(PlaybackTest, APrewarmOfAnEffectThatEndsStopsIt)
{
    SimpleEffect fx(1, 0.1f);
    fx.emitter.flags = kEmitterOneShot;
    fx.emission.duration = 0.1f;
    const auto effect = Make(fx.File());
    // Births last two steps and each particle lives two steps, so the effect ends well before the
    // hundred steps asked for.
    effect->Prewarm(100);
    EXPECT_EQ(effect->state, kEffectStopped);
    EXPECT_LT(effect->stepCount, 10);
}

TEST_F(PlaybackTest, StartPrewarmedRunsAQuarterToHalfAMinuteAheadAndRuns)
{
    SimpleEffect fx(1, 1000);
    fx.emission.duration = 100; // births on every step
    const auto effect = Make(fx.File());
    effect->StartPrewarmed();
    EXPECT_EQ(effect->state, kEffectRunning);
    // Between 256 and 511 steps is 12.8 to 25.55 seconds. With a life of 1000 seconds every
    // particle born is still alive, so the live count equals the step count.
    EXPECT_GE(effect->stepCount, 256);
    EXPECT_LE(effect->stepCount, 511);
    EXPECT_EQ(effect->emitters[0]->liveCount, effect->stepCount);
}

} // namespace
