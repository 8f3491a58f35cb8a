// The hero on small boards, frame by frame: jumps into the water, onto
// sinking floes and hidden cells, bumps and push-backs by heavy enemies,
// deaths by enemies and by time, and the closed cells.
#include "PlayBoard.h"

#include "state/GameState.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"
#include "scene/Model.h"

namespace {

// Adds nothing to PlayBoardTest, so the plain tests of this file are reported under HeroTest, and
// the parameterised fixtures below get the same board helpers through it.
class HeroTest : public PlayBoardTest {};

// Names each instance of a parameterised test after its case's name field, so every case struct
// needs a name convertible to std::string, unique within its suite and valid as a gtest name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace

TEST_F(HeroTest, AJumpBeyondTheGridDrownsHimAndCostsALife)
{
    Start({{0, 5, 'H'}}, [](BoardDescription& b) { b.fishesToTake = 5; });
    // From column 0 a left jump leaves the grid, so he lands at column -1 with no floe under him.
    ASSERT_TRUE(Jump(MOVE_LEFT));
    EXPECT_EQ(Hero().state, HS_DROWNED);
    EXPECT_EQ(Hero().column, -1);
    EXPECT_NEAR(Hero().body->GetY(), waterLevel + 1.0f, 0.5f);

    // When the drowning has played the level starts again with one life less.
    ASSERT_TRUE(RunUntil([] { return levelCounters.livesCarried == 2; }, 100));
    // The restart puts him back, standing, on his start column 0 with the carried count of lives.
    EXPECT_EQ(Hero().lives, 2);
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(Hero().column, 0);
}

// One floe's state just before the hero lands: its height, whether its cell keeps CELL_SOLID, and
// the hero state expected after the landing.
struct FloeFate {
    const char* name;
    int state;
    float y; // relative to the water for floes under it
    bool solid;
    int heroAfter;
};

class LandingOnAChangingFloe : public HeroTest, public testing::WithParamInterface<FloeFate> {};

TEST_P(LandingOnAChangingFloe, DrownsOnlyWhenTheFloeIsGone)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}}, [](BoardDescription& b) { b.maxDisabledPlatforms = 1; });
    CGPlatformObject* floe = Floe(5, 6);
    ASSERT_NE(floe, nullptr);
    floe->state = GetParam().state;
    floe->SetY(GetParam().y);
    // A break time far beyond the test keeps the floe's own timer from moving it to another state
    // during the jump; the disabled count of 1 matches the one floe forced out of PS_NORMAL.
    floe->breakTime = 100000;
    board.disabledPlatforms = 1;
    if (!GetParam().solid)
        ClearCellFlags(5, 6, CELL_SOLID);

    ASSERT_TRUE(Jump(MOVE_UP));
    EXPECT_EQ(Hero().state, GetParam().heroAfter);
    EXPECT_EQ(Hero().row, 6);
}

// Both sinking cases keep the cell solid, so the outcome rests on the height: at -9.5 he drowns,
// at 0.0 he stands.
INSTANTIATE_TEST_SUITE_P(Hero, LandingOnAChangingFloe,
                         testing::Values(FloeFate{"SankDuringTheJump", PS_SINKING, -9.5f, true, HS_DROWNED},
                                         FloeFate{"AlreadyUnderWater", PS_UNDER_WATER, -10.5f, false, HS_DROWNED},
                                         FloeFate{"StillSinking", PS_SINKING, 0.0f, true, HS_STANDING},
                                         FloeFate{"Rising", PS_RISING, -5.0f, true, HS_STANDING}),
                         CaseName<FloeFate>);

// What the hero carries and his jump duration before stepping onto the delivery cell 'I', with the
// count delivered and the jump duration expected after.
struct Delivery {
    const char* name;
    int fish, marlins, moveDuration;
    int delivered, moveDurationAfter;
};

class DeliveringToTheWife : public HeroTest, public testing::WithParamInterface<Delivery> {};

TEST_P(DeliveringToTheWife, CountsAMarlinAsFiveAndLightensHisJump)
{
    // A quota of 20 is more than any case delivers (at most 5), so no delivery here completes the
    // level.
    Start({{5, 5, 'H'}, {5, 6, 'I'}}, [](BoardDescription& b) { b.fishesToTake = 20; });
    CGHeroe& hero = Hero();
    hero.capacity = 2;
    hero.fishCarried = GetParam().fish;
    hero.marlinsCarried = GetParam().marlins;
    hero.carried = GetParam().fish + GetParam().marlins;
    hero.moveDuration = GetParam().moveDuration;

    ASSERT_TRUE(Jump(MOVE_UP));
    EXPECT_EQ(hero.state, HS_STANDING);
    EXPECT_EQ(hero.row, 6);
    EXPECT_EQ(board.fishDelivered, GetParam().delivered);
    EXPECT_EQ(hero.carried, 0);
    EXPECT_EQ(hero.fishCarried, 0);
    EXPECT_EQ(hero.marlinsCarried, 0);
    EXPECT_EQ(hero.moveDuration, GetParam().moveDurationAfter);
}

// Two fish deliver 2 and one marlin 5; the slow marlin jump returns to kMoveNormal, while
// kMoveFast is kept.
INSTANTIATE_TEST_SUITE_P(Hero, DeliveringToTheWife,
                         testing::Values(Delivery{"TwoFish", 2, 0, kMoveNormal, 2, kMoveNormal},
                                         Delivery{"AMarlin", 0, 1, kMoveMarlin, 5, kMoveNormal},
                                         Delivery{"FastJumpsStayFast", 1, 0, kMoveFast, 1, kMoveFast}),
                         CaseName<Delivery>);

// The level completes when the count delivered before plus the fish carried reaches the quota: 3+0
// and 2+1 both meet 3, while 0+1 stays below it.
struct Quota {
    const char* name;
    int deliveredBefore, fishCarried, quota;
    int heroAfter;
};

class QuotaOnAHiddenCell : public HeroTest, public testing::WithParamInterface<Quota> {};

TEST_P(QuotaOnAHiddenCell, CompletesTheLevelOnceTheQuotaIsMet)
{
    const int quota = GetParam().quota;
    Start({{5, 5, 'H'}, {5, 6, 'I'}}, [&](BoardDescription& b) { b.fishesToTake = quota; });
    board.fishDelivered = GetParam().deliveredBefore;
    Hero().fishCarried = Hero().carried = GetParam().fishCarried;

    ASSERT_TRUE(Jump(MOVE_UP));
    EXPECT_EQ(Hero().state, GetParam().heroAfter);
    if (GetParam().heroAfter == HS_COMPLETE) {
        // The cheering plays out, then the level is won.
        EXPECT_TRUE(RunUntil([] { return gameFlow.gameState == GS_LEVEL_END; }, 200));
    }
}

INSTANTIATE_TEST_SUITE_P(Hero, QuotaOnAHiddenCell,
                         testing::Values(Quota{"EmptyHandedAtTheQuota", 3, 0, 3, HS_COMPLETE},
                                         Quota{"CarryingTheLastFish", 2, 1, 3, HS_COMPLETE},
                                         Quota{"BelowTheQuota", 0, 1, 3, HS_STANDING}),
                         CaseName<Quota>);

TEST_F(HeroTest, AHeavyEnemyAheadBouncesHimBackOntoHisOwnFloe)
{
    Start({{5, 5, 'H'}, {5, 6, 'e'}});
    // Move rather than Jump: the bump starts at once, without any frame running.
    Hero().Move(MOVE_UP);
    EXPECT_EQ(Hero().state, HS_BUMPING);
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(Hero().row, 5);
    // The type 2 enemy is still on (5, 6) and nothing was killed: the bump only sends him back.
    ASSERT_NE(FindEnemy(2, 5, 6), nullptr);
    EXPECT_EQ(levelCounters.killedEnemies, 0);
}

TEST_F(HeroTest, WithTheHelmetHeJumpsOntoAHeavyEnemyAndKillsIt)
{
    Start({{5, 5, 'H'}, {5, 6, 'e'}});
    Hero().bonusFlags = HB_HELMET;
    CGEnemy* enemy = FindEnemy(2, 5, 6);
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(Jump(MOVE_UP));
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(Hero().row, 6);
    EXPECT_EQ(enemy->state, ES_DYING);
    EXPECT_EQ(levelCounters.killedEnemies, 1);
}

// The enemy appears only after two frames of the jump, when its target has already been chosen, so
// the landing turns into a push-back instead of a bump.
TEST_F(HeroTest, AHeavyEnemyThatMovedInDuringTheJumpPushesHimBackOneCell)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}});
    Hero().Move(MOVE_UP);
    ASSERT_EQ(Hero().state, HS_JUMPING);
    RunFrames(2);
    AddEnemy(2, 5, 6);
    ASSERT_TRUE(RunUntil([] { return Hero().state != HS_JUMPING; }, 30));
    EXPECT_EQ(Hero().state, HS_PUSHED);
    EXPECT_EQ(Hero().row, 6);
    // Thrown back onto the floe he came from, facing the enemy.
    EXPECT_FLOAT_EQ(Hero().body->GetYaw(), 3.1415f);
    // With the default 40 ms frames, the push lasts at least kPushDuration and ends within one
    // frame after it.
    const std::int64_t pushed = levelCounters.gameClock;
    ASSERT_TRUE(RunUntil([] { return Hero().state != HS_PUSHED; }, 30));
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(Hero().row, 5);
    EXPECT_GE(levelCounters.gameClock - pushed, kPushDuration);
    EXPECT_LT(levelCounters.gameClock - pushed, kPushDuration + 40);
}

TEST_F(HeroTest, APushBackOntoAFloeThatSankMeanwhileDrowns)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}}, [](BoardDescription& b) { b.maxDisabledPlatforms = 1; });
    Hero().Move(MOVE_UP);
    RunFrames(2);
    AddEnemy(2, 5, 6);
    // The floe he left is forced under water and its cell made non-solid, so the push-back lands
    // him in the water at row 5.
    CGPlatformObject* left = Floe(5, 5);
    left->state = PS_UNDER_WATER;
    left->breakTime = 100000;
    ClearCellFlags(5, 5, CELL_SOLID);
    // Sixty frames cover the rest of the jump and the whole push.
    ASSERT_TRUE(RunUntil([] { return Hero().state != HS_JUMPING && Hero().state != HS_PUSHED; }, 60));
    EXPECT_EQ(Hero().state, HS_DROWNED);
    EXPECT_EQ(Hero().row, 5);
}

// Whether he was already jumping, whether he wears the helmet, his expected state after the
// contact and how many enemies die.
struct EnemyContact {
    const char* name;
    bool crouching;
    bool helmet;
    int heroAfter;
    int killed;
};

class TypeOneEnemyOnHisCell : public HeroTest, public testing::WithParamInterface<EnemyContact> {};

TEST_P(TypeOneEnemyOnHisCell, KillsHimUnlessHeWearsTheHelmet)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}});
    Hero().bonusFlags = GetParam().helmet ? HB_HELMET : 0;
    // Crouching means a jump begun one frame earlier; the enemy then arrives on (5, 5) while he is
    // still there.
    if (GetParam().crouching) {
        Hero().Move(MOVE_UP);
        RunFrames(1);
    }
    CGEnemy& enemy = AddEnemy(1, 5, 5);
    RunFrames(1);
    EXPECT_EQ(Hero().state, GetParam().heroAfter);
    EXPECT_EQ(levelCounters.killedEnemies, GetParam().killed);
    EXPECT_EQ(enemy.state == ES_DYING, GetParam().killed == 1);
}

// Without the helmet he is killed either way; with it the enemy dies and he keeps standing, or
// keeps jumping if he had already started.
INSTANTIATE_TEST_SUITE_P(Hero, TypeOneEnemyOnHisCell,
                         testing::Values(EnemyContact{"Standing", false, false, HS_KILLED, 0},
                                         EnemyContact{"Crouching", true, false, HS_KILLED, 0},
                                         EnemyContact{"StandingWithTheHelmet", false, true, HS_STANDING, 1},
                                         EnemyContact{"CrouchingWithTheHelmet", true, true, HS_JUMPING, 1}),
                         CaseName<EnemyContact>);

TEST_F(HeroTest, KilledByAnEnemyHeSlidesTowardsTheMiddleAndLosesALife)
{
    Start({{1, 5, 'H'}}, [](BoardDescription& b) { b.fishesToTake = 5; });
    AddEnemy(1, 1, 5);
    RunFrames(1);
    ASSERT_EQ(Hero().state, HS_KILLED);
    const float startX = Hero().deathPos[0];
    float lastX = startX;
    // The lambda ends the run once the carried lives change from 3, and on each earlier frame
    // checks that his x never decreases.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (levelCounters.livesCarried != 3)
                return true;
            EXPECT_GE(theHero->body->GetX(), lastX);
            lastX = theHero->body->GetX();
            return false;
        },
        100));
    // The slide from column 1 carries him about 45 units to the right of where he died.
    EXPECT_NEAR(lastX, startX + 45.0f, 2.0f);
    EXPECT_EQ(levelCounters.livesCarried, 2);
}

TEST_F(HeroTest, TimeRunsOutOnlyWhileHeStands)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}});
    // One frame past the timeout while he stands is enough to end his time.
    board.levelElapsed = board.levelTimeout + 480;
    RunFrames(1);
    EXPECT_EQ(Hero().state, HS_TIME_OVER);
}

TEST_F(HeroTest, AJumpUnderWayFinishesBeforeTheTimeIsOver)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}});
    Hero().Move(MOVE_UP);
    // Ten frames later, well past the timeout, he is still in the air; the time-over state comes
    // only after he lands on row 6.
    board.levelElapsed = board.levelTimeout + 600;
    RunFrames(10);
    EXPECT_EQ(Hero().state, HS_JUMPING);
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().state, HS_TIME_OVER);
    EXPECT_EQ(Hero().row, 6);
}

struct ClosedCell {
    const char* name;
    int column, row, direction;
};

class TheClosedCells : public HeroTest, public testing::WithParamInterface<ClosedCell> {};

// Each target cell, (7, 11), (4, 11) and (5, 11), holds a floe, so the refusal comes from the cell
// being closed and not from open water; a moveStart of 0 shows the move never began.
TEST_P(TheClosedCells, CannotBeEntered)
{
    const ClosedCell c = GetParam();
    Start({{c.column, c.row, 'H'}, {4, 11, '1'}, {7, 11, '1'}, {5, 11, '1'}});
    Hero().Move(c.direction);
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(Hero().moveStart, 0);
}

INSTANTIATE_TEST_SUITE_P(Hero, TheClosedCells,
                         testing::Values(ClosedCell{"LeftFromColumn8", 8, 11, MOVE_LEFT},
                                         ClosedCell{"RightFromColumn3", 3, 11, MOVE_RIGHT},
                                         ClosedCell{"UpFromRow10", 5, 10, MOVE_UP}),
                         CaseName<ClosedCell>);

TEST_F(HeroTest, AnEnemyDyingBesideHimCannotKillHim)
{
    Start({{5, 5, 'H'}});
    Hero().bonusFlags = HB_HELMET;
    // The helmet makes the type 1 enemy on his cell die in the first frame rather than kill him.
    CGEnemy& enemy = AddEnemy(1, 5, 5);
    RunFrames(1);
    ASSERT_EQ(enemy.state, ES_DYING);
    // The helmet is gone while the body still slides off his floe.
    Hero().bonusFlags = 0;
    RunFrames(3);
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(levelCounters.killedEnemies, 1);
}

TEST_F(HeroTest, WithoutAFloeOnTheStartCellHeDrownsAtOnce)
{
    // No 'H' and open water on the default start cells of row 9.
    Start({{2, 2, '1'}}, [](BoardDescription& b) { b.fishesToTake = 5; });
    // A body is made for him even without a floe under him; the drowning comes with the first
    // frame.
    EXPECT_TRUE(Hero().HasBody());
    RunFrames(1);
    EXPECT_EQ(Hero().state, HS_DROWNED);
}

TEST_F(HeroTest, LandingOnAFishTakesIt)
{
    Start({{5, 5, 'H'}, {5, 6, 'F'}}, [](BoardDescription& b) { b.fishesToTake = 1; });
    ASSERT_TRUE(Jump(MOVE_UP));
    EXPECT_EQ(Hero().state, HS_STANDING);
    EXPECT_EQ(Hero().fishCarried, 1);
    EXPECT_EQ(Hero().carried, 1);
    EXPECT_EQ(FindItem(5, 6), nullptr);
    // The fish is taken off the board, and its floe becomes a plain one.
    EXPECT_EQ(Floe(5, 6)->kind, PLATFORM_PLAIN);
}

TEST_F(HeroTest, WhatHeCarriesIsShownAtHisSlotFrame)
{
    Start({{5, 5, 'H'}});
    CGHeroe& hero = Hero();
    ASSERT_NE(hero.slotFrame, nullptr);
    ASSERT_NE(hero.loadObject, nullptr);
    // The frame itself is hidden; the load stands in for it.
    EXPECT_FALSE(hero.slotFrame->flags & 1);
    RunFrames(1);
    // Carrying nothing, the load is not submitted in this frame.
    EXPECT_NE(hero.loadObject->submittedFrame, frameClock.frameNumber);

    hero.carried = hero.fishCarried = 1;
    RunFrames(1);
    EXPECT_EQ(hero.loadObject->submittedFrame, frameClock.frameNumber);
    // Carrying one fish, the load is drawn at the slot frame's world translation, which lies
    // within a unit of his body in x.
    EXPECT_FLOAT_EQ(hero.loadObject->GetX(), hero.slotFrame->world._41);
    EXPECT_FLOAT_EQ(hero.loadObject->GetY(), hero.slotFrame->world._42);
    EXPECT_FLOAT_EQ(hero.loadObject->GetZ(), hero.slotFrame->world._43);
    EXPECT_NEAR(hero.loadObject->GetX(), hero.body->GetX(), 1.0f);
}
