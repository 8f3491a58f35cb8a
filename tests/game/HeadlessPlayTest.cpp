// Whole levels played headless by the autoplayer, as the board checks play
// them: the result of a won, a lost and a scripted board, and the same run
// for the same seed.
#include "GameplayTest.h"

#include "game/Board.h"
#include "tools/autoplay/HeadlessPlay.h"

#include <gtest/gtest.h>

namespace {

// The hero at (6, 9) by the delivery cells, a field of floes below him.
const std::vector<std::string> kField = {
    "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "0001F1110000",
    "000111F10000", "000F11110000", "000011110000", "0000111H0000", "0000IIII0000", "000000000000",
};

BoardDescription FieldBoard(int quota, int seconds)
{
    BoardDescription board = GameplayTest::SmallBoard(kField);
    board.fishesToTake = quota;
    board.levelTimeout = seconds;
    return board;
}

} // namespace

TEST(HeadlessPlayTest, AWonLevelReportsItsTimeAndNoLivesLost)
{
    HeadlessWorld world;
    ASSERT_TRUE(world.Ready());
    const LevelRun run = world.Play(FieldBoard(5, 90), 1, 0, 1);
    EXPECT_TRUE(run.won);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.livesLost, 0);
    EXPECT_GT(run.timeUsed, 5 * 2 * 660);
    EXPECT_LT(run.timeUsed, 90000);
    EXPECT_TRUE(run.Passed(false));
}

TEST(HeadlessPlayTest, ABoardTooShortForItsQuotaIsLostToTheClock)
{
    HeadlessWorld world;
    ASSERT_TRUE(world.Ready());
    const LevelRun run = world.Play(FieldBoard(5, 4), 1, 0, 1);
    EXPECT_FALSE(run.won);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.livesLost, 3);
    EXPECT_FALSE(run.Passed(false));
}

TEST(HeadlessPlayTest, TheSameSeedPlaysTheSameLevel)
{
    HeadlessWorld world;
    ASSERT_TRUE(world.Ready());
    BoardDescription board = FieldBoard(4, 90);
    board.maxDisabledPlatforms = 6;
    board.platformLifeTime = 3;
    const LevelRun first = world.Play(board, 1, 1, 7);
    const LevelRun again = world.Play(board, 1, 1, 7);
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.timeUsed, again.timeUsed);
    EXPECT_EQ(first.won, again.won);
}

TEST(HeadlessPlayTest, ABoardPlaysTheSameAloneOrAfterOthers)
{
    // Sinking floes and jumping enemies: their timers run on the game clock
    // and their animations on the frame count, which other runs advance.
    BoardDescription busy = FieldBoard(4, 90);
    busy.maxDisabledPlatforms = 4;
    busy.platformLifeTime = 4;
    busy.enemies[0].count = 2;
    busy.enemies[1].count = 1;
    LevelRun alone;
    {
        HeadlessWorld world;
        ASSERT_TRUE(world.Ready());
        alone = world.Play(busy, 3, 1, 5);
    }
    HeadlessWorld world;
    ASSERT_TRUE(world.Ready());
    world.Play(FieldBoard(5, 90), 1, 0, 2);
    world.Play(busy, 2, 2, 9);
    const LevelRun after = world.Play(busy, 3, 1, 5);
    EXPECT_EQ(after.frames, alone.frames);
    EXPECT_EQ(after.timeUsed, alone.timeUsed);
    EXPECT_EQ(after.won, alone.won);
    EXPECT_EQ(after.livesLost, alone.livesLost);
    EXPECT_EQ(after.killedByEnemy, alone.killedByEnemy);
}

struct ScriptCase {
    const char* name;
    std::vector<int> moves;
    bool passes;
};

class ScriptedPlayTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedPlayTest, PassesWhenItsMovesPlayOutAndTakeItsBonus)
{
    // The extra life lies right below the hero (at (7, 9)), a fish one further.
    std::vector<std::string> map = kField;
    map[8][7] = 'A';
    map[7][7] = 'F';
    BoardDescription board = GameplayTest::SmallBoard(map);
    board.fishesToTake = 4;
    board.levelTimeout = 60;
    board.bonusCounts[BONUS_ADD_LIFE] = 1;
    board.moves = GetParam().moves;
    board.heroeMovingSize = static_cast<int>(board.moves.size());

    HeadlessWorld world;
    ASSERT_TRUE(world.Ready());
    const LevelRun run = world.Play(board, 2, 0, 3);
    EXPECT_TRUE(run.movesPlayed);
    EXPECT_EQ(run.Passed(true), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Moves, ScriptedPlayTest,
                         testing::Values(ScriptCase{"DownToTheBonusAndBack", {MOVE_DOWN, MOVE_UP, MOVE_UP}, true},
                                         ScriptCase{"PastTheBonus", {MOVE_LEFT, MOVE_RIGHT}, false},
                                         ScriptCase{"IntoTheWater", {MOVE_RIGHT}, false}),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });
