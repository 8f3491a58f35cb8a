/*
 * Checks that ResetGameState returns a played game to its start. That covers the level counters,
 * the tally, the game flow, profiles, high scores, display setup, the placement seed and the
 * random generator. It also checks that the reset drops a remembered failure to read the
 * high-score file. The fixture switches into a fresh temporary folder and resets before each test,
 * then resets again before switching back. Files such as hs.ils therefore land in that folder, and
 * no state carries over from one test to the next.
 */
#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "state/SaveFile.h"
#include "game/GameReset.h"
#include "game/Level.h"
#include "game/PlacementSeed.h"
#include "platform/GameRandom.h"
#include "platform/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class GameResetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The working folder is saved so that TearDown can return to it after the test has run
        // inside the temporary folder.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        ResetGameState();
    }
    void TearDown() override
    {
        // The reset runs while still inside the temporary folder, before the folder is switched
        // back.
        ResetGameState();
        std::filesystem::current_path(previous);
    }

    TempDir dir;
    std::filesystem::path previous;
};

// Everything a played game leaves behind, changed from its start value.
void PlayAGame()
{
    // Every value set here differs from the value that the reset test expects afterwards; for
    // example, livesCarried goes from 1 back to 3.
    levelCounters.levelNumber = 7;
    levelCounters.firstLevel = 4;
    levelCounters.score = 12345;
    levelCounters.livesCarried = 1;
    levelCounters.killedEnemies = 9;
    levelCounters.gameClock = 99000;
    levelCounters.extraLifeTime = 5000;
    levelTally.timeBonusAllowed = 0;
    levelTally.tallyAfterDiamonds = 777;
    gameFlow.gameState = GS_LEVEL_END;
    gameFlow.minimapVisible = 0;
    const std::int32_t name[kNameLength] = {1, 2, 3, 0, 0};
    CreateProfile(2, name);
    SelectProfile(2);
    profiles[2].level = 12;
    AddHighScore(name, 5000);
    displaySetup = DisplaySetup{2, 0, 3, 4};
    placementSeed = 77;
    // One draw moves the generator past its start, so the final check in the test can only pass if
    // the reset rewinds it.
    GameRand();
}

} // namespace

TEST_F(GameResetTest, PutsCountersFlowAndSavedRecordsBackToTheirStart)
{
    // The first draw from state 1 is recorded; after the reset, GameRand must yield that same
    // number again.
    SetGameRandState(1);
    const std::int32_t firstDraw = GameRand();
    PlayAGame();

    ResetGameState();

    EXPECT_EQ(levelCounters.levelNumber, 1);
    EXPECT_EQ(levelCounters.firstLevel, 1);
    EXPECT_EQ(levelCounters.score, 0);
    EXPECT_EQ(levelCounters.livesCarried, 3);
    EXPECT_EQ(levelCounters.killedEnemies, 0);
    EXPECT_EQ(levelCounters.gameClock, 0);
    EXPECT_EQ(levelCounters.extraLifeTime, 0u);
    EXPECT_EQ(levelTally.timeBonusAllowed, 1);
    EXPECT_EQ(levelTally.tallyAfterDiamonds, 0);
    EXPECT_EQ(gameFlow.gameState, GS_START);
    EXPECT_EQ(gameFlow.minimapVisible, 1);
    EXPECT_EQ(profileState.currentUser, -1);
    EXPECT_EQ(CurrentProfile(), nullptr);
    EXPECT_TRUE(IsNameEmpty(profiles[2].nameCodes));
    EXPECT_EQ(profiles[2].level, 1);
    EXPECT_TRUE(highScores.empty());
    EXPECT_EQ(displaySetup.modeIndex, 0);
    EXPECT_EQ(displaySetup.musicVolumeStep, 8);
    EXPECT_EQ(placementSeed, 0u);
    EXPECT_EQ(GameRand(), firstDraw);
}

TEST_F(GameResetTest, ForgetsASaveFileThatCouldNotBeRead)
{
    // A folder in the file's place cannot be read, so it is not saved over.
    int boxes = 0;
    // The handler counts message boxes in place of showing them, so the failed read does not block
    // the test.
    SetMessageBoxHandler([&boxes](const std::string&, const std::string&) { ++boxes; });
    std::filesystem::create_directory("hs.ils");
    ReadHighScores();
    // After the read fails, writing is refused, so the unreadable entry is never overwritten.
    ASSERT_FALSE(WriteHighScores());
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(boxes, 1);
    std::filesystem::remove("hs.ils");

    // The reset must clear the remembered read failure, or the next write would still be refused.
    ResetGameState();

    // Start-up reads the files again: the folder is gone, so the table can be saved.
    ReadHighScores();
    EXPECT_TRUE(WriteHighScores());
    // The write must have produced a real file where the folder used to be.
    EXPECT_TRUE(std::filesystem::is_regular_file("hs.ils"));
}
