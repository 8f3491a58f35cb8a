// The in-game menu: its entries, and the question before quitting with its
// yes and no areas.
#include "ScreenTestSupport.h"

#include "app/GameFlow.h"
#include "state/GameState.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

#include <algorithm>

namespace {

using Sounds = std::vector<std::string>;

// Each test starts with the screen textures added, the menu laid out and the game in its menu
// state; the menu's textures are released before the base fixture tears down.
class GameMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AddScreenTextures();
        gameMenu.Layout();
        gameFlow.gameState = GS_GAME_MENU;
    }
    void TearDown() override
    {
        gameMenu.Release();
        ScreenTest::TearDown();
    }

    // Opens the quit question through the QUIT entry, which leaves YES selected, then empties the
    // taken sounds so a test's expectations count only what follows.
    void AskQuestion()
    {
        gameMenu.selectedEntry = CGGameMenu::QUIT;
        gameMenu.Confirm();
        ASSERT_EQ(gameMenu.confirmState, ANSWER_YES);
        TakeSounds();
    }
};

TEST_F(GameMenuTest, ItsOptionsScreenIsDrawnWithoutTheMenuShowingThrough)
{
    gameOptions.Layout(40, 40);
    gameFlow.inLevel = 1;
    const auto drawnCount = [this](const char* name) {
        const std::vector<std::string> drawn = DrawnTextureNames();
        return std::count(drawn.begin(), drawn.end(), name);
    };
    UpdateGameState();
    EXPECT_GT(drawnCount("GAMEMENU.DDS"), 0) << "the menu itself draws its entries";
    // After one frame in the menu state, three frames in the options state must draw the options
    // texture and neither menu texture.
    gameFlow.gameState = GS_GAME_OPTIONS;
    for (const char* name : {"GAMEMENU.DDS", "GAMEMENU2.DDS", "OPTIONS.DDS"}) {
        UpdateGameState();
        EXPECT_EQ(drawnCount(name) > 0, name == std::string("OPTIONS.DDS")) << name;
    }
    gameOptions.Release();
}

TEST_F(GameMenuTest, EscapeClosesOnlyTheQuestionThenResumesPlay)
{
    AskQuestion();
    gameMenu.Cancel();
    EXPECT_EQ(gameMenu.confirmState, ANSWER_NONE);
    EXPECT_EQ(gameFlow.gameState, GS_GAME_MENU);
    // The first Cancel closed only the question; this second one leaves the menu for play, and
    // each Cancel played WAVE_Interface2.
    gameMenu.Cancel();
    EXPECT_EQ(gameFlow.gameState, GS_PLAYING);
    EXPECT_EQ(TakeSounds(), (Sounds{"WAVE_Interface2", "WAVE_Interface2"}));
}

TEST_F(GameMenuTest, AClickOutsideBothAnswersDoesNothing)
{
    AskQuestion();
    const ScreenRect& yes = gameMenu.question.yesArea;
    // One pixel left of the yes area, at its top, lies outside both answers, so the click changes
    // nothing and plays nothing.
    PointAt(yes.left - 1, yes.top);
    gameMenu.Click();
    EXPECT_EQ(gameMenu.confirmState, ANSWER_YES);
    EXPECT_EQ(gameFlow.gameState, GS_GAME_MENU);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(GameMenuTest, ClickingNoClosesTheQuestionAndYesQuits)
{
    AskQuestion();
    const ScreenRect& no = gameMenu.question.noArea;
    PointAt(no.right, no.bottom); // the bounds count
    gameMenu.Click();
    EXPECT_EQ(gameMenu.confirmState, ANSWER_NONE);
    EXPECT_EQ(gameFlow.gameState, GS_GAME_MENU);
    EXPECT_EQ(TakeSounds(), (Sounds{"WAVE_Interface2"}));

    AskQuestion();
    const ScreenRect& yes = gameMenu.question.yesArea;
    PointAt(yes.left, yes.top);
    gameMenu.Click();
    EXPECT_EQ(gameMenu.confirmState, ANSWER_NONE);
    // Clicking yes closes the question and quits without playing a sound.
    EXPECT_EQ(gameFlow.gameState, GS_QUIT);
    EXPECT_TRUE(TakeSounds().empty());
}

// One press of Left or Right from answer `from`: the answer it must end on and whether a sound
// plays. Pressing toward the answer already chosen is silent, and with no question open both keys
// do nothing.
struct AnswerKeyCase {
    int from;
    bool left;
    int to;
    bool sound;
};

const AnswerKeyCase answerKeyCases[] = {
    {ANSWER_NO, true, ANSWER_YES, true},     {ANSWER_YES, true, ANSWER_YES, false},
    {ANSWER_YES, false, ANSWER_NO, true},    {ANSWER_NO, false, ANSWER_NO, false},
    {ANSWER_NONE, true, ANSWER_NONE, false}, {ANSWER_NONE, false, ANSWER_NONE, false},
};

TEST_F(GameMenuTest, LeftAndRightMoveBetweenTheAnswers)
{
    for (const AnswerKeyCase& c : answerKeyCases) {
        gameMenu.confirmState = c.from;
        if (c.left)
            gameMenu.Left();
        else
            gameMenu.Right();
        EXPECT_EQ(gameMenu.confirmState, c.to) << c.from << (c.left ? " left" : " right");
        EXPECT_EQ(TakeSounds().size(), c.sound ? 1u : 0u);
    }
}

TEST_F(GameMenuTest, UpAndDownWrapAndAreIgnoredDuringTheQuestion)
{
    gameMenu.selectedEntry = 0;
    // From entry 0, Up wraps to the last entry, 3, and Down wraps back to 0, each playing
    // WAVE_Interface1.
    gameMenu.Up();
    EXPECT_EQ(gameMenu.selectedEntry, 3);
    gameMenu.Down();
    EXPECT_EQ(gameMenu.selectedEntry, 0);
    EXPECT_EQ(TakeSounds(), (Sounds{"WAVE_Interface1", "WAVE_Interface1"}));
    // AskQuestion selects QUIT, entry 3; while the question is open Up and Down leave it there and
    // play nothing.
    AskQuestion();
    gameMenu.Up();
    gameMenu.Down();
    EXPECT_EQ(gameMenu.selectedEntry, 3);
    EXPECT_TRUE(TakeSounds().empty());
}

// What choosing `entry` must lead to: the game state and the question state. Only QUIT stays in
// the menu, opening the question with YES selected.
struct EntryCase {
    int entry;
    std::int32_t state;
    int confirmState;
};

const EntryCase entryCases[] = {
    {CGGameMenu::RESUME, GS_PLAYING, ANSWER_NONE},
    {CGGameMenu::OPTIONS, GS_GAME_OPTIONS, ANSWER_NONE},
    {CGGameMenu::END_GAME, GS_MAIN_MENU, ANSWER_NONE},
    {CGGameMenu::QUIT, GS_GAME_MENU, ANSWER_YES},
};

TEST_F(GameMenuTest, ClickingAnEntryActsAndEnterActsSilently)
{
    for (const EntryCase& c : entryCases) {
        for (bool click : {true, false}) {
            gameFlow.gameState = GS_GAME_MENU;
            gameMenu.confirmState = ANSWER_NONE;
            gameMenu.selectedEntry = c.entry;
            if (click) {
                // The entries overlap: aim below the entry above.
                const CGAnimatedBackPicture& e = gameMenu.entries[c.entry];
                PointAt((e.left + e.right) / 2, e.bottom - 2);
                // Resetting the selection to 0 before clicking makes the later check that it
                // equals c.entry prove the click chose the entry from the mouse position.
                gameMenu.selectedEntry = 0;
                gameMenu.Click();
            } else {
                gameMenu.Confirm();
            }
            EXPECT_EQ(gameMenu.selectedEntry, c.entry);
            EXPECT_EQ(gameFlow.gameState, c.state) << "entry " << c.entry;
            EXPECT_EQ(gameMenu.confirmState, c.confirmState);
            // A click plays one sound; Confirm, as Enter, plays none.
            EXPECT_EQ(TakeSounds().size(), click ? 1u : 0u);
        }
    }
}

TEST_F(GameMenuTest, TheQuestionFollowsTheMouseAndReplacesTheEntries)
{
    // With YES selected only AREYOU2.DDS is drawn in place of the entries; pointing at no selects
    // NO, draws AREYOU.DDS instead and plays one sound; confirming NO closes the question, after
    // which four textures are drawn again.
    AskQuestion();
    gameMenu.Update();
    EXPECT_EQ(DrawnTextureNames(), (Sounds{"AREYOU2.DDS"}));
    const ScreenRect& no = gameMenu.question.noArea;
    MoveMouse(no.left, no.top);
    gameMenu.Update();
    EXPECT_EQ(gameMenu.confirmState, ANSWER_NO);
    EXPECT_EQ(DrawnTextureNames(), (Sounds{"AREYOU.DDS"}));
    EXPECT_EQ(TakeSounds(), (Sounds{"WAVE_Interface1"}));
    gameMenu.Confirm();
    EXPECT_EQ(gameMenu.confirmState, ANSWER_NONE);
    gameMenu.Update();
    EXPECT_EQ(DrawnTextureNames().size(), 4u);
}

} // namespace
