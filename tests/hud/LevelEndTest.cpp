// The level-end screen: the tally of a won board counted up step by step,
// Space skipping the count-up and leaving, and game over leading to the high
// scores only when the score earns a place.
#include "HudPlayTest.h"

#include "app/GameInput.h"
#include "ui/LevelScreens.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "platform/WinTypes.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class LevelEndTest : public HudPlayTest {
protected:
    void SetUp() override
    {
        HudPlayTest::SetUp();
        Start({{4, 4, 'H'}, {5, 4, '1'}});
        // Difficulty 1: the tally counts 400 points a second.
        ASSERT_EQ(CurrentDifficulty(), 1);
    }

    // A board won with 1000 points before the tally: 100 for the time, 500
    // for an enemy and 600 for a large diamond.
    void WinBoard()
    {
        levelCounters.score = 1000;
        levelTally.timeBonus = 100;
        levelCounters.killedEnemies = 1;
        levelCounters.largeDiamonds = 1;
        levelTally.tallyAfterTime = 1100;
        levelTally.tallyAfterEnemies = 1600;
        levelTally.tallyAfterDiamonds = 2200;
        Hero().lives = 2;
        SetGameState(GS_LEVEL_END);
    }

    // Game over with `points` and nothing to add.
    void LoseGame(std::int32_t points)
    {
        levelCounters.score = points;
        levelTally.timeBonus = 0;
        levelCounters.killedEnemies = 0;
        levelCounters.largeDiamonds = 0;
        levelTally.tallyAfterTime = levelTally.tallyAfterEnemies = levelTally.tallyAfterDiamonds = points;
        Hero().lives = 0;
        SetGameState(GS_LEVEL_END);
    }

    static void FillHighScores()
    {
        highScores.clear();
        const std::int32_t name[kNameLength] = {2, 2, 2, 2, 2};
        for (int i = 0; i < kHighScoresShown; ++i)
            AddHighScore(name, 9000 - 1000 * i);
    }
};

} // namespace

TEST_F(LevelEndTest, AWonBoardCountsUpEachStageAndWaitsForSpace)
{
    WinBoard();
    EXPECT_EQ(tallyStep, TALLY_WAIT);
    Frame();
    EXPECT_EQ(tallyStep, TALLY_SCORE) << "a won board starts the tally at once";

    // Each frame: the step, and the score the tally display showed.
    std::vector<std::int32_t> steps, scores;
    for (int frame = 0; frame < 200 && tallyStep < TALLY_DONE; ++frame) {
        Frame();
        steps.push_back(tallyStep);
        scores.push_back(levelCounters.score);
    }
    ASSERT_EQ(tallyStep, TALLY_DONE);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GE(steps[i], steps[i - 1]);
        EXPECT_LE(steps[i] - steps[i - 1], 1) << "one step at a time";
        EXPECT_GE(scores[i], scores[i - 1]) << "the score only counts up";
        EXPECT_LE(scores[i] - scores[i - 1], 20) << "400 points a second in 50 ms frames";
    }
    // A step lasts a second from its start, or until its stage is counted:
    // the score stands 1 s, the time bonus (100) is counted in 0.25 s, the
    // enemy (500) in 1.25 s and the diamond (600) in 1.5 s.
    const std::pair<std::int32_t, int> lengths[] = {{TALLY_SCORE, 20},
                                                    {TALLY_TIME, 21},
                                                    {TALLY_ENEMIES, 26},
                                                    {TALLY_DIAMONDS, 31}};
    for (const auto& [step, frames] : lengths)
        EXPECT_NEAR(std::count(steps.begin(), steps.end(), step), frames, 1) << "frames of step " << step;
    EXPECT_EQ(levelCounters.score, 2200);
    EXPECT_EQ(levelCounters.livesCarried, 2) << "the hero's lives go on to the next board";

    Frame();
    EXPECT_EQ(tallyStep, TALLY_DONE) << "waits for Space";
    DispatchKey(VK_SPACE);
    EXPECT_EQ(tallyStep, TALLY_LEAVE);
    Frame();
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
    EXPECT_EQ(levelCounters.levelNumber, 2);
    EXPECT_EQ(gameFlow.inLevel, 1) << "the board stays behind the intro";
}

TEST_F(LevelEndTest, SpaceDuringTheCountUpSetsTheFinalScoreAtOnce)
{
    WinBoard();
    ASSERT_TRUE(FramesUntil([] { return tallyStep == TALLY_ENEMIES; }, 100));
    Frame();
    ASSERT_LT(levelCounters.score, 1600) << "still counting";
    DispatchKey(VK_SPACE);
    EXPECT_EQ(levelCounters.score, 2200);
    EXPECT_EQ(tallyStep, TALLY_DIAMONDS) << "the figures of all three steps show";
    ASSERT_TRUE(FramesUntil([] { return tallyStep == TALLY_DONE; }, 40));
    EXPECT_EQ(levelCounters.score, 2200);
}

TEST_F(LevelEndTest, SpaceIsIgnoredWhileTheTallySettles)
{
    WinBoard();
    Frame();
    for (std::int32_t step : {TALLY_SETTLE, TALLY_LEAVE}) {
        tallyStep = step;
        LevelEndSpace();
        EXPECT_EQ(tallyStep, step);
    }
}

// After the last board the final picture stands first; Space starts the
// tally, and the game ends with the profile's checkpoint cleared too.
TEST_F(LevelEndTest, TheLastBoardWonWaitsForSpaceAndEndsTheGame)
{
    levelCounters.levelNumber = kLastLevel;
    profiles[0].checkpointLevel = 24;
    highScores.clear();
    WinBoard();
    Frame();
    Frame();
    EXPECT_EQ(tallyStep, TALLY_WAIT) << "the final picture waits for Space";
    DispatchKey(VK_SPACE);
    ASSERT_TRUE(FramesUntil([] { return tallyStep == TALLY_DONE; }, 200));
    EXPECT_EQ(levelCounters.score, 2200);
    DispatchKey(VK_SPACE);
    Frame();
    EXPECT_EQ(gameFlow.gameState, GS_HIGH_SCORES);
    ASSERT_EQ(highScores.size(), 1u);
    EXPECT_EQ(highScores[0].score, 2200);
    EXPECT_EQ(highScores[0].nameCodes[0], profiles[0].nameCodes[0]);
    EXPECT_EQ(profiles[0].level, 1);
    EXPECT_EQ(profiles[0].checkpointLevel, -1);
    EXPECT_EQ(profiles[0].checkpointScore, -1);
    EXPECT_EQ(gameFlow.inLevel, 0);
}

struct GameOverCase {
    const char* what;
    std::int32_t points;
    bool entered;
};

void PrintTo(const GameOverCase& c, std::ostream* out) { *out << c.what; }

class GameOver : public LevelEndTest, public testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOver, LeadsToTheHighScoresOnlyForAPlace)
{
    FillHighScores();
    ASSERT_EQ(highScores[7].score, 2000);
    const std::vector<HighScoreEntry> before = highScores;
    profiles[0].level = 7;
    profiles[0].score = 4000;
    profiles[0].checkpointLevel = 13;
    LoseGame(GetParam().points);

    Frame();
    EXPECT_EQ(tallyStep, TALLY_WAIT) << "game over waits for Space";
    DispatchKey(VK_SPACE);
    ASSERT_TRUE(FramesUntil([] { return tallyStep == TALLY_DONE; }, 200));
    EXPECT_EQ(levelCounters.score, GetParam().points);
    DispatchKey(VK_SPACE);
    Frame();

    EXPECT_EQ(gameFlow.gameState, GetParam().entered ? GS_HIGH_SCORES : GS_MAIN_MENU);
    EXPECT_EQ(highScores.size(), before.size() + (GetParam().entered ? 1 : 0));
    if (!GetParam().entered) {
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(highScores[i].score, before[i].score) << i;
    }
    EXPECT_EQ(gameFlow.inLevel, 0);
    EXPECT_EQ(theHero, nullptr);
    EXPECT_EQ(profiles[0].level, 1) << "the profile starts afresh";
    EXPECT_EQ(profiles[0].score, 0);
    EXPECT_EQ(profiles[0].lives, 3);
    EXPECT_EQ(profiles[0].checkpointLevel, 13) << "a lost game keeps its checkpoint";
}

INSTANTIATE_TEST_SUITE_P(Hud, GameOver,
                         testing::Values(GameOverCase{"equal to the eighth", 2000, false},
                                         GameOverCase{"one above the eighth", 2001, true}),
                         CaseName());
