// The main menu's demonstration, frame by frame through the main loop's
// frame with the virtual clock: when it starts, what ends it, that the
// autoplayer plays the board, and that nothing of it is kept.
#include "app/Application.h"
#include "app/AttractMode.h"
#include "app/GameFlow.h"
#include "app/Screens.h"
#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "state/HighScores.h"
#include "state/LevelCounters.h"
#include "state/Profiles.h"
#include "state/SaveFile.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "render/WorldReset.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "resources/ObjectDefinitions.h"
#include "resources/ResourceState.h"
#include "RecordingGame.h"
#include "support/CaseName.h"
#include "support/TempDir.h"
#include "tools/autoplay/StandInObjects.h"
#include "tools/boardfiles/BoardWriters.h"
#include "tools/databuilder/boards/GameBoards.h"
#include "ui/MainMenu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// Each Frame moves the virtual clock by this many milliseconds, so every time limit and tolerance
// below is counted in these steps.
constexpr DWORD kFrameMs = 43;
// This difficulty is written into the profile, and WriteDemoBoards files its boards under the
// folder of the same number.
constexpr int kDifficulty = 1;
// SaveFileBytes reads these back from the temporary folder to show that a demonstration writes
// nothing.
const char* const kSaveFiles[] = {"gu.gam", "hs.ils", "gmstp.il2"};

class AttractModeTest : public testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        ResetResourceState();
        window = OpenRecordingGame(modes, clock);
        ASSERT_NE(window, nullptr);
        std::strncpy(startDirectory, dir.Path().c_str(), sizeof startDirectory - 1);
        ASSERT_TRUE(AddStandInObjects(dir.Path(), CLASS_ID_OTHER, StandInFrames::HeroAndWife));
        WriteDemoBoards();
        LoadScreens();

        // By the letter codes (0 blank, 1..26 A..Z), this name reads ABC and then two blanks.
        const std::int32_t name[kNameLength] = {1, 2, 3, 0, 0};
        CreateProfile(0, name);
        SelectProfile(0);
        profiles[0].difficulty = kDifficulty;
        profiles[0].level = 4;
        profiles[0].score = 1234;
        ReadHighScores();
        AddHighScore(name, 5000);
        levelCounters.levelNumber = 4;
        levelCounters.score = 1234;
        ASSERT_TRUE(WriteProfiles());
        ASSERT_TRUE(WriteHighScores());
        ASSERT_TRUE(WriteDisplaySetup());
        SetGameState(GS_MAIN_MENU);
        // High Scores is selected so that any input leaking into the menu shows up, either as a
        // changed selection or as the high-score screen opening.
        mainMenu.selectedEntry = CGMainMenu::HIGH_SCORES;
        // The idle time counts from here, when the menu is entered.
        menuSince = clock.Milliseconds();
    }
    void TearDown() override
    {
        // Any running demonstration is stopped before the level, screens and device are torn down.
        // The old working folder comes back only after that.
        StopAttractMode();
        ResetAttractMode();
        ResetLevelState();
        ReleaseScreens();
        ResetWorldState();
        DestroyRenderDevice();
        ResetPlatformState();
        std::filesystem::current_path(previous);
    }

    // The first boards of the profile's difficulty, as the content builder
    // makes them.
    void WriteDemoBoards()
    {
        // Six boards are encoded and joined into one collection file, so successive demonstrations
        // have boards to rotate through.
        std::string collection, record, error;
        for (int number = 1; number <= 6; ++number) {
            ASSERT_TRUE(EncodeBinaryBoard(GameBoard(number, kDifficulty), record, error)) << error;
            collection += record;
        }
        dir.Write("Board/" + std::to_string(kDifficulty) + "/Boards.bd", collection);
    }

    void Frame()
    {
        clock.Advance(kFrameMs);
        RunFrame(window);
    }
    // Frames until `done` holds, at most `limit` ms of them; false if never.
    bool RunUntil(const std::function<bool()>& done, DWORD limit)
    {
        // The check runs before each frame, so a condition that already holds costs no frames. A
        // limit of 5000 allows at most 117 frames (spent 0, 43, ..., 4988), and one last check
        // follows the final frame.
        for (DWORD spent = 0; spent < limit; spent += kFrameMs) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // Frames until the demonstration starts; the time it took since `since`.
    DWORD IdleUntilDemo(DWORD since)
    {
        // Twice the idle time is allowed, so a late start still ends the wait. The elapsed time is
        // returned even if no demonstration began, which leaves the judging to the caller's
        // checks.
        RunUntil([] { return AttractModeRunning(); }, 2 * kIdleBeforeDemo);
        return clock.Milliseconds() - since;
    }
    void FramesFor(DWORD milliseconds)
    {
        // The condition never holds, so this simply runs frames for the given time.
        RunUntil([] { return false; }, milliseconds);
    }

    std::map<std::string, std::string> SaveFileBytes() const
    {
        std::map<std::string, std::string> bytes;
        for (const char* name : kSaveFiles) {
            std::ifstream in(dir.Path() / name, std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            bytes[name] = all.str();
        }
        return bytes;
    }

    TempDir dir;
    std::filesystem::path previous;
    // The clock starts well above zero, so differences from menuSince are real elapsed times.
    VirtualClock clock{100000};
    // The game is offered a single 640x480 60 Hz mode.
    std::vector<D3DDISPLAYMODE> modes{{640, 480, 60, D3DFMT_X8R8G8B8}};
    HWND window = nullptr;
    DWORD menuSince = 0;
};

// The key-down goes straight to the window procedure, with no message queue in between.
void Press(HWND window, int virtualKey) { WindowProc(window, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0); }

// Packs the position as mouse messages carry it, with x in the low word and y in the high word;
// At(2, 2) is 0x00020002.
LPARAM At(int x, int y) { return static_cast<LPARAM>((y << 16) | x); }

} // namespace

TEST_F(AttractModeTest, StartsAfterThirtySecondsUntouchedInTheMainMenu)
{
    const DWORD idle = IdleUntilDemo(menuSince);
    EXPECT_GE(idle, kIdleBeforeDemo);
    // The start may come at most two frames after the idle time is up.
    EXPECT_LT(idle, kIdleBeforeDemo + 2 * kFrameMs);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
}

TEST_F(AttractModeTest, OtherScreensDoNotCountAsIdleMenuTime)
{
    // With High Scores selected, Confirm opens that screen, and the time spent there must not
    // count toward the demonstration.
    mainMenu.Confirm(); // high scores
    ASSERT_EQ(gameFlow.gameState, GS_HIGH_SCORES);
    FramesFor(kIdleBeforeDemo + 5000);
    EXPECT_FALSE(AttractModeRunning());
    Press(window, VK_ESCAPE);
    ASSERT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    // The idle count starts again from the return to the menu, not from the first entry.
    const DWORD back = clock.Milliseconds();
    EXPECT_GE(IdleUntilDemo(back), kIdleBeforeDemo);
}

enum class Touch { Key, Click, MouseMove };

void PrintTo(Touch touch, std::ostream* out)
{
    *out << (touch == Touch::Key ? "key" : touch == Touch::Click ? "click" : "mouse move");
}

class IdleTouch : public AttractModeTest, public testing::WithParamInterface<Touch> {};

TEST_P(IdleTouch, StartsTheIdleTimeAgain)
{
    // Twenty seconds pass before the touch, so a timer that was not reset would start the
    // demonstration too soon.
    FramesFor(20000);
    const DWORD touched = clock.Milliseconds();
    switch (GetParam()) {
    case Touch::Key: Press(window, VK_LEFT); break; // the main menu takes no Left
    case Touch::Click: WindowProc(window, WM_LBUTTONDOWN, 0, At(2, 2)); break;
    case Touch::MouseMove: WindowProc(window, WM_MOUSEMOVE, 0, At(2, 2)); break;
    }
    // The touch must leave the menu in place, so any change in timing comes from the idle reset
    // alone.
    ASSERT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    const DWORD idle = IdleUntilDemo(touched);
    EXPECT_GE(idle, kIdleBeforeDemo);
    EXPECT_LT(idle, kIdleBeforeDemo + 2 * kFrameMs);
}

INSTANTIATE_TEST_SUITE_P(AttractMode, IdleTouch, testing::Values(Touch::Key, Touch::Click, Touch::MouseMove),
                         CaseName());

struct EndingInput {
    const char* name;
    int virtualKey; // 0: a click on the spot of the menu's new-game entry
};

void PrintTo(const EndingInput& input, std::ostream* out) { *out << input.name; }

class EndingTouch : public AttractModeTest, public testing::WithParamInterface<EndingInput> {};

TEST_P(EndingTouch, GivesTheMenuBackAndIsUsedUp)
{
    // The demonstration must reach play and run its autoplayer for a while before the ending input
    // arrives.
    IdleUntilDemo(menuSince);
    // Into the board, the autoplayer at work.
    ASSERT_TRUE(RunUntil([] { return gameFlow.gameState == GS_PLAYING; }, 5000));
    FramesFor(3000);
    // The mouse alone does not end it.
    WindowProc(window, WM_MOUSEMOVE, 0, At(300, 300));
    Frame();
    ASSERT_TRUE(AttractModeRunning());

    if (GetParam().virtualKey) {
        Press(window, GetParam().virtualKey);
    } else {
        // The click aims at the centre of the New Game entry's rectangle. If the click reached the
        // menu, a game would start.
        const CGAnimatedBackPicture& entry = mainMenu.entries[CGMainMenu::NEW_GAME];
        WindowProc(window, WM_LBUTTONDOWN, 0, At((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2));
    }
    // The demonstration ends on the input itself, before any further frame, and leaves no level or
    // hero behind.
    EXPECT_FALSE(AttractModeRunning());
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_EQ(gameFlow.inLevel, 0);
    EXPECT_EQ(theHero, nullptr);
    // The input did nothing in the menu: no entry chosen, none moved to.
    Frame();
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    EXPECT_EQ(mainMenu.selectedEntry, CGMainMenu::HIGH_SCORES);
    EXPECT_EQ(levelCounters.levelNumber, 4);
    EXPECT_EQ(levelCounters.score, 1234);
    // And the menu waits its full time again before the next one.
    const DWORD back = clock.Milliseconds();
    // The idle count restarted on the ending input, but back is read one frame later, so up to one
    // frame is already spent.
    EXPECT_GE(IdleUntilDemo(back), kIdleBeforeDemo - kFrameMs);
}

INSTANTIATE_TEST_SUITE_P(AttractMode, EndingTouch,
                         testing::Values(EndingInput{"Escape", VK_ESCAPE}, EndingInput{"Enter", VK_RETURN},
                                         EndingInput{"Space", VK_SPACE}, EndingInput{"Up", VK_UP},
                                         EndingInput{"letter M", 'M'}, EndingInput{"click", 0}),
                         CaseName());

TEST_F(AttractModeTest, TheAutoplayerPlaysTheFirstBoardOfTheProfilesDifficulty)
{
    IdleUntilDemo(menuSince);
    ASSERT_TRUE(RunUntil([] { return gameFlow.gameState == GS_PLAYING; }, 5000));
    // The demonstration plays board 1, not the profile's level 4.
    EXPECT_EQ(levelCounters.levelNumber, 1);
    ASSERT_NE(theHero, nullptr);
    // The hero's distinct cells are collected every frame; more than three of them shows that it
    // moved.
    std::set<std::pair<int, int>> cellsVisited;
    RunUntil(
        [&] {
            if (theHero)
                cellsVisited.insert({theHero->column, theHero->row});
            // The run stops when the demonstration ends by itself or when a fish is delivered,
            // with a limit of 60 seconds.
            return !AttractModeRunning() || board.fishDelivered > 0;
        },
        60000);
    EXPECT_GT(cellsVisited.size(), 3u);
    EXPECT_GT(board.fishDelivered, 0);
}

TEST_F(AttractModeTest, LeavesProfileScoresAndSaveFilesAsTheyWere)
{
    // Files, profile and high scores are captured before any demonstration, for the comparison at
    // the end.
    const auto filesBefore = SaveFileBytes();
    const UserProfile profileBefore = profiles[0];
    const std::vector<HighScoreEntry> scoresBefore = highScores;

    // Two demonstrations played to their end by themselves: the board won
    // or lost, the menu back without a key.
    for (int demo = 1; demo <= 2; ++demo) {
        // Each round measures its idle time from now, since the second round begins wherever the
        // first one ended.
        IdleUntilDemo(clock.Milliseconds());
        ASSERT_TRUE(RunUntil([] { return gameFlow.gameState == GS_PLAYING; }, 5000));
        EXPECT_EQ(levelCounters.levelNumber, demo) << "the boards take turns";
        Frame();
        EXPECT_EQ(SaveFileBytes(), filesBefore) << "written while the demonstration plays";
        // The limit is generous, so the board can be won or lost and the menu can return without
        // help.
        ASSERT_TRUE(RunUntil([] { return !AttractModeRunning(); }, 130000));
        EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
    }
    Frame();

    EXPECT_EQ(SaveFileBytes(), filesBefore);
    // The whole profile record is compared byte for byte, not field by field.
    EXPECT_EQ(std::memcmp(&profiles[0], &profileBefore, sizeof profileBefore), 0);
    ASSERT_EQ(highScores.size(), scoresBefore.size());
    for (std::size_t i = 0; i < highScores.size(); ++i)
        EXPECT_EQ(highScores[i].score, scoresBefore[i].score) << i;
    EXPECT_EQ(profileState.currentUser, 0);
    EXPECT_EQ(levelCounters.levelNumber, 4);
    EXPECT_EQ(levelCounters.score, 1234);
    // Continue is offered again, because level 4 is back in the profile.
    EXPECT_EQ(mainMenu.continueEnabled, 1);
}

TEST_F(AttractModeTest, ClosingTheGameDuringADemonstrationKeepsThePlayersProfile)
{
    IdleUntilDemo(menuSince);
    ASSERT_TRUE(RunUntil([] { return gameFlow.gameState == GS_PLAYING; }, 5000));
    // While the demonstration runs, the profile shows board 1; StopAttractMode, as on closing,
    // must put level 4 and score 1234 back.
    ASSERT_EQ(profiles[0].level, 1) << "the demonstration's board start is noted in the profile while it runs";
    StopAttractMode();
    EXPECT_EQ(profiles[0].level, 4);
    EXPECT_EQ(profiles[0].score, 1234);
    EXPECT_EQ(gameFlow.gameState, GS_MAIN_MENU);
}
