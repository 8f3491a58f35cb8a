#include "app/GameState.h"
#include "app/DisplaySetup.h"
#include "app/Hud.h"
#include "app/LevelScreens.h"
#include "app/PlayingFrame.h"
#include "app/Profiles.h"
#include "game/Board.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "render/DetailLevel.h"
#include "render/RenderGlobals.h"
#include "ui/Screens.h"

std::int32_t gameState = GS_START;
std::int32_t inLevel = 0;
std::int32_t cursorVisible = 0;
std::int32_t minimapVisible = 1;

namespace {

void FillOptionsFromSetup(CGOptions& options)
{
    options.FillFromSetup();
    detailLevel = displaySetup.detailLevel;
}

void EnterMainMenu()
{
    const bool fromGameOrStart = gameState == GS_START || (gameState >= GS_GAME_MENU && gameState <= GS_ENTER_NAME);
    if (fromGameOrStart) {
        ReleaseFinalSplash();
        EnsureCutSceneSplash();
    }
    const UserProfile* profile = CurrentProfile();
    if (profile)
        mainMenu.SetUserName(profile->nameCodes);
    const bool canContinue = profile && (profile->level != 1 || profile->checkpointLevel > 1);
    mainMenu.continueEnabled = canContinue ? 1 : 0;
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

} // namespace

void SetGameState(std::int32_t state)
{
    clearColor = 0;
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
    gameState = state;
}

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

void ContinueGame()
{
    const UserProfile* profile = CurrentProfile();
    if (profile && profile->level > 1) {
        levelNumber = profile->level;
        score = profile->score;
        livesCarried = profile->lives;
    } else if (profile && profile->checkpointLevel > 1) {
        levelNumber = profile->checkpointLevel;
        score = profile->checkpointScore;
        livesCarried = profile->checkpointLives;
    } else {
        levelNumber = firstLevel;
        score = 0;
        livesCarried = 90;
    }
    SetGameState(GS_LEVEL_INTRO);
    extraLifeTime = 0;
}

void NewGame()
{
    EndLevel();
    levelNumber = firstLevel;
    score = 0;
    livesCarried = 3;
    SetGameState(GS_LEVEL_INTRO);
    extraLifeTime = 0;
}

void ResetGameFlow()
{
    gameState = GS_START;
    inLevel = 0;
    cursorVisible = 0;
    minimapVisible = 1;
}
