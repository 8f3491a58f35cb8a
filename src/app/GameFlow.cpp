/*
 * Connects the game-state machine to the screens: InstallGameFlow hands EnterState and
 * OnProfilesRead to the game state, which calls them on state changes and profile reads.
 * EnterState does each state's entry work, and UpdateGameState runs the current state's screen
 * each frame through the state-to-screen table.
 */
#include "app/GameFlow.h"
#include "ui/LevelScreens.h"
#include "app/StateScreens.h"
#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "platform/Clock.h"
#include "gfx/DetailLevel.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

namespace {

void FillOptionsFromSetup(CGOptions& options)
{
    options.FillFromSetup();
    detailLevel = displaySetup.detailLevel;
}

void EnterMainMenu()
{
    // Arriving from the start or any state from GS_GAME_MENU to GS_ENTER_NAME swaps the final
    // splash for the cut-scene splash.
    const bool fromGameOrStart = gameFlow.gameState == GS_START ||
                                 (gameFlow.gameState >= GS_GAME_MENU && gameFlow.gameState <= GS_ENTER_NAME);
    if (fromGameOrStart) {
        ReleaseFinalSplash();
        EnsureCutSceneSplash();
    }
    const UserProfile* profile = CurrentProfile();
    if (profile)
        mainMenu.SetUserName(profile->nameCodes);
    // Continue needs a profile past board 1 or with a checkpoint beyond board 1; without it the
    // selection moves off Continue (entry 0) to entry 1.
    const bool canContinue = profile && (profile->level != 1 || profile->checkpointLevel > 1);
    mainMenu.continueEnabled = canContinue ? 1 : 0;
    if (!canContinue && mainMenu.selectedEntry == 0)
        mainMenu.selectedEntry = 1;
}

// A profiles file that names a current user preselects Continue.
void OnProfilesRead(bool valid)
{
    mainMenu.continueEnabled = valid ? 1 : 0;
    mainMenu.selectedEntry = valid ? 0 : 1;
}

void EnterState(std::int32_t state)
{
    // Reset on every state entry, whichever state it is.
    renderView.clearColor = 0;
    switch (state) {
    case GS_MAIN_MENU: EnterMainMenu(); break;
    case GS_OPTIONS: FillOptionsFromSetup(mainOptions); break;
    case GS_USERS: usersList.FillFromProfiles(); break;
    case GS_GAME_OPTIONS: FillOptionsFromSetup(gameOptions); break;
    case GS_PLAYING:
        // Play's frame timing starts from the moment play is entered.
        frameClock.lastFrameTick = timeGetTime();
        ReleaseCutSceneSplash();
        break;
    case GS_LEVEL_END: EnterLevelEnd(); break;
    case GS_LEVEL_INTRO: EnterLevelIntro(); break;
    default: break;
    }
}

} // namespace

void LoadDisplaySetup()
{
    ReadDisplaySetup();
    detailLevel = displaySetup.detailLevel;
}

void InstallGameFlow() { SetGameStateHost({&EnterState, &OnProfilesRead}); }

void UpdateGameState()
{
    const StateScreen& current = ScreenOfState(gameFlow.gameState);
    // A state with no screen gets no per-frame work here.
    if (!current.screen)
        return;
    gameFlow.cursorVisible = current.cursorVisible;
    // A frozen state sees zero frame time, so anything timed in it stands still.
    if (current.clock == ClockRule::FROZEN)
        frameClock.frameTime = 0;
    if (current.backdrop)
        current.backdrop();
    current.screen->Update();
}
