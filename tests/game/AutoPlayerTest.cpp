// The autoplayer steering the hero through the arrow keys on small boards:
// it wins an easy board, never wins (nor drowns trying) where the fish
// cannot be reached, waits for a sunk floe, keeps off enemies unless the
// helmet protects it, fetches the helmet when an enemy holds the only way,
// and takes a bonus on its way.
#include "PlayBoard.h"

#include "state/GameState.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/Platform.h"
#include "platform/Input.h"

namespace {

class AutoPlayerTest : public PlayBoardTest {
protected:
    void TearDown() override
    {
        HoldArrowKey(0);
        PlayBoardTest::TearDown();
    }

    // Plays frame by frame with the autoplayer's key held, until play ends
    // or `limit` frames; notes whether the hero ever went into the water.
    void PlayOn(int limit)
    {
        for (int frame = 0; frame < limit && gameFlow.gameState == GS_PLAYING; ++frame) {
            HoldArrowKey(player.NextKey());
            RunFrames(1, 43);
            if (theHero && theHero->state == HS_DROWNED)
                drowned = true;
        }
    }

    // The delivery cells, the hero at (6, 9) and `letters` on the water.
    static std::vector<Letter> WithHome(std::vector<Letter> letters)
    {
        for (int column = 4; column <= 7; ++column)
            letters.push_back({column, 10, 'I'});
        letters.push_back({5, 9, '1'});
        letters.push_back({6, 9, 'H'});
        return letters;
    }

    static std::function<void(BoardDescription&)> Quota(int quota, int seconds)
    {
        return [=](BoardDescription& b) {
            b.fishesToTake = quota;
            b.levelTimeout = seconds;
        };
    }

    AutoPlayer player;
    bool drowned = false;
};

// A plus-shaped floe field below the hero with three fish at its ends.
const std::vector<Letter> kEasyField = {
    {6, 8, '1'}, {6, 7, '1'}, {6, 6, '1'}, {6, 5, 'F'}, {5, 7, '1'}, {4, 7, 'F'}, {7, 7, '1'}, {8, 7, 'F'},
};

} // namespace

TEST_F(AutoPlayerTest, WinsAnEasyBoardByDeliveringEveryFish)
{
    Start(WithHome(kEasyField), Quota(3, 60));
    PlayOn(3000);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    EXPECT_EQ(board.fishDelivered, 3);
    EXPECT_EQ(theHero->state, HS_COMPLETE);
    EXPECT_EQ(theHero->lives, 3);
    EXPECT_FALSE(drowned);
    // Three round trips of 8 jumps each, without dawdling.
    EXPECT_LT(board.levelElapsed, 24 * 1000);
}

TEST_F(AutoPlayerTest, NeverWinsNorJumpsIntoTheWaterForFishItCannotReach)
{
    // The fish lie on an island two cells of water away.
    Start(WithHome({{6, 8, '1'}, {6, 7, '1'}, {6, 4, 'F'}, {6, 3, 'F'}}), Quota(2, 8));
    PlayOn(2000);
    EXPECT_NE(board.fishDelivered, 2);
    EXPECT_FALSE(drowned);
    // Every life went to the clock: the game is over.
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    EXPECT_EQ(theHero->lives, 0);
}

TEST_F(AutoPlayerTest, WaitsForASunkFloeToRiseInsteadOfJumpingIntoTheWater)
{
    Start(WithHome({{6, 8, '1'}, {6, 7, 'F'}}), Quota(1, 60));
    CGPlatformObject& bridge = *Floe(6, 8);
    bridge.state = PS_UNDER_WATER;
    bridge.sinkTime = static_cast<int>(levelCounters.gameClock);
    bridge.breakTime = 3000;
    ClearCellFlags(6, 8, CELL_SOLID);
    RunFrames(30, 43); // past the level's first second

    // Not down into the water where the floe was.
    EXPECT_NE(player.NextMove(), MOVE_DOWN);
    PlayOn(3000);
    EXPECT_FALSE(drowned);
    EXPECT_EQ(board.fishDelivered, 1);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
}

TEST_F(AutoPlayerTest, GoesRoundAnEnemyButThroughItWithTheHelmet)
{
    // Two ways down to the fish: straight over the enemy, or round by column 7.
    const std::vector<Letter> twoWays = {{6, 8, '1'}, {6, 7, 'E'}, {6, 6, '1'}, {6, 5, 'F'},
                                         {7, 8, '1'}, {7, 7, '1'}, {7, 6, '1'}};
    Start(WithHome(twoWays), Quota(1, 60));
    ASSERT_EQ(board.enemies.size(), 1u);
    board.enemies[0]->demoMark = 1; // it sits still
    RunFrames(30, 43);
    Jump(MOVE_DOWN); // to (6, 8), next to the enemy
    ASSERT_EQ(Hero().row, 8);
    EXPECT_EQ(player.NextMove(), MOVE_RIGHT);

    Hero().bonusFlags |= HB_HELMET;
    Hero().bonusStart = static_cast<int>(levelCounters.gameClock);
    EXPECT_EQ(player.NextMove(), MOVE_DOWN);
}

TEST_F(AutoPlayerTest, FetchesTheHelmetFromAfarWhenAnEnemyHoldsTheOnlyWay)
{
    // The one way down to the fish is held by an enemy that never moves; the
    // helmet lies five jumps away along row 9.
    const std::vector<Letter> blocked = {{6, 8, '1'}, {6, 7, 'E'}, {6, 6, '1'},  {6, 5, 'F'}, {7, 9, '1'},
                                         {8, 9, '1'}, {9, 9, '1'}, {10, 9, '1'}, {11, 9, 'V'}};
    Start(WithHome(blocked), Quota(1, 90));
    ASSERT_EQ(board.enemies.size(), 1u);
    board.enemies[0]->demoMark = 1;
    PlayOn(4000);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    EXPECT_EQ(board.fishDelivered, 1);
    EXPECT_EQ(theHero->lives, 3);
}

TEST_F(AutoPlayerTest, TurnsAsideForABonusOnItsWay)
{
    Start(WithHome({{6, 8, '1'}, {6, 7, '1'}, {6, 6, '1'}, {6, 5, 'F'}, {7, 8, 'A'}}), Quota(1, 60));
    PlayOn(3000);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_END);
    // The extra life beside the way was taken.
    EXPECT_EQ(theHero->lives, 4);
}

TEST_F(AutoPlayerTest, LeavesAMineBeforeItGoesOff)
{
    // The only way to the fish crosses a mine and comes back by another way.
    Start(WithHome({{6, 8, 'B'}, {6, 7, '1'}, {6, 6, 'F'}, {5, 7, '1'}, {5, 8, '1'}}), Quota(1, 60));
    PlayOn(3000);
    EXPECT_FALSE(drowned);
    EXPECT_EQ(board.fishDelivered, 1);
}

TEST_F(AutoPlayerTest, PressesNothingWhileTheHeroIsInTheAir)
{
    Start(WithHome(kEasyField), Quota(3, 60));
    RunFrames(30, 43);
    Hero().Move(MOVE_DOWN);
    RunFrames(1, 43);
    ASSERT_EQ(Hero().state, HS_JUMPING);
    EXPECT_EQ(player.NextKey(), 0);
}
