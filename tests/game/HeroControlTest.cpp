// Steering the real hero: the arrow keys polled in play, and the move codes
// of a scripted board.
#include "PlayBoard.h"

#include "game/HeroControl.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/null/NullWindowSystem.h"
#include "support/NullWindow.h"
#include "support/VirtualPad.h"

namespace {

class HeroControlTest : public PlayBoardTest {
protected:
    void TearDown() override
    {
        for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
            SetKeyDown(key, false);
        PlayBoardTest::TearDown();
    }
};

// No display, but SDL's game controllers pumped as the real window system
// pumps them.
class ControllerOnlyWindows final : public NullWindowSystemBase {
public:
    void PumpEvents(PlatformWindow* window, IEventSink& sink) override { SdlWindowSystem().PumpEvents(window, sink); }
};

void PumpMessages()
{
    MSG message{};
    while (PeekMessage(&message, true))
        DispatchMessage(&message);
}

} // namespace

TEST_F(HeroControlTest, AControllerMakesTheHeroJump)
{
    Start({{4, 5, 'H'}, {5, 5, '1'}, {5, 4, '1'}});
    // Outlives the test: the fixture closes the window through it.
    static ControllerOnlyWindows windows;
    ASSERT_NE(OpenNullWindow(), nullptr);
    SetWindowSystem(&windows);
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    PumpMessages();

    pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    PumpMessages();
    RunFrames(1);
    EXPECT_EQ(Hero().state, HS_JUMPING);
    EXPECT_EQ(Hero().direction, MOVE_RIGHT);
    pad.Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    PumpMessages();
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().column, 5);

    // The d-pad steers as well.
    pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    PumpMessages();
    RunFrames(1);
    EXPECT_EQ(Hero().direction, MOVE_DOWN);
    pad.Release(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    PumpMessages();
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().row, 4);
}

TEST_F(HeroControlTest, KeysAreGivenInTheOrderLeftRightUpDownAndRepeatWhileHeld)
{
    Start({{4, 5, 'H'}, {5, 5, '1'}, {3, 5, '1'}, {2, 5, '1'}, {2, 4, '1'}});
    SetKeyDown(VK_RIGHT, true);
    SetKeyDown(VK_LEFT, true);
    RunFrames(1);
    EXPECT_EQ(Hero().state, HS_JUMPING);
    EXPECT_EQ(Hero().direction, MOVE_LEFT);
    // No new move until he stands again; held, the key then moves him on.
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().column, 3);
    RunFrames(1);
    EXPECT_EQ(Hero().direction, MOVE_LEFT);
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().column, 2);

    SetKeyDown(VK_LEFT, false);
    SetKeyDown(VK_RIGHT, false);
    SetKeyDown(VK_DOWN, true);
    RunFrames(1);
    EXPECT_EQ(Hero().direction, MOVE_DOWN);
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().column, 2);
    EXPECT_EQ(Hero().row, 4);
}

TEST_F(HeroControlTest, ScriptedBoardsTakeTheirMovesAfterOneSecondAndIgnoreTheKeys)
{
    Start({{5, 5, 'H'}, {5, 6, '1'}, {6, 6, '1'}}, [](BoardDescription& b) {
        b.heroeMovingSize = 2;
        b.moves = {4, 2};
    });
    SetKeyDown(VK_LEFT, true);
    // The frame that sees more than a second of level time moves him.
    ASSERT_TRUE(RunUntil([] { return board.levelElapsed > 1000; }, 30));
    EXPECT_EQ(Hero().state, HS_STANDING);
    RunFrames(1);
    EXPECT_EQ(Hero().state, HS_JUMPING);
    EXPECT_EQ(Hero().direction, MOVE_UP);
    ASSERT_TRUE(FinishMove());
    RunFrames(1);
    EXPECT_EQ(Hero().direction, MOVE_RIGHT);
    ASSERT_TRUE(FinishMove());
    EXPECT_EQ(Hero().column, 6);
    EXPECT_EQ(Hero().row, 6);
    EXPECT_TRUE(board.scriptedMoves.empty());
}
