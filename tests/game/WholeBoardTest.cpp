// Whole boards played frame by frame with the arrow keys: one won by
// delivering the quota, with the tally of time, enemies and diamonds, and
// one lost life by life until the game is over.
#include "GameplayTest.h"

#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "game/Wife.h"
#include "platform/Input.h"

#include <string>
#include <vector>

namespace {

class WholeBoardTest : public GameplayTest {
protected:
    void TearDown() override
    {
        ReleaseAllKeys();
        GameplayTest::TearDown();
    }

    // Holds the arrow key for one frame, then plays until the hero stands
    // still again or his level has ended; false when neither came.
    bool Press(int direction)
    {
        static const int keys[] = {0, VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP};
        SetKeyDown(keys[direction], true);
        RunFrames(1);
        SetKeyDown(keys[direction], false);
        for (int i = 0; i < 200; ++i) {
            if (!theHero || (theHero->state > HS_STANDING && theHero->state != HS_BUMPING))
                return true;
            if (theHero->state == HS_STANDING && theHero->moveStart == 0)
                return true;
            RunFrames(1);
        }
        return false;
    }

    void Play(const std::vector<int>& moves)
    {
        for (int move : moves) {
            ASSERT_TRUE(Press(move)) << "move " << move;
            ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
        }
    }

    // Starts board 1 from the map with a fish quota, on a difficulty, with
    // the type-1 enemies sitting still.
    void StartBoard(const std::vector<std::string>& map, int difficulty, int quota)
    {
        SetDifficulty(difficulty);
        BoardDescription description = SmallBoard(map);
        description.fishesToTake = quota;
        description.enemies[0].nudeTime = 1000;
        WriteTextBoard(description);
        StartLevel(1);
    }

    // Plays on until the game flow leaves play; false after `limit` frames.
    bool PlayUntilLevelLeaves(int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (gameFlow.gameState != GS_PLAYING)
                return true;
            RunFrames(1);
        }
        return gameFlow.gameState != GS_PLAYING;
    }
};

// Hero at (5, 8), the wife's delivery cell above him at (5, 9).
const std::vector<std::string> kWonMap = {
    "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
    "000000000000", "000EVZ000000", "000zFHM00000", "00000I000000", "000000000000", "000000000000",
};

TEST_F(WholeBoardTest, DeliveringTheQuotaWinsTheBoardWithItsTally)
{
    StartBoard(kWonMap, 1, 6); // tally factor 2
    ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
    ASSERT_NE(theHero, nullptr);
    ASSERT_EQ(theHero->column, 5);
    ASSERT_EQ(theHero->row, 8);
    ASSERT_EQ(board.enemies.size(), 1u);

    Play({MOVE_DOWN, MOVE_LEFT}); // the large diamond, the helmet
    EXPECT_EQ(levelCounters.largeDiamonds, 1);
    EXPECT_TRUE(theHero->bonusFlags & HB_HELMET);
    Play({MOVE_LEFT}); // onto the enemy: the helmet kills it
    EXPECT_EQ(levelCounters.killedEnemies, 1);
    Play({MOVE_UP}); // the small diamond: 200 points on difficulty 1
    EXPECT_EQ(levelCounters.score, 200);
    Play({MOVE_RIGHT, MOVE_RIGHT, MOVE_UP}); // a fish to the wife
    EXPECT_EQ(board.fishDelivered, 1);
    EXPECT_EQ(theHero->carried, 0);
    Play({MOVE_DOWN, MOVE_RIGHT}); // the marlin
    EXPECT_EQ(theHero->marlinsCarried, 1);
    EXPECT_EQ(theHero->moveDuration, kMoveMarlin);
    Play({MOVE_LEFT, MOVE_UP}); // worth five: the quota is met
    EXPECT_EQ(board.fishDelivered, 6);
    EXPECT_EQ(theHero->state, HS_COMPLETE);
    EXPECT_EQ(theWife->body->instance->currentClip, WIFE_CHEER);

    const int elapsed = board.levelElapsed;
    ASSERT_TRUE(PlayUntilLevelLeaves(400));
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    // The level clock stood still while he celebrated.
    EXPECT_EQ(board.levelElapsed, elapsed);
    const int percentLeft = (60000 - elapsed) * 100 / 60000;
    EXPECT_GT(percentLeft, 50);
    EXPECT_EQ(levelTally.timeBonus, percentLeft * 2 * 5);
    EXPECT_EQ(levelTally.tallyAfterTime, 200 + levelTally.timeBonus);
    EXPECT_EQ(levelTally.tallyAfterEnemies, levelTally.tallyAfterTime + 1 * 2 * 250);
    EXPECT_EQ(levelTally.tallyAfterDiamonds, levelTally.tallyAfterEnemies + 1 * 2 * 300);

    // The board as he left it: everything taken, the enemy gone.
    EXPECT_TRUE(board.items.empty());
    EXPECT_TRUE(board.enemies.empty());
    EXPECT_EQ(board.cellState[3][7] & (CELL_ENEMY | CELL_ENEMY_TARGET), 0);
    EXPECT_EQ(theHero->lives, 3);
    // The profile holds the progress of the level's start.
    EXPECT_EQ(profiles[0].level, 1);
    EXPECT_EQ(profiles[0].score, 0);
    EXPECT_EQ(profiles[0].lives, 3);
}

// Hero at (5, 8): a fish to his left, open water below, an enemy to his
// right, a large diamond above.
const std::vector<std::string> kLostMap = {
    "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
    "000000000000", "000001000000", "0001FHE00000", "00000Z000000", "000000000000", "111111111111",
};

TEST_F(WholeBoardTest, LosingEveryLifeEndsTheGameAfterItsPause)
{
    // Tally factor 3; the quota is the fish on the map, so none is added.
    StartBoard(kLostMap, 2, 1);
    ASSERT_EQ(theHero->lives, 3);

    // The diamond, back, the fish, and into the water with it.
    Play({MOVE_UP, MOVE_DOWN, MOVE_LEFT});
    EXPECT_EQ(levelCounters.largeDiamonds, 1);
    EXPECT_EQ(theHero->fishCarried, 1);
    Press(MOVE_DOWN);
    EXPECT_EQ(theHero->state, HS_DROWNED);
    // The drowning plays out, then the board restarts as it is now with a
    // life less; the fish he carried lies on one of the plain floes again.
    RunFrames(100);
    ASSERT_EQ(gameFlow.gameState, GS_PLAYING);
    ASSERT_EQ(theHero->state, HS_STANDING);
    EXPECT_EQ(theHero->lives, 2);
    EXPECT_EQ(theHero->column, 5);
    EXPECT_EQ(theHero->row, 8);
    EXPECT_EQ(theHero->fishCarried, 0);
    ASSERT_EQ(board.items.size(), 1u);
    const CGFishObject& fish = *board.items.front();
    EXPECT_EQ(fish.kind, ITEM_FISH);
    EXPECT_EQ(board.cellLetter[fish.column][fish.row], 'F');
    EXPECT_EQ(FindPlatform(fish.column, fish.row)->kind, PLATFORM_CARRIER);

    // Onto the enemy without a helmet.
    Press(MOVE_RIGHT);
    RunFrames(5);
    EXPECT_EQ(theHero->state, HS_KILLED);
    EXPECT_EQ(theWife->body->instance->currentClip, WIFE_MOURN);
    RunFrames(100);
    ASSERT_EQ(theHero->state, HS_STANDING);
    EXPECT_EQ(theHero->lives, 1);
    // The enemy that got him sits where it sat.
    ASSERT_EQ(board.enemies.size(), 1u);
    EXPECT_EQ(board.enemies.front()->column, 6);
    EXPECT_EQ(board.enemies.front()->state, ES_IDLE);

    // The last life in the water.
    Press(MOVE_DOWN);
    Press(MOVE_DOWN);
    ASSERT_TRUE(PlayUntilLevelLeaves(300));
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    EXPECT_EQ(theHero->lives, 0);
    EXPECT_EQ(levelCounters.killedEnemies, 0);
    EXPECT_EQ(levelTally.timeBonus, 0);
    EXPECT_EQ(levelTally.tallyAfterTime, 0);
    EXPECT_EQ(levelTally.tallyAfterEnemies, 0);
    EXPECT_EQ(levelTally.tallyAfterDiamonds, 1 * 3 * 300);
    EXPECT_EQ(board.fishDelivered, 0);
    EXPECT_EQ(profiles[0].level, 1);
    EXPECT_EQ(profiles[0].score, 0);
    EXPECT_EQ(profiles[0].lives, 3);
}

} // namespace
