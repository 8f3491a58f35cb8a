// The game-flow state machine: entry actions, per-frame rules, input
// dispatch, continue and new game, the camera.
#include "app/AppReset.h"
#include "app/GameFlow.h"
#include "app/GameInput.h"
#include "ui/LevelScreens.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "game/GameStart.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/HeroControl.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/PlatformState.h"
#include "gfx/RenderGlobals.h"
#include "support/RecordingDevice.h"
#include "ui/MainMenu.h"
#include "ui/Screens.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The app, platform and render globals are reset in both SetUp and TearDown, so no state passes
// between tests.
class GameFlowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformState();
        ResetRenderGlobals();
        ResetAppState();
        InstallGameFlow();
        // The virtual clock reads 5000 ms, the time the entry actions are expected to note.
        SetClock(&clock);
        // The play frame draws the world.
        ASSERT_TRUE(recording.Open());
    }
    void TearDown() override
    {
        ResetAppState();
        recording.Close();
        ResetPlatformState();
    }

    // Progress (500 points, 4 lives) and checkpoint (200 points, 2 lives) differ on purpose, so
    // each ContinueGame case shows which of them it took.
    void MakeCurrentUser(int level, int checkpointLevel)
    {
        const std::int32_t name[kNameLength] = {1, 2, 3, 0, 0};
        CreateProfile(0, name);
        profiles[0].level = level;
        profiles[0].score = 500;
        profiles[0].lives = 4;
        profiles[0].checkpointLevel = checkpointLevel;
        profiles[0].checkpointScore = 200;
        profiles[0].checkpointLives = 2;
        SelectProfile(0);
    }

    VirtualClock clock{5000};
    RecordingRenderDevice recording;
};

} // namespace

TEST_F(GameFlowTest, EntryActionsSeeThePreviousStateAndClearTheColour)
{
    // Entering a state must clear the colour and keep the state it was asked for, whatever came
    // before.
    renderView.clearColor = 0xFF0000FF;
    gameFlow.gameState = GS_HIGH_SCORES;
    SetGameState(GS_DIFFICULTY);
    EXPECT_EQ(gameFlow.gameState, GS_DIFFICULTY);
    EXPECT_EQ(renderView.clearColor, 0u);
}

TEST_F(GameFlowTest, PlayingEntryRestartsTheFrameClock)
{
    frameClock.lastFrameTick = 10;
    SetGameState(GS_PLAYING);
    EXPECT_EQ(frameClock.lastFrameTick, 5000u);
}

TEST_F(GameFlowTest, LevelIntroEntryNotesTheTime)
{
    SetGameState(GS_LEVEL_INTRO);
    EXPECT_EQ(levelIntroStart, 5000u);
}

struct ContinueCase {
    const char* name;
    bool hasUser;
    int level;
    int checkpointLevel;
    bool enabled;
};

class MainMenuContinue : public GameFlowTest, public testing::WithParamInterface<ContinueCase> {};

TEST_P(MainMenuContinue, IsOfferedForProgressOrACheckpoint)
{
    // With Continue offered, the menu selects entry 0; otherwise it selects entry 1.
    if (GetParam().hasUser)
        MakeCurrentUser(GetParam().level, GetParam().checkpointLevel);
    mainMenu.selectedEntry = 0;
    SetGameState(GS_MAIN_MENU);
    EXPECT_EQ(mainMenu.continueEnabled, GetParam().enabled ? 1 : 0);
    EXPECT_EQ(mainMenu.selectedEntry, GetParam().enabled ? 0 : 1);
}

// A level other than 1 (4, or even 0) or a checkpoint past 1 (13) offers Continue. Level 1 with
// checkpoint -1 or 1 does not, and neither does having no user.
INSTANTIATE_TEST_SUITE_P(
    GameFlow, MainMenuContinue,
    testing::Values(ContinueCase{"NoUser", false, 1, -1, false}, ContinueCase{"FreshProfile", true, 1, -1, false},
                    ContinueCase{"LevelReached", true, 4, -1, true}, ContinueCase{"CheckpointOnly", true, 1, 13, true},
                    ContinueCase{"CheckpointOfOne", true, 1, 1, false}, ContinueCase{"LevelZero", true, 0, 1, true}),
    [](const testing::TestParamInfo<ContinueCase>& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, MainMenuShowsTheCurrentUsersName)
{
    MakeCurrentUser(1, -1);
    SetGameState(GS_MAIN_MENU);
    // The caption carries the profile's name codes {1, 2, 3, ...}.
    EXPECT_EQ(mainMenu.userCaption.codes[0], 1);
    EXPECT_EQ(mainMenu.userCaption.codes[2], 3);
}

struct FrameRuleCase {
    std::int32_t state;
    int cursorVisible; // -1: unchanged
    bool zeroesFrameTime;
};

void PrintTo(const FrameRuleCase& c, std::ostream* out) { *out << "state " << c.state; }

class FrameRules : public GameFlowTest, public testing::WithParamInterface<FrameRuleCase> {};

TEST_P(FrameRules, SetCursorAndFrameDelta)
{
    gameFlow.gameState = GetParam().state;
    // 7 is never a value the rules set, so it shows when the cursor was left alone.
    gameFlow.cursorVisible = 7;
    frameClock.frameTime = 40;
    UpdateGameState();
    if (GetParam().cursorVisible < 0)
        EXPECT_EQ(gameFlow.cursorVisible, 7);
    else
        EXPECT_EQ(gameFlow.cursorVisible, GetParam().cursorVisible);
    EXPECT_EQ(frameClock.frameTime, GetParam().zeroesFrameTime ? 0 : 40);
}

// In this table only High Scores, the game menu, game options and name entry zero the frame time.
INSTANTIATE_TEST_SUITE_P(GameFlow, FrameRules,
                         testing::Values(FrameRuleCase{GS_START, -1, false}, FrameRuleCase{GS_MAIN_MENU, 1, false},
                                         FrameRuleCase{GS_DIFFICULTY, 1, false}, FrameRuleCase{GS_HIGH_SCORES, 0, true},
                                         FrameRuleCase{GS_OPTIONS, 1, false}, FrameRuleCase{GS_USERS, 1, false},
                                         FrameRuleCase{GS_GAME_MENU, 1, true}, FrameRuleCase{GS_GAME_OPTIONS, 1, true},
                                         FrameRuleCase{GS_PLAYING, 0, false}, FrameRuleCase{GS_ENTER_NAME, 1, true},
                                         FrameRuleCase{GS_QUIT, -1, false}),
                         CaseName());

TEST_F(GameFlowTest, PlayingAdvancesTheGameClockUnlessPaused)
{
    gameFlow.gameState = GS_PLAYING;
    frameClock.frameTime = 43;
    UpdateGameState();
    // One playing frame adds its 43 ms to the game clock.
    EXPECT_EQ(levelCounters.gameClock, 43);
    windowInput.appPaused = 1;
    frameClock.frameTime = 500;
    UpdateGameState();
    // While paused, the frame time is zeroed, so the game clock stays at 43.
    EXPECT_EQ(frameClock.frameTime, 0);
    EXPECT_EQ(levelCounters.gameClock, 43);
}

struct KeyCase {
    const char* name;
    std::int32_t state;
    int key;
    std::int32_t expected;
};

class BackKeys : public GameFlowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(BackKeys, LeadWhereTheTableSays)
{
    gameFlow.gameState = GetParam().state;
    DispatchKey(GetParam().key);
    EXPECT_EQ(gameFlow.gameState, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(GameFlow, BackKeys,
                         testing::Values(KeyCase{"HighScoresEnter", GS_HIGH_SCORES, VK_RETURN, GS_MAIN_MENU},
                                         KeyCase{"HighScoresEscape", GS_HIGH_SCORES, VK_ESCAPE, GS_MAIN_MENU},
                                         KeyCase{"DifficultyEscape", GS_DIFFICULTY, VK_ESCAPE, GS_MAIN_MENU},
                                         KeyCase{"PlayingEscapeOpensTheMenu", GS_PLAYING, VK_ESCAPE, GS_GAME_MENU},
                                         KeyCase{"MainMenuEscapeIgnored", GS_MAIN_MENU, VK_ESCAPE, GS_MAIN_MENU},
                                         KeyCase{"IntroIgnoresEverything", GS_LEVEL_INTRO, VK_ESCAPE, GS_LEVEL_INTRO},
                                         KeyCase{"LevelEndEscapeIgnored", GS_LEVEL_END, VK_ESCAPE, GS_LEVEL_END}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, EscapeOnAScriptedBoardSkipsItWithTheStartingLives)
{
    // On a scripted board, Escape sends play back to the first level, here 36 to 4. Its intro is
    // shown again, and the carried lives are reset to the lives held at level start.
    gameFlow.gameState = GS_PLAYING;
    board.isScripted = 1;
    levelCounters.levelNumber = 36;
    levelCounters.firstLevel = 4;
    levelCounters.livesAtLevelStart = 3;
    levelCounters.livesCarried = 1;
    DispatchKey(VK_ESCAPE);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
    EXPECT_EQ(levelCounters.levelNumber, 4);
    EXPECT_EQ(levelCounters.livesCarried, 3);
}

TEST_F(GameFlowTest, MinimapKeyWorksOnlyInNormalPlay)
{
    // 'M' leaves the minimap flag at 1 in the menu and on a scripted board. In normal play each
    // press flips it.
    gameFlow.gameState = GS_MAIN_MENU;
    DispatchKey('M');
    EXPECT_EQ(gameFlow.minimapVisible, 1);
    gameFlow.gameState = GS_PLAYING;
    board.isScripted = 1;
    DispatchKey('M');
    EXPECT_EQ(gameFlow.minimapVisible, 1);
    board.isScripted = 0;
    DispatchKey('M');
    EXPECT_EQ(gameFlow.minimapVisible, 0);
    DispatchKey('M');
    EXPECT_EQ(gameFlow.minimapVisible, 1);
    // '7' has no use in this state, so it is not handled and DispatchKey returns false.
    EXPECT_FALSE(DispatchKey('7'));
}

TEST_F(GameFlowTest, LettersTypeTheNameOnTheNameScreenInsteadOfTogglingTheMinimap)
{
    enterUserName.name.ClearCodes();
    enterUserName.name.cursorPosition = 0;
    gameFlow.gameState = GS_ENTER_NAME;
    EXPECT_TRUE(DispatchKey('M'));
    // 'M' is the thirteenth letter, so it becomes code 13, and the cursor moves one place on.
    EXPECT_EQ(enterUserName.name.codes[0], 13);
    EXPECT_EQ(enterUserName.name.cursorPosition, 1);
    EXPECT_EQ(gameFlow.minimapVisible, 1);
    DispatchKey(VK_BACK);
    // Backspace blanks the code (0) and moves the cursor back.
    EXPECT_EQ(enterUserName.name.codes[0], 0);
    EXPECT_EQ(enterUserName.name.cursorPosition, 0);
}

TEST_F(GameFlowTest, MainMenuKeysWrapAroundTheEntriesTakingPart)
{
    gameFlow.gameState = GS_MAIN_MENU;
    mainMenu.continueEnabled = 0;
    // Without Continue, the entries run from 1 to 5, so Up from 1 wraps to 5 and Down from 5
    // returns to 1.
    mainMenu.selectedEntry = 1;
    DispatchKey(VK_UP);
    EXPECT_EQ(mainMenu.selectedEntry, 5);
    DispatchKey(VK_DOWN);
    EXPECT_EQ(mainMenu.selectedEntry, 1);
    mainMenu.continueEnabled = 1;
    mainMenu.selectedEntry = 0;
    DispatchKey(VK_UP);
    // With Continue, entry 0 takes part, and Up from 0 wraps to 5.
    EXPECT_EQ(mainMenu.selectedEntry, 5);
    DispatchKey(VK_DOWN);
    EXPECT_EQ(mainMenu.selectedEntry, 0);
}

TEST_F(GameFlowTest, MainMenuQuitEntryEndsTheGame)
{
    gameFlow.gameState = GS_MAIN_MENU;
    // Entry 5 is the last one, the one that leads to GS_QUIT.
    mainMenu.selectedEntry = 5;
    DispatchKey(VK_RETURN);
    EXPECT_EQ(gameFlow.gameState, GS_QUIT);
}

struct ContinueGameCase {
    const char* name;
    int level;
    int checkpointLevel;
    int expectedLevel, expectedScore, expectedLives;
};

class ContinueGameTest : public GameFlowTest, public testing::WithParamInterface<ContinueGameCase> {};

TEST_P(ContinueGameTest, PrefersProgressThenCheckpointThenAFreshStart)
{
    MakeCurrentUser(GetParam().level, GetParam().checkpointLevel);
    levelCounters.firstLevel = 2;
    ContinueGame();
    EXPECT_EQ(levelCounters.levelNumber, GetParam().expectedLevel);
    EXPECT_EQ(levelCounters.score, GetParam().expectedScore);
    EXPECT_EQ(levelCounters.livesCarried, GetParam().expectedLives);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
}

// Level 7 wins over the checkpoint and keeps 500 points and 4 lives. At level 1, checkpoint 13
// brings back 200 points and 2 lives. Level 0 with checkpoint 1 starts at firstLevel 2 with a
// score of 0 and 90 lives.
INSTANTIATE_TEST_SUITE_P(GameFlow, ContinueGameTest,
                         testing::Values(ContinueGameCase{"Progress", 7, 13, 7, 500, 4},
                                         ContinueGameCase{"Checkpoint", 1, 13, 13, 200, 2},
                                         ContinueGameCase{"Fresh", 0, 1, 2, 0, 90}),
                         [](const testing::TestParamInfo<ContinueGameCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GameFlowTest, NewGameStartsAtTheFirstLevelWithThreeLives)
{
    // The leftovers of an earlier game must all be overwritten.
    levelCounters.firstLevel = 5;
    levelCounters.score = 999;
    levelCounters.livesCarried = 9;
    gameFlow.inLevel = 1;
    NewGame();
    EXPECT_EQ(gameFlow.inLevel, 0);
    EXPECT_EQ(levelCounters.levelNumber, 5);
    EXPECT_EQ(levelCounters.score, 0);
    EXPECT_EQ(levelCounters.livesCarried, 3);
    EXPECT_EQ(gameFlow.gameState, GS_LEVEL_INTRO);
}

TEST(Camera, StartsBehindTheHero)
{
    const CameraPlacement camera = StartCamera(100.0f, 50.0f);
    // For a hero at (100, 50), the target lies 256 further on both axes (356, 306), and the eye
    // sits 350 behind it in z (-44).
    EXPECT_FLOAT_EQ(camera.targetX, 356.0f);
    EXPECT_FLOAT_EQ(camera.targetY, 0.0f);
    EXPECT_FLOAT_EQ(camera.targetZ, 306.0f);
    EXPECT_FLOAT_EQ(camera.eyeX, 356.0f);
    EXPECT_FLOAT_EQ(camera.eyeY, 116.666664f);
    EXPECT_FLOAT_EQ(camera.eyeZ, -44.0f);
}

TEST(Camera, EyeStaysInsideItsBoxWhereverTheHeroGoes)
{
    // The positions include extremes far outside the board; 400 frames of 150 ms each give the eye
    // time to settle.
    const float positions[][2] = {{-5000, -5000}, {5000, 5000}, {-5000, 5000}, {352, 0}, {700, -300}};
    for (const auto& p : positions) {
        CameraPlacement camera = StartCamera(0.0f, 0.0f);
        for (int frame = 0; frame < 400; ++frame)
            camera = FollowCamera(camera, p[0], p[1], 150);
        // The eye stays inside x 64..640 and z -260..256, allowing for float rounding.
        EXPECT_GE(camera.eyeX, 64.0f - 0.01f) << p[0];
        EXPECT_LE(camera.eyeX, 640.0f + 0.01f) << p[0];
        EXPECT_GE(camera.eyeZ, -260.0f - 0.01f) << p[1];
        EXPECT_LE(camera.eyeZ, 256.0f + 0.01f) << p[1];
        EXPECT_FLOAT_EQ(camera.eyeY, 180.0f);
        // While following, the target's x is fixed at 352, and its z is the hero's z plus 960.
        EXPECT_FLOAT_EQ(camera.targetX, 352.0f);
        EXPECT_FLOAT_EQ(camera.targetZ, p[1] + 960.0f);
    }
}

TEST(Camera, EasesByWholeFrameStepsCappedAtThreeAndAHalf)
{
    // Hero right in front of the camera line: the wanted eye is (352, z - 350).
    const CameraPlacement start{0.0f, 180.0f, 0.0f, 0, 0, 0};
    // Steps come in whole multiples of 42 ms, so 41 ms moves nothing and 84 ms makes two steps.
    const CameraPlacement shortFrame = FollowCamera(start, 352.0f, 0.0f, 41); // k = 0
    EXPECT_FLOAT_EQ(shortFrame.eyeX, 0.0f);
    const CameraPlacement oneStep = FollowCamera(start, 352.0f, 0.0f, 84); // k = 2
    EXPECT_NEAR(oneStep.eyeX, 352.0f * 0.06666667f * 2.0f, 1e-3f);
    // The wanted eye z is -350, but it is held at -260 by the box, and two steps of 1/7 cover 2/7
    // of that distance.
    EXPECT_NEAR(oneStep.eyeZ, -260.0f * 0.14285715f * 2.0f, 1e-3f);
    // However long the frame, the steps stop at 3.5714285 (25/7).
    const CameraPlacement capped = FollowCamera(start, 352.0f, 0.0f, 10000);
    EXPECT_NEAR(capped.eyeX, 352.0f * 0.06666667f * 3.5714285f, 1e-3f);
}
