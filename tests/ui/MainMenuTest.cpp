// The main menu: which entries take part, the wrap of the arrow keys, the
// mouse against the keyboard, and what each entry does.
#include "ScreenTestSupport.h"

#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

#include <algorithm>

namespace {

class MainMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AddScreenTextures();
        // The textures are added before Layout, and GS_MAIN_MENU is set so that the state checks
        // in each test start from the menu itself.
        mainMenu.Layout();
        gameFlow.gameState = GS_MAIN_MENU;
    }
    void TearDown() override
    {
        mainMenu.Release();
        ScreenTest::TearDown();
    }

    // How many menu entries were drawn, and which with the highlighted strip.
    std::vector<int> DrawnEntries(int* highlighted)
    {
        // Only draws with MAINMENU.DDS or MAINMENU2.DDS count. Each one is matched to an entry
        // when the y of its first vertex lies within 4 pixels of that entry's top. At 640 × 480
        // the tops are 40 apart (213, 253, …, 413), so a draw at y 215 matches entry 0 and no
        // other. A MAINMENU2.DDS draw marks the entry it just matched as the highlighted one.
        std::vector<int> entries;
        for (const RecordedDraw& draw : TakeDraws()) {
            const std::string name = TextureNameOf(draw);
            if (name != "MAINMENU.DDS" && name != "MAINMENU2.DDS")
                continue;
            const float y = VerticesOf(draw)[0].y;
            for (int i = 0; i < CGMainMenu::ENTRY_COUNT; ++i)
                if (y >= mainMenu.entries[i].top - 4 && y <= mainMenu.entries[i].top + 4)
                    entries.push_back(i);
            if (name == "MAINMENU2.DDS")
                *highlighted = entries.back();
        }
        return entries;
    }
};

// With continueEnabled at 0, entry 0 is not drawn, the selection starts on entry 1, and hovering
// or clicking entry 0 neither selects it, changes the state nor plays a sound.
TEST_F(MainMenuTest, WithContinueDisabledEntryZeroIsNeitherDrawnNorClickable)
{
    int highlighted = -1;
    mainMenu.Update();
    EXPECT_EQ(DrawnEntries(&highlighted), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(highlighted, 1);

    const Point spot = CentreOf(mainMenu.entries[0]);
    MoveMouse(spot.x, spot.y);
    mainMenu.Update();
    // The draws of this Update are thrown away, so the next DrawnEntries call sees only the frame
    // drawn after Continue is enabled.
    TakeDraws();
    EXPECT_EQ(mainMenu.selectedEntry, 1);
    mainMenu.Click();
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_TRUE(TakeSounds().empty());

    // Once Continue is enabled, the next Update moves the selection onto entry 0.
    mainMenu.continueEnabled = 1;
    mainMenu.Update();
    EXPECT_EQ(mainMenu.selectedEntry, 0);
    EXPECT_EQ(DrawnEntries(&highlighted), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(highlighted, 0);
}

struct WrapCase {
    int continueEnabled;
    int from;
    bool up;
    int to;
};

// With Continue off, the keys wrap within entries 1 to 5; with it on, within 0 to 5. Every move, a
// wrap included, plays exactly one WAVE_Interface1.
const WrapCase wrapCases[] = {
    {0, 1, true, 5}, {0, 5, false, 1}, {0, 3, true, 2}, {0, 3, false, 4},
    {1, 0, true, 5}, {1, 5, false, 0}, {1, 1, true, 0},
};

TEST_F(MainMenuTest, ArrowKeysWrapWithinTheEntriesTakingPart)
{
    for (const WrapCase& c : wrapCases) {
        mainMenu.continueEnabled = c.continueEnabled;
        mainMenu.selectedEntry = c.from;
        if (c.up)
            mainMenu.Up();
        else
            mainMenu.Down();
        EXPECT_EQ(mainMenu.selectedEntry, c.to) << "from " << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"WAVE_Interface1"}));
    }
}

// The mouse rests over USERS while Down moves the selection to HIGH_SCORES. The following Update
// must keep HIGH_SCORES and play no sound. Only a real move, here by one pixel, hands the
// selection back to the mouse.
TEST_F(MainMenuTest, TheRestingMouseDoesNotUndoAKeyboardMove)
{
    const Point users = CentreOf(mainMenu.entries[CGMainMenu::USERS]);
    MoveMouse(users.x, users.y);
    mainMenu.Update();
    EXPECT_EQ(mainMenu.selectedEntry, CGMainMenu::USERS);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"WAVE_Interface1"}));

    NextFrame();
    mainMenu.Down();
    TakeSounds();
    mainMenu.Update();
    EXPECT_EQ(mainMenu.selectedEntry, CGMainMenu::HIGH_SCORES);
    EXPECT_TRUE(TakeSounds().empty());

    MoveMouse(users.x, users.y + 1);
    mainMenu.Update();
    EXPECT_EQ(mainMenu.selectedEntry, CGMainMenu::USERS);
}

TEST_F(MainMenuTest, TheHighlightedEntryPulsesAndTheOthersStayStill)
{
    mainMenu.selectedEntry = CGMainMenu::OPTIONS;
    frameClock.lastFrameTick = 7000;
    mainMenu.Update();
    // The loop starts at entry 1 because entry 0 takes no part with Continue off. Only the
    // selected entry gets a nonzero animStart.
    for (int i = 1; i < CGMainMenu::ENTRY_COUNT; ++i)
        EXPECT_EQ(mainMenu.entries[i].animStart != 0, i == CGMainMenu::OPTIONS) << i;
}

struct ActCase {
    int entry;
    int continueEnabled;
    std::int32_t state;
};

// Continue is the only case with continueEnabled at 1, since it needs that to act. Each case
// starts from NEW_GAME, so the click must also move the selection onto the clicked entry.
const ActCase actCases[] = {
    {CGMainMenu::CONTINUE, 1, GS_LEVEL_INTRO}, {CGMainMenu::NEW_GAME, 0, GS_DIFFICULTY},
    {CGMainMenu::USERS, 0, GS_USERS},          {CGMainMenu::HIGH_SCORES, 0, GS_HIGH_SCORES},
    {CGMainMenu::OPTIONS, 0, GS_OPTIONS},      {CGMainMenu::QUIT, 0, GS_QUIT},
};

TEST_F(MainMenuTest, ClickingAnEntryActsOnIt)
{
    // Profile 2 gets level 4 and is made current before any entry is clicked; the Continue case
    // expects GS_LEVEL_INTRO.
    profiles[2].level = 4;
    SelectProfile(2);
    for (const ActCase& c : actCases) {
        gameFlow.gameState = GS_MAIN_MENU;
        mainMenu.continueEnabled = c.continueEnabled;
        mainMenu.selectedEntry = CGMainMenu::NEW_GAME;
        const Point spot = CentreOf(mainMenu.entries[c.entry]);
        PointAt(spot.x, spot.y);
        mainMenu.Click();
        EXPECT_EQ(mainMenu.selectedEntry, c.entry);
        EXPECT_EQ(gameFlow.gameState, c.state) << "entry " << c.entry;
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"WAVE_Interface2"}));
    }
}

TEST_F(MainMenuTest, EnterActsOnTheSelectedEntryAndOptionsKeepsASetupCopy)
{
    // The fields are modeIndex, detailLevel, musicVolumeStep and soundVolumeStep. Confirm on
    // OPTIONS copies them into mainOptions.savedSetup before the options screen opens.
    displaySetup = {2, 0, 5, 6};
    mainMenu.selectedEntry = CGMainMenu::OPTIONS;
    mainMenu.Confirm();
    EXPECT_EQ(gameFlow.gameState, GS_OPTIONS);
    EXPECT_EQ(mainOptions.savedSetup.modeIndex, 2);
    EXPECT_EQ(mainOptions.savedSetup.musicVolumeStep, 5);
    EXPECT_EQ(mainOptions.savedSetup.soundVolumeStep, 6);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"WAVE_Interface2"}));
}

TEST_F(MainMenuTest, TheCaptionShowsTheCurrentUserWithoutBlanksAndNothingWithoutOne)
{
    // With no current user the caption draws nothing.
    ShowUserCaption();
    EXPECT_TRUE(TakeDraws().empty());
    const std::int32_t name[5] = {8, 0, 1, 0, 0};
    // The name codes are H, blank, A, blank, blank, so only two glyphs are drawn.
    CreateProfile(3, name);
    SelectProfile(3);
    ShowUserCaption();
    // The blanks of the name show as nothing, in their places.
    const std::vector<RecordedDraw> draws = TakeDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(TextureNameOf(draws[0]), "H.DDS");
    EXPECT_EQ(TextureNameOf(draws[1]), "A.DDS");
    const auto leftOf = [](const RecordedDraw& draw) {
        float left = 1e9f;
        for (const ScreenVertex& v : VerticesOf(draw))
            left = std::min(left, v.x);
        return left;
    };
    // The letter step is 3 × (80 × width / 1024) / 5 in integers. At 640 this gives 80 × 640 /
    // 1024 = 50, then 150 / 5 = 30. The skipped blank therefore puts A 60 pixels right of H.
    const int step = 3 * (80 * renderDisplay.screenWidth / 1024) / 5;
    EXPECT_FLOAT_EQ(leftOf(draws[1]) - leftOf(draws[0]), 2.0f * step);
}

// Release and a new Layout at 1280 × 1024 keep continueEnabled at 1, while the selection is reset
// to NEW_GAME.
TEST_F(MainMenuTest, ADisplayModeChangeKeepsTheContinueEntry)
{
    mainMenu.continueEnabled = 1;
    mainMenu.Release();
    renderDisplay.screenWidth = 1280;
    renderDisplay.screenHeight = 1024;
    mainMenu.Layout();
    EXPECT_EQ(mainMenu.continueEnabled, 1);
    EXPECT_EQ(mainMenu.selectedEntry, CGMainMenu::NEW_GAME);
}

} // namespace
