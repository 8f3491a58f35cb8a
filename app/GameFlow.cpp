/*
 * Connects the game-flow state machine to the screens. InstallGameFlow hands EnterState and
 * OnProfilesRead to the state host, so each SetGameState runs EnterState before the new state is
 * stored. UpdateGameState does the per-frame work of the current state: it sets cursor visibility
 * and updates the matching screen, with the in-game menus drawn over a frozen level. Entry actions
 * fill the option screens from the saved display setup, refresh the user list and set up the level
 * intro, the level end and play.
 */
#include "app/GameFlow.h"
#include "app/Hud.h"
#include "app/LevelScreens.h"
#include "app/PlayingFrame.h"
#include "app/state/DisplaySetup.h"
#include "app/state/GameState.h"
#include "app/state/Profiles.h"
#include "game/Board.h"
#include "game/HeroControl.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "render/device/DetailLevel.h"
#include "render/device/RenderGlobals.h"
#include "ui/Screens.h"

namespace {

void FillOptionsFromSetup(CGOptions& options)
{
    options.FillFromSetup();
    detailLevel = displaySetup.detailLevel;
}

void EnterMainMenu()
{
    // EnterState runs before gameState changes, so this still sees the state being left. Coming
    // from the start or from states 6 to 11, the final splash is dropped and the cut-scene splash
    // is made ready.
    const bool fromGameOrStart = gameState == GS_START || (gameState >= GS_GAME_MENU && gameState <= GS_ENTER_NAME);
    if (fromGameOrStart) {
        ReleaseFinalSplash();
        EnsureCutSceneSplash();
    }
    const UserProfile* profile = CurrentProfile();
    if (profile)
        mainMenu.SetUserName(profile->nameCodes);
    // Continue is offered when the profile has moved past board 1 or holds a checkpoint beyond it.
    // For example, level 1 with checkpoint 3 enables it, while level 1 with checkpoint 1 does not.
    const bool canContinue = profile && (profile->level != 1 || profile->checkpointLevel > 1);
    mainMenu.continueEnabled = canContinue ? 1 : 0;
    // When Continue is disabled but selected, the selection moves to entry 1, so the cursor never
    // rests on a disabled item.
    if (!canContinue && mainMenu.selectedEntry == 0)
        mainMenu.selectedEntry = 1;
}

// The play scene under a menu: the level stands still, the menu ground
// dims it when the detail level allows.
void DrawFrozenLevel()
{
    DrawPlayScene();
    SetScoreDisplay(score);
    if (detailLevel > 0)
        DrawMenuGround();
}

// A profiles file that names a current user preselects Continue.
void OnProfilesRead(bool valid)
{
    mainMenu.continueEnabled = valid ? 1 : 0;
    mainMenu.selectedEntry = valid ? 0 : 1;
}

void EnterState(std::int32_t state)
{
    switch (state) {
    case GS_MAIN_MENU:
        EnterMainMenu();
        break;
    case GS_OPTIONS:
        FillOptionsFromSetup(mainOptions);
        break;
    case GS_USERS:
        usersList.FillFromProfiles();
        break;
    case GS_GAME_OPTIONS:
        FillOptionsFromSetup(gameOptions);
        break;
    case GS_PLAYING:
        // The frame clock is reset on entering play, so time spent in the menus does not count as
        // one long frame.
        clearColor = 0;
        lastFrameTick = timeGetTime();
        ReleaseCutSceneSplash();
        break;
    case GS_LEVEL_END:
        EnterLevelEnd();
        break;
    case GS_LEVEL_INTRO:
        EnterLevelIntro();
        break;
    default:
        break;
    }
}

} // namespace

void InstallGameFlow() { SetGameStateHost({&EnterState, &OnProfilesRead}); }

void UpdateGameState()
{
    switch (gameState) {
    case GS_MAIN_MENU:
        cursorVisible = 1;
        mainMenu.Update();
        break;
    case GS_DIFFICULTY:
        cursorVisible = 1;
        difficultyScreen.Update();
        break;
    case GS_HIGH_SCORES:
        cursorVisible = 0;
        // States that set frameTime to 0 hold game time still while their screen shows.
        frameTime = 0;
        highScoresScreen.Update();
        break;
    case GS_OPTIONS:
        cursorVisible = 1;
        mainOptions.Update();
        break;
    case GS_USERS:
        cursorVisible = 1;
        usersList.Update();
        break;
    case GS_GAME_MENU:
        cursorVisible = 1;
        frameTime = 0;
        DrawFrozenLevel();
        gameMenu.Update();
        break;
    case GS_GAME_OPTIONS:
        cursorVisible = 1;
        frameTime = 0;
        // The game options are drawn over the game menu, which keeps updating beneath them.
        DrawFrozenLevel();
        gameMenu.Update();
        gameOptions.Update();
        break;
    case GS_PLAYING:
        cursorVisible = 0;
        UpdatePlaying();
        break;
    case GS_LEVEL_END:
        cursorVisible = 0;
        UpdateLevelEnd();
        break;
    case GS_LEVEL_INTRO:
        cursorVisible = 0;
        UpdateLevelIntro();
        break;
    case GS_ENTER_NAME:
        cursorVisible = 1;
        frameTime = 0;
        DrawCutSceneSplash();
        DrawMenuGround();
        enterUserName.Update();
        break;
    default:
        break;
    }
}
