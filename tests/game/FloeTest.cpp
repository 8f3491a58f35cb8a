// Floes on small boards, frame by frame: bobbing, plain floes sinking and
// rising within the board's limit, carriers, drifting floes and mines.
#include "PlayBoard.h"

#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"

namespace {

class FloeTest : public PlayBoardTest {
protected:
    // The hero waits on (0, 0), on a floe that never sinks; the floes under
    // test stand elsewhere.
    void StartWithLimit(std::vector<Letter> letters, int maxDisabled)
    {
        // Every layout gets the hero at (0, 0). The board's sinking limit is set through Start's
        // callback before the board loads.
        letters.push_back({0, 0, 'H'});
        Start(letters, [&](BoardDescription& b) { b.maxDisabledPlatforms = maxDisabled; });
        // 1 << 30 ms is about twelve days, so the hero's floe never reaches the end of its life
        // period during a test.
        Floe(0, 0)->lifeTime = 1 << 30;
    }

    static bool Solid(int column, int row) { return (CellFlags(column, row) & CELL_SOLID) != 0; }
};

} // namespace

TEST_F(FloeTest, BobsOnTheSineTableWrappingAtAFullTurn)
{
    StartWithLimit({{3, 3, 'X'}}, 0);
    CGPlatformObject* floe = Floe(3, 3);
    ASSERT_NE(floe, nullptr);
    floe->bobPhase = 100.0f;
    RunFrames(1, 40); // 0.13 degrees per ms
    // 100 plus 0.13 degrees times 40 ms gives 105.2. The height is the table entry at the whole
    // part of the phase, 105.
    EXPECT_FLOAT_EQ(floe->bobPhase, 105.2f);
    EXPECT_FLOAT_EQ(floe->GetY(), sineTable[105]);
    floe->bobPhase = 358.0f;
    RunFrames(1, 40);
    // Past 360 the phase starts again near zero. The test expects exactly 3.0 and the height from
    // entry 3.
    EXPECT_FLOAT_EQ(floe->bobPhase, 3.0f);
    EXPECT_FLOAT_EQ(floe->GetY(), sineTable[3]);
}

TEST_F(FloeTest, APlainFloeSinksStaysUnderAndRisesAgain)
{
    StartWithLimit({{3, 3, '1'}}, 1);
    CGPlatformObject* floe = Floe(3, 3);
    ASSERT_NE(floe, nullptr);
    // A 100 ms period ends within the first frames, and a limit of 1 leaves room for this floe to
    // sink.
    floe->lifeTime = 100;
    ASSERT_TRUE(RunUntil([&] { return floe->state == PS_SINKING; }, 10));
    EXPECT_EQ(board.disabledPlatforms, 1);

    // One unit per second; the cell stays solid all the way down.
    const float top = floe->GetY();
    // 25 frames of 40 ms is one second, which lowers it by one unit.
    RunFrames(25);
    EXPECT_NEAR(floe->GetY(), top - 1.0f, 1e-3f);
    EXPECT_TRUE(Solid(3, 3));
    ASSERT_TRUE(RunUntil([&] { return floe->state == PS_UNDER_WATER; }, 400));
    EXPECT_LT(floe->GetY(), waterLevel - 1.0f);
    EXPECT_FALSE(Solid(3, 3));
    EXPECT_EQ(floe->sinkTime, levelCounters.gameClock);
    // Going under draws a break time from 5 to 10 s.
    EXPECT_GE(floe->breakTime, 5000);
    EXPECT_LT(floe->breakTime, 10000);

    // Under water it is not drawn; after its break it is solid at once.
    const std::int64_t sunk = levelCounters.gameClock;
    ASSERT_TRUE(RunUntil([&] { return floe->state == PS_RISING; }, 300));
    EXPECT_GT(levelCounters.gameClock - sunk, floe->breakTime);
    // It starts rising on the first frame after the break has passed, so at most one 40 ms frame
    // late.
    EXPECT_LE(levelCounters.gameClock - sunk, floe->breakTime + 40);
    EXPECT_TRUE(Solid(3, 3));
    ASSERT_TRUE(RunUntil([&] { return floe->state == PS_UP; }, 400));
    // Reaching the top puts it exactly at height 0, restarts its period and gives its slot back to
    // the limit.
    EXPECT_EQ(floe->GetY(), 0.0f);
    EXPECT_EQ(floe->phaseStart, levelCounters.gameClock);
    EXPECT_EQ(board.disabledPlatforms, 0);
}

TEST_F(FloeTest, AFloeUnderWaterIsNotSubmitted)
{
    StartWithLimit({{3, 3, '1'}}, 1);
    CGPlatformObject* floe = Floe(3, 3);
    floe->state = PS_UNDER_WATER;
    floe->sinkTime = static_cast<int>(levelCounters.gameClock);
    // A 100 s break keeps the floe under water for the whole test.
    floe->breakTime = 100000;
    RunFrames(1);
    // submittedFrame equals the frame number only for a floe that was queued for drawing in that
    // frame.
    EXPECT_NE(floe->submittedFrame, frameClock.frameNumber);
    floe->state = PS_UP;
    RunFrames(1);
    EXPECT_EQ(floe->submittedFrame, frameClock.frameNumber);
}

TEST_F(FloeTest, WithALimitOfZeroNoFloeEverSinks)
{
    StartWithLimit({{3, 3, '1'}, {4, 3, '1'}, {5, 3, '1'}}, 0);
    RunFrames(1000, 50); // 50 s, more than two longest periods
    for (const auto& floe : board.platforms) {
        if (floe->column == 0)
            continue; // the hero's
        EXPECT_EQ(floe->state, PS_UP);
        EXPECT_TRUE(Solid(floe->column, floe->row));
        // A positive phaseStart shows that each floe reached the end of its period and restarted
        // it instead of sinking.
        EXPECT_GT(floe->phaseStart, 0) << "the period was never restarted";
    }
    EXPECT_EQ(board.disabledPlatforms, 0);
}

TEST_F(FloeTest, AFloeThatMetTheLimitWaitsAWholeNewPeriod)
{
    StartWithLimit({{3, 3, '1'}, {5, 3, '1'}}, 1);
    CGPlatformObject* first = Floe(3, 3);
    CGPlatformObject* second = Floe(5, 3);
    first->lifeTime = 100;
    second->lifeTime = 200;
    // The first floe's 100 ms period ends first and takes the only slot. When the second's 200 ms
    // runs out, the limit is already met, so it only restarts its period.
    ASSERT_TRUE(RunUntil([&] { return second->phaseStart != 0; }, 20));
    EXPECT_EQ(first->state, PS_SINKING);
    EXPECT_EQ(second->state, PS_UP);
    const std::int64_t restarted = second->phaseStart;
    EXPECT_EQ(restarted, levelCounters.gameClock);
    // The new period is drawn from 10 to 20 s.
    EXPECT_GE(second->lifeTime, 10000);
    EXPECT_LT(second->lifeTime, 20000);

    // The first comes back at once: the second still waits out its period.
    first->state = PS_RISING;
    // Just below the top, so one frame brings the first floe up and frees the slot.
    first->SetY(-0.01f);
    RunFrames(1);
    EXPECT_EQ(board.disabledPlatforms, 0);
    // 600 frames of 40 ms is 24 s, longer than the longest 20 s period.
    ASSERT_TRUE(RunUntil([&] { return second->state != PS_UP; }, 600));
    EXPECT_GT(levelCounters.gameClock - restarted, second->lifeTime);
    EXPECT_LE(levelCounters.gameClock - restarted, second->lifeTime + 40);
}

TEST_F(FloeTest, ACarrierBecomesPlainWithoutANewPeriod)
{
    StartWithLimit({{3, 3, 'F'}}, 1);
    CGPlatformObject* floe = Floe(3, 3);
    ASSERT_EQ(floe->kind, PLATFORM_CARRIER);
    // The short period has run out, but a carrier does not sink while it carries its fish.
    floe->lifeTime = 100;
    RunFrames(10);
    EXPECT_EQ(floe->state, PS_UP);
    const int periodStart = floe->phaseStart;

    CGFishObject* fish = FindItem(3, 3);
    ASSERT_NE(fish, nullptr);
    RemoveItem(*fish);
    EXPECT_EQ(floe->kind, PLATFORM_PLAIN);
    RunFrames(1);
    EXPECT_EQ(floe->state, PS_SINKING);
    // Once plain, the floe sinks on the next frame with its old, already expired period, without a
    // fresh one.
    EXPECT_EQ(floe->phaseStart, periodStart);
}

TEST_F(FloeTest, HiddenFloesNeverChange)
{
    StartWithLimit({{3, 3, 'I'}}, 3);
    CGPlatformObject* floe = Floe(3, 3);
    ASSERT_EQ(floe->kind, PLATFORM_HIDDEN);
    // A zero period still changes nothing, because a hidden floe neither moves nor sinks.
    floe->lifeTime = 0;
    RunFrames(50);
    EXPECT_EQ(floe->state, PS_UP);
    EXPECT_EQ(floe->GetY(), 0.0f);
    EXPECT_NE(floe->submittedFrame, frameClock.frameNumber);
    // The flags are compared whole, so no other bit may be set on a hidden cell.
    EXPECT_EQ(CellFlags(3, 3), CELL_PLATFORM | CELL_SOLID | CELL_HIDDEN);
}

// Moving floes along a row ('2', columns) and along a column ('3', rows).
struct Drift {
    const char* name;
    char letter;
};

class DriftingFloe : public FloeTest, public testing::WithParamInterface<Drift> {
protected:
    // A cell `index` steps along the floe's line, through row or column 5.
    Letter At(int index, char letter) const
    {
        // Along a row the index is the column through row 5, and along a column it is the row
        // through column 5.
        return GetParam().letter == '2' ? Letter{index, 5, letter} : Letter{5, index, letter};
    }
    int Column(int index) const { return GetParam().letter == '2' ? index : 5; }
    int Row(int index) const { return GetParam().letter == '2' ? 5 : index; }
    static int Index(const CGPlatformObject& floe) { return floe.kind == PLATFORM_MOVING_X ? floe.column : floe.row; }
    static float Coordinate(const CGPlatformObject& floe)
    {
        return floe.kind == PLATFORM_MOVING_X ? floe.GetX() : floe.GetZ();
    }

    CGPlatformObject* Mover(int index)
    {
        CGPlatformObject* floe = Floe(Column(index), Row(index));
        // A zero period makes the floe start moving on the next frame.
        if (floe)
            floe->lifeTime = 0;
        return floe;
    }
    // Runs until the floe waits again; false when it never does.
    bool RunUntilStopped(CGPlatformObject& floe)
    {
        // One frame is run first, then up to 1000 more while waiting for the floe to be back in
        // PS_UP.
        RunFrames(1);
        return RunUntil([&] { return floe.state == PS_UP; }, 1000);
    }
};

TEST_P(DriftingFloe, ChoosesItsDirectionByTheTickParity)
{
    StartWithLimit({At(5, GetParam().letter)}, 0);
    CGPlatformObject* floe = Mover(5);
    ASSERT_NE(floe, nullptr);
    RunFrames(1, 40); // even tick: down first
    ASSERT_EQ(frameClock.lastFrameTick % 2, 0u);
    // A moving floe reports PS_UNDER_WATER. Its speed comes from the same tick, so a tick of 40
    // would give 40 % 16 + 8 = 16.
    EXPECT_EQ(floe->state, PS_UNDER_WATER);
    EXPECT_EQ(floe->direction, -1);
    EXPECT_EQ(floe->speed, static_cast<int>(frameClock.lastFrameTick % 16) + 8);

    // A second load starts from a fresh board, and a 41 ms frame makes the tick odd.
    StartWithLimit({At(5, GetParam().letter)}, 0);
    floe = Mover(5);
    RunFrames(1, 41); // odd tick: up first
    ASSERT_EQ(frameClock.lastFrameTick % 2, 1u);
    EXPECT_EQ(floe->direction, 1);
}

TEST_P(DriftingFloe, GivesUpItsCellPastTwentyUnitsAndTakesTheNextAtTheMiddle)
{
    StartWithLimit({At(5, GetParam().letter)}, 0);
    CGPlatformObject* floe = Mover(5);
    RunFrames(1, 41); // towards index 6
    ASSERT_EQ(floe->direction, 1);
    // 20 units past the centre of index 5 is coordinate 340.
    ASSERT_TRUE(RunUntil([&] { return Coordinate(*floe) >= 64 * 5 + 20; }, 400));
    EXPECT_EQ(floe->inTransit, 1);
    EXPECT_EQ(CellFlags(Column(5), Row(5)) & (CELL_PLATFORM | CELL_SOLID), 0);
    // In transit it holds neither cell: the old one has lost its flags and the next is not yet
    // taken.
    EXPECT_EQ(CellFlags(Column(6), Row(6)) & CELL_PLATFORM, 0);
    ASSERT_TRUE(RunUntil([&] { return Index(*floe) == 6; }, 400));
    // It takes index 6 from coordinate 352, halfway between 320 and 384.
    EXPECT_GE(Coordinate(*floe), 64 * 6 - 32);
    EXPECT_EQ(floe->inTransit, 0);
    EXPECT_EQ(CellFlags(Column(6), Row(6)) & (CELL_PLATFORM | CELL_SOLID), CELL_PLATFORM | CELL_SOLID);
}

TEST_P(DriftingFloe, NeverStartsIntoIndexZeroButDriftsOnIntoIt)
{
    // At index 1 with index 2 taken it cannot start at all.
    StartWithLimit({At(1, GetParam().letter), At(2, '1')}, 0);
    CGPlatformObject* floe = Mover(1);
    RunFrames(1, 40);
    EXPECT_EQ(floe->state, PS_UP);
    EXPECT_EQ(floe->direction, 0);
    // With index 2 taken and index 0 not allowed as a start, it stays put and restarts its period.
    EXPECT_EQ(floe->phaseStart, levelCounters.gameClock);

    // From index 3 it goes down and travels on to 0, where it stops.
    StartWithLimit({At(3, GetParam().letter)}, 0);
    floe = Mover(3);
    RunFrames(1, 40);
    ASSERT_EQ(floe->direction, -1);
    ASSERT_TRUE(RunUntilStopped(*floe));
    EXPECT_EQ(Index(*floe), 0);
    // Once moving, it passes into index 0 and stops at coordinate 0.
    EXPECT_EQ(Coordinate(*floe), 0.0f);
}

TEST_P(DriftingFloe, StopsInFrontOfAnyFloeEvenASunkOne)
{
    StartWithLimit({At(5, GetParam().letter), At(9, '1')}, 1);
    CGPlatformObject* sunk = Floe(Column(9), Row(9));
    sunk->state = PS_UNDER_WATER;
    sunk->breakTime = 1000000;
    ClearCellFlags(Column(9), Row(9), CELL_SOLID);
    CGPlatformObject* floe = Mover(5);
    RunFrames(1, 41); // up
    ASSERT_EQ(floe->direction, 1);
    ASSERT_TRUE(RunUntilStopped(*floe));
    // The floe at index 9 has gone under and lost CELL_SOLID, yet the mover still stops one cell
    // short of it, at 8, coordinate 512.
    EXPECT_EQ(Index(*floe), 8);
    EXPECT_EQ(Coordinate(*floe), 64.0f * 8);
}

TEST_P(DriftingFloe, NeverLeavesTheGrid)
{
    StartWithLimit({At(9, GetParam().letter)}, 0);
    CGPlatformObject* floe = Mover(9);
    RunFrames(1, 41); // up
    ASSERT_EQ(floe->direction, 1);
    ASSERT_TRUE(RunUntilStopped(*floe));
    // Index 11 is the last of the 12 cells, coordinate 704.
    EXPECT_EQ(Index(*floe), 11);
    EXPECT_EQ(Coordinate(*floe), 64.0f * 11);
    // Waiting at the edge, its only way is back.
    floe->lifeTime = 0;
    RunFrames(1, 41);
    // Even on an odd tick, which would mean up, the edge leaves only the way back.
    EXPECT_EQ(floe->direction, -1);
}

INSTANTIATE_TEST_SUITE_P(Floe, DriftingFloe, testing::Values(Drift{"AlongARow", '2'}, Drift{"AlongAColumn", '3'}),
                         [](const testing::TestParamInfo<Drift>& info) { return std::string(info.param.name); });

TEST_F(FloeTest, AMineShowsItsExplosionAt2700MsAndLosesItsFloorAt3000)
{
    Start({{4, 3, 'H'}, {4, 4, 'B'}, {5, 5, 'E'}, {7, 7, 'E'}});
    CGPlatformObject* mine = Floe(4, 4);
    ASSERT_EQ(mine->kind, PLATFORM_MINE);
    // Moving up takes the hero from row 3 onto the mine at row 4, and landing on the mine arms it
    // with the fuse starting now.
    ASSERT_TRUE(Jump(MOVE_UP));
    ASSERT_EQ(theHero->row, 4);
    ASSERT_TRUE(mine->IsArmed());
    EXPECT_EQ(mine->fuse, kMineFuse);
    EXPECT_EQ(mine->fuseStart, levelCounters.gameClock);

    // Ten-millisecond frames up to the edges.
    RunFrames(270, 10);
    EXPECT_EQ(mine->exploded, 0);
    EXPECT_EQ(levelCounters.killedEnemies, 0);
    RunFrames(1, 10);
    EXPECT_EQ(mine->exploded, 1);
    // One frame later, at 2710 ms, it explodes. It kills the diagonal neighbour at (5, 5) and
    // spares the enemy at (7, 7).
    EXPECT_EQ(levelCounters.killedEnemies, 1); // the neighbour only
    ASSERT_NE(FindEnemyAt(7, 7), nullptr);
    EXPECT_EQ(FindEnemyAt(5, 5), nullptr);

    // 29 more frames bring it to 3000 ms, and the floor still holds.
    RunFrames(29, 10);
    EXPECT_TRUE(Solid(4, 4));
    EXPECT_EQ(theHero->state, HS_STANDING);
    // At 3010 ms the cell loses its floe, and the hero standing on it drowns.
    RunFrames(1, 10);
    EXPECT_EQ(CellFlags(4, 4) & (CELL_PLATFORM | CELL_SOLID), 0);
    EXPECT_EQ(mine->state, PS_UNDER_WATER);
    EXPECT_EQ(theHero->state, HS_DROWNED);

    // Spent, it is no longer drawn.
    RunFrames(1, 10);
    EXPECT_NE(mine->submittedFrame, frameClock.frameNumber);
}
