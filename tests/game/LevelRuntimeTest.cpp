// The life of a level played frame by frame: start, the level clock, lost
// lives and restarts, the end of the level and its tally, the world update
// and the cell queries.
#include "GameplayTest.h"

#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "game/Wife.h"
#include "render/BackgroundObjects.h"
#include "gfx/RenderGlobals.h"

namespace {

// The hero starts at column 1 of row 1, open water to his left; the
// delivery floes stand in row 10.
const std::vector<std::string> kField = {
    "111111111111", //
    "0H1111111111", //
    "111111111111", //
    "111111111111", //
    "111111111111", //
    "111111111111", //
    "111111111111", //
    "111111111111", //
    "111111111111", //
    "111111111111", //
    "1111IIII1111", //
    "000000000000", //
};

class LevelRuntimeTest : public GameplayTest {
protected:
    // Board 1 with the field above, started as the level intro starts it.
    void Start(BoardDescription description, int number = 1)
    {
        // The board file is written under the given number before StartLevel reads it, and the
        // asserts stop the test if the level did not create an embodied hero.
        WriteTextBoard(description, number);
        StartLevel(number);
        ASSERT_NE(theHero, nullptr);
        ASSERT_TRUE(theHero->HasBody());
    }

    BoardDescription Field(int quota = 1) const
    {
        // fishesToTake sets the delivery quota; the drowned-hero test uses 12 to scatter that many
        // fish at load.
        BoardDescription description = SmallBoard(kField);
        description.fishesToTake = quota;
        return description;
    }

    // Frames until a new hero with one life less stands on the board, at
    // most `limit`.
    bool RunUntilRestart(int limit = 200)
    {
        // Lives are recorded before the loop, which also stops if play leaves GS_PLAYING, for
        // example at game over; in that case the result is false.
        const int lives = theHero->lives;
        // Restarted means a hero with fewer lives, standing again.
        const auto restarted = [lives] { return theHero->lives < lives && theHero->state == HS_STANDING; };
        for (int i = 0; i < limit && !restarted() && gameFlow.gameState == GS_PLAYING; ++i)
            RunFrames(1);
        return restarted();
    }

    bool RunUntilState(int state, int limit = 200)
    {
        // Runs whole frames until the game state matches or the frame limit is reached, and
        // reports whether it matched.
        for (int i = 0; i < limit && gameFlow.gameState != state; ++i)
            RunFrames(1);
        return gameFlow.gameState == state;
    }

    static int CountItems(int kind)
    {
        // Counts every entry in board.items, and a removed item stays in that list until the next
        // UpdateBoard.
        int n = 0;
        for (const auto& item : board.items)
            n += item->kind == kind ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(LevelRuntimeTest, StartingALevelLetsTheHeroInAndStoresTheProgress)
{
    // livesCarried 4 becomes the hero's lives and livesAtLevelStart, and it is also saved in the
    // first profile.
    levelCounters.score = 4000;
    levelCounters.livesCarried = 4;
    BoardDescription description = Field();
    description.backGroundNr = 105;
    Start(description, 7);
    EXPECT_EQ(gameFlow.gameState, GS_PLAYING);
    EXPECT_EQ(gameFlow.inLevel, 1);
    EXPECT_EQ(levelCounters.levelNumber, 7);
    EXPECT_EQ(theHero->column, 1);
    EXPECT_EQ(theHero->row, 1);
    EXPECT_EQ(theHero->lives, 4);
    EXPECT_EQ(theHero->capacity, 1);
    ASSERT_NE(theWife, nullptr);
    EXPECT_NE(theWife->body, nullptr);
    EXPECT_EQ(levelCounters.livesAtLevelStart, 4);
    EXPECT_EQ(levelTally.timeBonusAllowed, 1);
    const UserProfile& profile = profiles[0];
    EXPECT_EQ(profile.level, 7);
    EXPECT_EQ(profile.score, 4000);
    EXPECT_EQ(profile.lives, 4);
    EXPECT_EQ(profile.checkpointLevel, 7) << "background 105 marks a checkpoint";
    EXPECT_EQ(profile.checkpointScore, 4000);
    // The camera starts behind the hero.
    EXPECT_FLOAT_EQ(renderView.cameraTarget.x, 64.0f * 1 + 256.0f);
}

// Starting board 1 resets the score to 0 and sets all three checkpoint fields of the profile to
// -1.
TEST_F(LevelRuntimeTest, TheFirstBoardStartsTheScoreAndClearsTheCheckpoint)
{
    levelCounters.score = 4000;
    profiles[0].checkpointLevel = 13;
    Start(Field());
    EXPECT_EQ(levelCounters.score, 0);
    EXPECT_EQ(profiles[0].checkpointLevel, -1);
    EXPECT_EQ(profiles[0].checkpointScore, -1);
    EXPECT_EQ(profiles[0].checkpointLives, -1);
}

// One hero state and bonus flag, and whether one frame of 40 ms adds to the level clock.
struct ClockCase {
    const char* name;
    int heroState;
    unsigned char bonus;
    bool runs;
};

class LevelClock : public LevelRuntimeTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(LevelClock, RunsOnlyWhileTheHeroPlays)
{
    Start(Field());
    theHero->state = GetParam().heroState;
    theHero->bonusFlags = GetParam().bonus;
    board.levelElapsed = 5000;
    frameClock.frameTime = 40;
    UpdateBoard();
    // 5000 plus 40 when the clock runs; 5000 unchanged when it stops.
    EXPECT_EQ(board.levelElapsed, GetParam().runs ? 5040 : 5000);
}

INSTANTIATE_TEST_SUITE_P(
    LevelRuntime, LevelClock,
    testing::Values(ClockCase{"Standing", HS_STANDING, 0, true}, ClockCase{"Jumping", HS_JUMPING, 0, true},
                    ClockCase{"PushedBack", HS_PUSHED, 0, true}, ClockCase{"HelmetOn", HS_STANDING, HB_HELMET, true},
                    ClockCase{"TimeStopped", HS_STANDING, HB_TIME_STOP, false},
                    ClockCase{"Bumping", HS_BUMPING, 0, false}, ClockCase{"Celebrating", HS_COMPLETE, 0, false},
                    ClockCase{"KilledByEnemy", HS_KILLED, 0, false}, ClockCase{"TimeOver", HS_TIME_OVER, 0, false},
                    ClockCase{"Drowned", HS_DROWNED, 0, false}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(LevelRuntimeTest, DrowningRestartsTheBoardWithTheClockStillRunning)
{
    Start(Field());
    RunFrames(30);
    const int elapsed = board.levelElapsed;
    // 30 frames of 40 ms each give 1200 ms.
    EXPECT_EQ(elapsed, 30 * 40);
    // Column 0 of row 1 is open water.
    theHero->Move(MOVE_LEFT); // into the water
    ASSERT_TRUE(RunUntilRestart());
    // A drowning keeps the elapsed time and the time bonus; the hero loses a life and returns to
    // his start cell at 1, 1.
    EXPECT_GE(board.levelElapsed, elapsed);
    EXPECT_EQ(levelTally.timeBonusAllowed, 1);
    EXPECT_EQ(levelCounters.livesCarried, 2);
    EXPECT_EQ(theHero->lives, 2);
    EXPECT_EQ(theHero->state, HS_STANDING);
    EXPECT_EQ(theHero->column, 1);
    EXPECT_EQ(theHero->row, 1);
    EXPECT_EQ(gameFlow.gameState, GS_PLAYING);
    EXPECT_EQ(levelCounters.levelEndTime, 0);
}

TEST_F(LevelRuntimeTest, ATimeOutRestartsTheClockAndTakesTheTimeBonus)
{
    BoardDescription description = Field();
    // A 1 ms timeout ends the first frame with a time over; the restart resets the clock below 200
    // ms and takes away the time bonus.
    description.levelTimeout = 1;
    Start(description);
    ASSERT_TRUE(RunUntilRestart());
    EXPECT_LT(board.levelElapsed, 200);
    EXPECT_EQ(levelTally.timeBonusAllowed, 0);
    EXPECT_EQ(theHero->lives, 2);
}

TEST_F(LevelRuntimeTest, WhatADrownedHeroCarriedGoesBackOnPlainFloes)
{
    Start(Field(12));
    const int fish = CountItems(ITEM_FISH);
    const int marlins = CountItems(ITEM_MARLIN);
    EXPECT_EQ(fish, 12) << "the quota scattered at load";
    theHero->fishCarried = 2;
    theHero->marlinsCarried = 1;
    theHero->carried = 3;
    theHero->Drown();
    ASSERT_TRUE(RunUntilRestart());
    // The two fish and one marlin he carried come back as items, and the cell letters of the board
    // match each item's kind.
    EXPECT_EQ(CountItems(ITEM_FISH), fish + 2);
    EXPECT_EQ(CountItems(ITEM_MARLIN), marlins + 1);
    int marlinLetters = 0;
    for (const auto& item : board.items) {
        const int letter = board.cellLetter[item->column][item->row];
        EXPECT_EQ(letter, item->kind == ITEM_MARLIN ? 'M' : 'F');
        marlinLetters += letter == 'M' ? 1 : 0;
        EXPECT_FALSE(item->column == 1 && item->row == 1) << "never on the hero's start";
    }
    EXPECT_EQ(marlinLetters, 1);
    EXPECT_EQ(theHero->fishCarried, 0);
}

TEST_F(LevelRuntimeTest, GameOverWaitsOneAndAHalfSecondsAfterTheHerosEnd)
{
    // With one life, a drowning ends the game; levelEndTime is set when his end comes.
    levelCounters.livesCarried = 1;
    Start(Field());
    levelCounters.score = 700;
    levelCounters.killedEnemies = 2;
    levelCounters.largeDiamonds = 1;
    theHero->Drown();
    for (int i = 0; i < 200 && levelCounters.levelEndTime == 0; ++i)
        RunFrames(1);
    ASSERT_GT(levelCounters.levelEndTime, 0);
    EXPECT_EQ(theHero->lives, 0);
    const std::int64_t end = levelCounters.levelEndTime;
    // 37 frames of 40 ms give 1480 ms, under the 1.5 s wait; the 38th frame makes 1520 ms and
    // switches to the level-end state.
    RunFrames(37); // 1480 ms
    EXPECT_EQ(gameFlow.gameState, GS_PLAYING);
    EXPECT_EQ(levelCounters.levelEndTime, end);
    RunFrames(1); // 1520 ms
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    EXPECT_EQ(levelTally.timeBonus, 0);
    EXPECT_EQ(levelTally.tallyAfterTime, 700);
    // Enemies give 250 each and diamonds 300 each, both multiplied by difficulty + 1; the default
    // gives 2 here: 2 enemies add 1000 and 1 diamond adds 600. There is no time bonus because the
    // hero did not complete the level.
    EXPECT_EQ(levelTally.tallyAfterEnemies, 700 + 2 * 2 * 250);
    EXPECT_EQ(levelTally.tallyAfterDiamonds, 700 + 1000 + 1 * 2 * 300);
}

TEST_F(LevelRuntimeTest, ABoardWithoutQuotaIsWonWhenALifeIsLost)
{
    BoardDescription description = Field(5);
    // kNoFishQuotaMoves marks a board without quota, where losing a life ends the level with
    // GS_LEVEL_END instead of a restart.
    description.heroeMovingSize = kNoFishQuotaMoves;
    Start(description);
    EXPECT_EQ(board.noFishQuota, 1);
    theHero->Move(MOVE_LEFT);
    ASSERT_TRUE(RunUntilState(GS_LEVEL_END));
    EXPECT_EQ(theHero->lives, 2);
    EXPECT_EQ(levelTally.timeBonus, 0) << "the hero did not complete the level";
}

struct TallyCase {
    const char* name;
    int difficulty;
    int timeout, elapsed;
    int allowed;
    int heroState;
    int timeBonus;
};

class LevelWon : public LevelRuntimeTest, public testing::WithParamInterface<TallyCase> {};

TEST_P(LevelWon, TalliesTheTimeLeftEnemiesAndDiamonds)
{
    // d = difficulty + 1 multiplies the enemy (250) and diamond (300) points in the expected
    // tallies.
    SetDifficulty(GetParam().difficulty);
    Start(Field());
    levelCounters.score = 1000;
    levelCounters.killedEnemies = 3;
    levelCounters.largeDiamonds = 2;
    board.levelTimeout = GetParam().timeout;
    board.levelElapsed = GetParam().elapsed;
    // One delivered fish meets Field's default quota of one.
    board.fishDelivered = 1;
    levelTally.timeBonusAllowed = GetParam().allowed;
    theHero->state = GetParam().heroState;
    levelCounters.levelEndTime = 5;
    EvaluateLevelEnd();
    const int d = GetParam().difficulty + 1;
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    EXPECT_EQ(levelTally.timeBonus, GetParam().timeBonus);
    EXPECT_EQ(levelTally.tallyAfterTime, 1000 + GetParam().timeBonus);
    EXPECT_EQ(levelTally.tallyAfterEnemies, levelTally.tallyAfterTime + 3 * d * 250);
    EXPECT_EQ(levelTally.tallyAfterDiamonds, levelTally.tallyAfterEnemies + 2 * d * 300);
}

INSTANTIATE_TEST_SUITE_P(LevelRuntime, LevelWon,
                         testing::Values(TallyCase{"ThirtyPercentLeftOnEasy", 0, 100000, 70000, 1, HS_COMPLETE, 150},
                                         TallyCase{"PercentTruncated", 0, 100000, 70999, 1, HS_COMPLETE, 145},
                                         TallyCase{"ThirtyPercentLeftOnHard", 2, 100000, 70000, 1, HS_COMPLETE, 450},
                                         TallyCase{"AfterATimeOutRestart", 0, 100000, 70000, 0, HS_COMPLETE, 0},
                                         TallyCase{"OverTime", 1, 100000, 100500, 1, HS_COMPLETE, 0},
                                         TallyCase{"NotCompleted", 0, 100000, 70000, 1, HS_DROWNED, 0},
                                         TallyCase{"NoTimeLimit", 0, 0, 500, 1, HS_COMPLETE, 0}),
                         [](const testing::TestParamInfo<TallyCase>& info) { return std::string(info.param.name); });

TEST_F(LevelRuntimeTest, AScriptedBoardPlaysItsMovesThenLeadsToTheNextBoard)
{
    BoardDescription description = Field();
    // A board with two scripted moves, right then up, played without input.
    description.heroeMovingSize = 2;
    description.moves = {MOVE_RIGHT, MOVE_UP};
    levelCounters.livesCarried = 2;
    Start(description, 36);
    levelCounters.firstLevel = 3;
    theHero->lives = 1;
    // 25 frames of 40 ms are one second, during which the script has not yet started.
    RunFrames(25); // one second: the script waits
    EXPECT_EQ(board.scriptedMoves.size(), 2u);
    EXPECT_EQ(theHero->state, HS_STANDING);
    RunFrames(2);
    EXPECT_EQ(board.scriptedMoves.size(), 1u);
    EXPECT_EQ(theHero->direction, MOVE_RIGHT);
    ASSERT_TRUE(RunUntilState(GS_LEVEL_INTRO));
    // Right then up takes him from 1, 1 to 2, 2, so up raises the row.
    EXPECT_EQ(theHero->column, 2);
    EXPECT_EQ(theHero->row, 2);
    EXPECT_EQ(levelCounters.levelNumber, 3) << "after board 36 the first level again";
    // livesCarried stays 2 although the hero's lives were set to 1.
    EXPECT_EQ(levelCounters.livesCarried, 2);
}

TEST_F(LevelRuntimeTest, RemovedItemsAndDeadEnemiesGoAtTheNextUpdate)
{
    BoardDescription description = SmallBoard({
        "H1FQE1111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "000000000000",
    });
    Start(description);
    CGFishObject* fish = FindItem(2, 0);
    CGFishObject* mineFish = FindItem(3, 0);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(mineFish, nullptr);
    RemoveItem(*fish);
    RemoveItem(*mineFish);
    EXPECT_EQ(FindItem(2, 0), nullptr) << "a removed item is no longer found";
    // Removal only marks the item: lookups miss it at once, but the list shrinks at the next
    // UpdateBoard.
    EXPECT_EQ(board.items.size(), 2u) << "but stays in the list until the update";
    EXPECT_EQ(FindPlatform(2, 0)->kind, PLATFORM_PLAIN);
    // The fish's floe becomes plain, while the mine under the second item stays a mine.
    EXPECT_EQ(FindPlatform(3, 0)->kind, PLATFORM_MINE);

    CGEnemy* enemy = FindEnemyAt(4, 0);
    ASSERT_NE(enemy, nullptr);
    // A dead enemy is likewise dropped from the list at the next update.
    enemy->dead = 1;
    frameClock.frameTime = 40;
    UpdateBoard();
    EXPECT_TRUE(board.items.empty());
    EXPECT_TRUE(board.enemies.empty());
}

TEST_F(LevelRuntimeTest, ARemovedPlatformIsForgottenByTheHero)
{
    Start(Field());
    CGPlatformObject* under = FindPlatform(1, 1);
    ASSERT_EQ(theHero->currentPlatform, under);
    // Setting bit 1 in the flags hides the platform from lookups; the update then deletes it and
    // clears the hero's pointer to it.
    under->flags |= 1;
    EXPECT_EQ(FindPlatform(1, 1), nullptr);
    const std::size_t count = board.platforms.size();
    UpdateBoard();
    EXPECT_EQ(board.platforms.size(), count - 1);
    EXPECT_EQ(theHero->currentPlatform, nullptr);
}

TEST_F(LevelRuntimeTest, AnExplosionKillsTheEnemiesOnTheNineCellsAround)
{
    BoardDescription description = SmallBoard({
        "1E1E1E111111",
        "11B111111111",
        "1E111e111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "111111111111",
        "H11111111111",
        "000000000000",
    });
    LoadTextBoard(description);
    levelCounters.killedEnemies = 0;
    // The explosion covers columns 1 to 3 and rows 0 to 2 around (2, 1): it kills the enemies at
    // (1, 0), (3, 0) and (1, 2) and spares the two in column 5.
    ExplodeAround(2, 1);
    EXPECT_EQ(levelCounters.killedEnemies, 3);
    EXPECT_EQ(FindEnemyAt(1, 0), nullptr);
    EXPECT_EQ(FindEnemyAt(3, 0), nullptr);
    EXPECT_EQ(FindEnemyAt(1, 2), nullptr);
    EXPECT_NE(FindEnemyAt(5, 0), nullptr);
    EXPECT_NE(FindEnemyAt(5, 2), nullptr);
    // Enemies already dying are not counted again, so the total stays 3.
    ExplodeAround(2, 1);
    EXPECT_EQ(levelCounters.killedEnemies, 3) << "dying enemies die once";
}

TEST_F(LevelRuntimeTest, CellQueriesOutsideTheGridFindNothing)
{
    LoadMap(std::vector<std::string>(12, "EEEEEEEEEEEE"));
    // Each query returns nullptr for a cell outside the 12 by 12 grid, even though every cell
    // inside holds an enemy.
    for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {12, 0}, {0, 12}, {-100000, 5}}) {
        EXPECT_EQ(FindPlatform(column, row), nullptr);
        EXPECT_EQ(FindEnemyAt(column, row), nullptr);
        EXPECT_EQ(FindEnemy(1, column, row), nullptr);
        EXPECT_EQ(FindEnemy(2, column, row), nullptr);
        EXPECT_EQ(FindItem(column, row), nullptr);
    }
    // On a cell inside the grid, FindEnemy with 1 finds the enemy there, while FindEnemy with 2
    // finds none.
    EXPECT_NE(FindEnemy(1, 0, 0), nullptr);
    EXPECT_EQ(FindEnemy(2, 0, 0), nullptr);
}

TEST_F(LevelRuntimeTest, EndingALevelEmptiesEverything)
{
    Write("Board/0.bm", std::string(4, '\0'));
    Start(Field(3));
    // Ending the level deletes both characters, empties the board lists and background objects,
    // clears the cell state and leaves the level.
    EndLevel();
    EXPECT_EQ(theHero, nullptr);
    EXPECT_EQ(theWife, nullptr);
    EXPECT_TRUE(board.platforms.empty());
    EXPECT_TRUE(board.items.empty());
    EXPECT_TRUE(backgroundObjects.empty());
    EXPECT_EQ(board.cellState[1][1], 0);
    EXPECT_EQ(gameFlow.inLevel, 0);
}

TEST_F(LevelRuntimeTest, TheWarningSoundsInTheLastSevenSecondsOfPlay)
{
    Start(Field());
    // 60 s limit: at 53000 ms exactly 7 s remain, which is not yet a warning; 53001 ms is.
    board.levelTimeout = 60000;
    board.levelElapsed = 53000;
    EXPECT_FALSE(WarningSoundWanted()) << "7 s left";
    board.levelElapsed = 53001;
    EXPECT_TRUE(WarningSoundWanted());
    theHero->bonusFlags = HB_TIME_STOP;
    EXPECT_FALSE(WarningSoundWanted());
    theHero->bonusFlags = 0;
    // No warning in any ending state, under time stop, with no time left or outside play; a bump
    // still warns.
    for (int ended : {HS_COMPLETE, HS_KILLED, HS_TIME_OVER, HS_DROWNED}) {
        theHero->state = ended;
        EXPECT_FALSE(WarningSoundWanted()) << "hero state " << ended;
    }
    theHero->state = HS_BUMPING;
    EXPECT_TRUE(WarningSoundWanted()) << "a bump is no end";
    theHero->state = HS_STANDING;
    board.levelElapsed = 60000;
    EXPECT_FALSE(WarningSoundWanted()) << "no time left";
    board.levelElapsed = 59000;
    gameFlow.gameState = GS_GAME_MENU;
    EXPECT_FALSE(WarningSoundWanted());
}
