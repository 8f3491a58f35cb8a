// The looping warning of a level whose time runs out: it starts when less
// than 7 s are left and stops at the level's end, at the hero's death and
// when Escape opens the in-game menu; scripted boards never sound it.
#include "HudPlayTest.h"

#include "app/GameInput.h"
#include "state/GameState.h"
#include "audio/Sound.h"
#include "audio/VolumeTable.h"
#include "audio/WaveSound.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/WarningSound.h"
#include "platform/WinTypes.h"

#include <gtest/gtest.h>

namespace {

class WarningSoundTest : public HudPlayTest {
protected:
    void SetUp() override
    {
        HudPlayTest::SetUp();
        Start({{4, 4, 'H'}, {5, 4, '1'}, {4, 5, '1'}});
        ASSERT_EQ(board.levelTimeout, 60000);
    }

    // Plays on until the warning sounds, with `left` ms of the level left.
    void LeaveOnly(int left)
    {
        board.levelElapsed = board.levelTimeout - left;
        Frame(40);
    }
};

} // namespace

TEST_F(WarningSoundTest, StartsWhenLessThanSevenSecondsAreLeft)
{
    LeaveOnly(7100);
    EXPECT_FALSE(WarningPlays()) << "7.06 s left";
    Frame(40);
    EXPECT_FALSE(WarningPlays()) << "7.02 s left";
    Frame(40);
    EXPECT_TRUE(WarningPlays()) << "6.98 s left";
    Frame(40);
    EXPECT_TRUE(WarningPlays()) << "and it keeps sounding";
}

TEST_F(WarningSoundTest, StopsWhenTheLevelEnds)
{
    LeaveOnly(3000);
    ASSERT_TRUE(WarningPlays());
    Hero().CompleteLevel();
    EXPECT_FALSE(WarningPlays());
    Frame();
    EXPECT_FALSE(WarningPlays()) << "a finished level does not start it again";
}

TEST_F(WarningSoundTest, StopsWhenTheLevelEndScreenStarts)
{
    LeaveOnly(3000);
    ASSERT_TRUE(WarningPlays());
    SetGameState(GS_LEVEL_END);
    EXPECT_FALSE(WarningPlays());
}

TEST_F(WarningSoundTest, StopsWhenTheHeroDies)
{
    LeaveOnly(3000);
    ASSERT_TRUE(WarningPlays());
    Hero().Drown();
    EXPECT_FALSE(WarningPlays());
    Frame();
    EXPECT_FALSE(WarningPlays()) << "a dying hero does not start it again";
}

TEST_F(WarningSoundTest, StopsWhenEscapeOpensTheInGameMenu)
{
    LeaveOnly(3000);
    ASSERT_TRUE(WarningPlays());
    DispatchKey(VK_ESCAPE);
    ASSERT_EQ(gameFlow.gameState, GS_GAME_MENU);
    EXPECT_FALSE(WarningPlays());
    Frame();
    EXPECT_FALSE(WarningPlays()) << "the frozen level under the menu stays quiet";
}

TEST_F(WarningSoundTest, NeverSoundsOnAScriptedBoard)
{
    board.isScripted = 1;
    board.scriptedMoves = {MOVE_RIGHT, MOVE_LEFT, MOVE_RIGHT};
    LeaveOnly(3000);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(WarningPlays()) << "frame " << frame;
        Frame();
    }
}

TEST_F(WarningSoundTest, FollowsTheEffectVolumeWhilePlaying)
{
    LeaveOnly(3000);
    ASSERT_TRUE(WarningPlays());
    const int loud = WarningSound()->Attenuation();
    effectVolume = 64;
    Frame();
    EXPECT_LT(WarningSound()->Attenuation(), loud);
    EXPECT_EQ(WarningSound()->Attenuation(), volumeTable[127 * 64 >> 8]);
}
