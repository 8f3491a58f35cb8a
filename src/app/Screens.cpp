/*
 * Lays out, suspends, restores and releases every screen picture: the HUD, the minimap, the screen
 * set and the screenshot notice. LoadScreens also clears the hero and wife and sets board 1 with
 * no level running. ReloadScreens only lays out again. ReleaseScreens ends the level and frees the
 * sine table before unloading.
 */
#include "app/Screens.h"
#include "ui/HudPictures.h"
#include "app/Screenshots.h"
#include "state/GameState.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/Wife.h"
#include "platform/Log.h"
#include "gfx/RenderGlobals.h"
#include "ui/ScreenSet.h"

namespace {

// The HUD, the minimap at the lower right, then the screens.
void LayoutAll()
{
    LayoutHud();
    LayoutMinimap();
    // Each layout shows the minimap again, so a display-mode change brings back a minimap hidden
    // with 'M'.
    gameFlow.minimapVisible = 1;
    LayoutScreenSet();
    screenshotNotice.Layout(renderDisplay.screenWidth, renderDisplay.screenHeight);
}

} // namespace

void LoadScreens()
{
    BuildSineTable();
    theHero = nullptr;
    theWife = nullptr;
    LayoutAll();
    gameFlow.inLevel = 0;
    levelCounters.levelNumber = 1;
}

void ReloadScreens() { LayoutAll(); }

void UnloadScreens()
{
    ReleaseHud();
    ReleaseScreenSet();
    screenshotNotice.Release();
}

void ReleaseScreens()
{
    EndLevel();
    FreeSineTable();
    UnloadScreens();
}

void SuspendScreens()
{
    // Every part is asked to suspend before the results are combined, so one part's failure does
    // not keep the others from letting go.
    const bool hudSuspended = SuspendHud();
    const bool noticeSuspended = screenshotNotice.Suspend();
    if (!SuspendScreenSet() || !hudSuspended || !noticeSuspended)
        Log(LogLevel::Warning, "screens", "a screen picture did not let go of its device memory");
}

bool ResumeScreens()
{
    // As in SuspendScreens, all three parts are resumed before any result is checked.
    const bool hudRestored = ResumeHud();
    const bool noticeRestored = screenshotNotice.Resume();
    if (ResumeScreenSet() && hudRestored && noticeRestored)
        return true;
    Log(LogLevel::Warning, "screens", "some screen pictures could not be restored after the device was reset");
    return false;
}
