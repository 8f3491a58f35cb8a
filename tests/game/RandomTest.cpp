// The one random generator and the sine table every moving thing reads.
#include "game/Board.h"
#include "platform/GameRandom.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GameRandom, StartsAtOneAndStepsLikeTheRuntimeGenerator)
{
    SetGameRandState(1);
    EXPECT_EQ(GameRand(), 41);
    EXPECT_EQ(GameRand(), 18467);
    EXPECT_EQ(GameRand(), 6334);
    SetGameRandState(1);
    EXPECT_EQ(GameRand(), 41);
}

TEST(GameRandom, StaysWithinFifteenBits)
{
    SetGameRandState(0xDEADBEEF);
    for (int i = 0; i < 10000; ++i) {
        const int value = GameRand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

TEST(SineTable, HoldsSinesOfWholeDegreesWithTheGamesFactor)
{
    FreeSineTable();
    EXPECT_EQ(sineTable, nullptr);
    BuildSineTable();
    ASSERT_NE(sineTable, nullptr);
    const float* first = sineTable;
    BuildSineTable();
    EXPECT_EQ(sineTable, first) << "built once";
    EXPECT_FLOAT_EQ(sineTable[0], 0.0f);
    EXPECT_FLOAT_EQ(sineTable[90], std::sin(90 * 0.017452778f));
    EXPECT_NEAR(sineTable[90], 1.0f, 1e-6f);
    // The factor is a little below pi / 180, so 360 degrees is not quite 0.
    EXPECT_LT(sineTable[360], 0.0f);
    EXPECT_GT(sineTable[360], -0.001f);
}
