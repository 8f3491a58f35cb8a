// The wife: her place and animation slots, fidgeting by the level clock,
// hurrying only over standing or fidgeting, mourning and cheering, and her
// drawing with the opaque states and a texture per model frame.
#include "GameplayTest.h"

#include "game/Board.h"
#include "game/Wife.h"
#include "platform/GameRandom.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "gfx/RenderGlobals.h"
#include "resources/Texture.h"
#include "scene/Model.h"

#include <memory>

namespace {

// Each test gets its own CGWife on top of GameplayTest; SetUp starts her, so every test begins
// with a body, a model instance and a model already in place, and the level timeout at a known
// 100000.
class WifeTest : public GameplayTest {
protected:
    void SetUp() override
    {
        GameplayTest::SetUp();
        // StartWife has to run before the assertion because the body, instance and model it checks
        // are what every helper below dereferences without a null check.
        wife.StartWife();
        ASSERT_TRUE(wife.body && wife.body->instance && wife.body->instance->model);
        // A fixed timeout makes the percentages in the fidget tests exact: 40 percent is 100000 /
        // 100 * 40 = 40000 elapsed.
        board.levelTimeout = 100000;
    }

    CModelInstance& Instance() { return *wife.body->instance; }
    // The slot is the index of the clip now playing, and every test compares it with the WIFE_
    // slot constants.
    int Slot() { return Instance().currentClip; }

    // Frames of the wife alone: the frame clock, then her update.
    void Step(int count, int milliseconds = 40)
    {
        // Only the frame clock moves here, never board.levelElapsed, so the level-time half a test
        // sets stays put however many frames run, while frameNumber keeps counting for the
        // every-twentieth-frame rule.
        for (int i = 0; i < count; ++i) {
            frameClock.frameTime = milliseconds;
            ++frameClock.frameNumber;
            wife.UpdateWife();
        }
    }

    // Runs frames until she leaves the slot she is in; the frames taken, or
    // -1 when she stays for `limit` frames.
    int FramesUntilSlotChanges(int limit)
    {
        // The slot is read once before stepping; counting from 1 makes a change on the very first
        // frame return 1, so -1 can only mean she stayed.
        const int slot = Slot();
        for (int i = 1; i <= limit; ++i) {
            Step(1);
            if (Slot() != slot)
                return i;
        }
        return -1;
    }

    // A plain member, so each test has a fresh wife that only SetUp has touched.
    CGWife wife;
};

TEST_F(WifeTest, StandsStillBetweenColumnsFiveAndSixWithHerSixSlots)
{
    // Exact float comparisons: moving her on the board means updating these three numbers.
    EXPECT_FLOAT_EQ(wife.body->GetX(), 352.0f);
    EXPECT_FLOAT_EQ(wife.body->GetY(), 0.5f);
    EXPECT_FLOAT_EQ(wife.body->GetZ(), 608.0f);
    EXPECT_EQ(Slot(), WIFE_STILL);
    // Slots are checked by index, as first and last animation frame; slot 0 spans a single frame.
    const AnimationClip expected[] = {{0, 0}, {300, 370}, {385, 455}, {470, 512}, {0, 124}, {160, 274}};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(Instance().clips[slot].firstFrame, expected[slot].firstFrame) << "slot " << slot;
        EXPECT_EQ(Instance().clips[slot].lastFrame, expected[slot].lastFrame) << "slot " << slot;
    }
}

TEST_F(WifeTest, RibbonAndBeadsWearTheSecondTextureEveryOtherFrameTheFirst)
{
    CModel& model = *Instance().model;
    CGTexture* first = Instance().textures[0];
    CGTexture* second = Instance().textures[1];
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(model.texture, first);
    // The root and the node named SLOT1 share the first texture; the two named nodes below take
    // the second.
    EXPECT_EQ(model.FindNode("SLOT1")->texture, first);
    EXPECT_EQ(model.FindNode("kokarda")->texture, second);
    EXPECT_EQ(model.FindNode("korale")->texture, second);
}

TEST_F(WifeTest, RestartingKeepsHerBodyAndStandsHerStill)
{
    // Only the raw pointer is kept, to prove StartWife reuses the same body instead of building a
    // new one.
    const CGObject* body = wife.body.get();
    wife.WifeCheer();
    // Ten frames into the cheer leave her mid clip in a slot other than still, so the restart has
    // something to undo.
    Step(10);
    wife.StartWife();
    EXPECT_EQ(wife.body.get(), body);
    EXPECT_EQ(Slot(), WIFE_STILL);
}

struct FidgetCase {
    const char* name;
    int elapsedPercent;
    int slot;
};

class WifeFidgetTest : public WifeTest, public testing::WithParamInterface<FidgetCase> {};

TEST_P(WifeFidgetTest, PicksTheFidgetOfTheLevelTimeHalf)
{
    // Dividing before multiplying keeps the value exact in integers: 100000 / 100 * 60 = 60000
    // elapsed, the later half.
    board.levelElapsed = board.levelTimeout / 100 * GetParam().elapsedPercent;
    // Whether she starts is random on each chance, so the limit of 2000 frames allows many
    // chances; -1 fails the assertion below.
    const int frames = FramesUntilSlotChanges(2000);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(Slot(), GetParam().slot);
    // She only starts to fidget on every twentieth frame.
    EXPECT_EQ(frameClock.frameNumber % 20, 0u);
}

INSTANTIATE_TEST_SUITE_P(LevelClock, WifeFidgetTest,
                         testing::Values(FidgetCase{"AtFortyPercent", 40, WIFE_FIDGET_EARLY},
                                         FidgetCase{"AtSixtyPercent", 60, WIFE_FIDGET_LATE}),
                         [](const testing::TestParamInfo<FidgetCase>& info) { return info.param.name; });

TEST_F(WifeTest, FidgetingStartsOnAboutOneInSixChances)
{
    // Over 600 twentieth frames she should start fidgeting about 100 times.
    int starts = 0;
    // 600 * 20 = 12000 frames give 600 chances; at one in six that is 100 starts, and the bounds
    // of 70 and 130 leave room for chance.
    for (int i = 0; i < 600 * 20; ++i) {
        Step(1);
        if (Slot() != WIFE_STILL) {
            ++starts;
            // Putting her back to still at once keeps a long fidget from covering later chances
            // and lowering the count.
            Instance().PlayClip(WIFE_STILL);
        }
    }
    EXPECT_GT(starts, 70);
    EXPECT_LT(starts, 130);
}

TEST_F(WifeTest, AFidgetEndsStandingStill)
{
    Instance().PlayClip(WIFE_FIDGET_EARLY);
    // 70 frames of animation at 25 a second: 2.8 s, 70 frames of 40 ms.
    const int frames = FramesUntilSlotChanges(200);
    // One frame either side of 70 allows for rounding where the clip's end falls between frames.
    EXPECT_GE(frames, 69);
    EXPECT_LE(frames, 71);
    EXPECT_EQ(Slot(), WIFE_STILL);
}

struct LoopCase {
    const char* name;
    int slot;
    bool loops; // else holds its last frame
};

class WifeLoopTest : public WifeTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(WifeLoopTest, HurryAndCheerLoopMourningHoldsItsLastFrame)
{
    Instance().PlayClip(GetParam().slot);
    const AnimationClip clip = Instance().clips[GetParam().slot];
    int restarts = 0;
    // Clip time is counted in animation frames, so it must stay between the clip's first and last
    // frame.
    float previous = Instance().time;
    // Twice through the clip, a frame of animation per step.
    for (int i = 0; i < 2 * (clip.lastFrame - clip.firstFrame) + 5; ++i) {
        Step(1);
        ASSERT_EQ(Slot(), GetParam().slot);
        EXPECT_GE(Instance().time, static_cast<float>(clip.firstFrame));
        EXPECT_LE(Instance().time, static_cast<float>(clip.lastFrame));
        // A restart is any step where the time goes backwards; for the hurry clip, 300 to 370, the
        // 2 * 70 + 5 = 145 steps hold two wraps but not a third.
        restarts += Instance().time < previous;
        previous = Instance().time;
    }
    if (GetParam().loops) {
        EXPECT_EQ(restarts, 2);
    } else {
        // The mourning clip never wraps and rests on its last frame.
        EXPECT_EQ(restarts, 0);
        EXPECT_FLOAT_EQ(Instance().time, static_cast<float>(clip.lastFrame));
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, WifeLoopTest,
                         testing::Values(LoopCase{"Hurry", WIFE_HURRY, true}, LoopCase{"Cheer", WIFE_CHEER, true},
                                         LoopCase{"Mourn", WIFE_MOURN, false}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

struct HurryCase {
    const char* name;
    int slot;
    int after;
};

class WifeHurryTest : public WifeTest, public testing::WithParamInterface<HurryCase> {};

TEST_P(WifeHurryTest, HurriesOnlyOverStandingOrFidgeting)
{
    Instance().PlayClip(GetParam().slot);
    // Hurry is tried over each starting slot; mourning and cheering must come through it
    // unchanged.
    wife.WifeHurry();
    EXPECT_EQ(Slot(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Slots, WifeHurryTest,
                         testing::Values(HurryCase{"Still", WIFE_STILL, WIFE_HURRY},
                                         HurryCase{"FidgetEarly", WIFE_FIDGET_EARLY, WIFE_HURRY},
                                         HurryCase{"FidgetLate", WIFE_FIDGET_LATE, WIFE_HURRY},
                                         HurryCase{"Mourn", WIFE_MOURN, WIFE_MOURN},
                                         HurryCase{"Cheer", WIFE_CHEER, WIFE_CHEER}),
                         [](const testing::TestParamInfo<HurryCase>& info) { return info.param.name; });

TEST_F(WifeTest, HurryingNeverTurnsIntoFidgeting)
{
    wife.WifeHurry();
    // At 96 percent a still wife would pick the later fidget, and 2000 frames give about a hundred
    // chances, yet hurrying must hold.
    board.levelElapsed = board.levelTimeout / 100 * 96;
    Step(2000);
    EXPECT_EQ(Slot(), WIFE_HURRY);
}

TEST_F(WifeTest, MourningAndCheeringReplaceAnything)
{
    wife.WifeHurry();
    // Order matters: hurry first, then mourning replaces it, and cheering replaces mourning.
    wife.WifeMourn();
    EXPECT_EQ(Slot(), WIFE_MOURN);
    wife.WifeCheer();
    EXPECT_EQ(Slot(), WIFE_CHEER);
}

TEST_F(WifeTest, DrawsOpaqueWithEachFrameInItsOwnTexture)
{
    // Whatever was drawn before left other states behind.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Each state is set to something other than what DrawWife needs, so each expectation below
    // proves she sets that state herself.
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    // Clearing the recorder leaves only her own draws in the list.
    GetGraphicsRecorder().Clear();
    wife.DrawWife();
    const auto& draws = GetGraphicsRecorder().Draws();
    // The root and its three frames.
    ASSERT_EQ(draws.size(), 4u);
    // The recorded state holds device textures, so the pointers inside the game textures are
    // compared, not the wrappers.
    const void* first = Instance().textures[0]->texture;
    const void* second = Instance().textures[1]->texture;
    int secondTextured = 0;
    for (const RecordedDraw& draw : draws) {
        const DeviceState& s = draw.state;
        EXPECT_EQ(s.Get(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_CCW));
        EXPECT_EQ(s.Get(D3DRS_ALPHATESTENABLE), 0u);
        EXPECT_EQ(s.Get(D3DRS_ALPHABLENDENABLE), 0u);
        EXPECT_EQ(s.Get(D3DRS_ZENABLE), static_cast<DWORD>(D3DZB_TRUE));
        EXPECT_EQ(s.Get(D3DRS_ZWRITEENABLE), 1u);
        EXPECT_EQ(s.Get(0, D3DTSS_COLOROP), static_cast<DWORD>(D3DTOP_MODULATE));
        EXPECT_EQ(s.Get(0, D3DTSS_COLORARG1), static_cast<DWORD>(D3DTA_TEXTURE));
        EXPECT_EQ(s.Get(0, D3DTSS_COLORARG2), static_cast<DWORD>(D3DTA_DIFFUSE));
        EXPECT_EQ(s.Get(0, D3DTSS_ALPHAOP), static_cast<DWORD>(D3DTOP_DISABLE));
        EXPECT_TRUE(s.textures[0] == first || s.textures[0] == second);
        secondTextured += s.textures[0] == second;
    }
    // Two of the four draws carry the second texture, as many as the named nodes found with it
    // above.
    EXPECT_EQ(secondTextured, 2);
}

TEST_F(WifeTest, WithoutABodyNothingHappens)
{
    // A default-built wife has no body: every call must return without drawing or creating one.
    CGWife empty;
    empty.UpdateWife();
    empty.DrawWife();
    empty.WifeHurry();
    empty.WifeMourn();
    EXPECT_EQ(empty.body, nullptr);
    EXPECT_TRUE(GetGraphicsRecorder().Draws().empty());
}

} // namespace
