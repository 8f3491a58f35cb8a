/*
 * Lays out, suspends, resumes and releases the screen set and the minimap around device changes.
 * LoadScreens also resets the hero and level globals at start, while ReloadScreens only lays them
 * out again after a mode change. The suspend and resume calls wrap a lost device and log a warning
 * when they fail.
 */
#include "app/Screens.h"
#include "app/state/GameState.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "platform/Log.h"
#include "render/device/RenderGlobals.h"
#include "ui/ScreenSet.h"
#include "ui/Screens.h"

void LoadScreens()
{
    theHero = nullptr;
    LayoutMinimap();
    minimapVisible = 1;
    LayoutScreenSet();
    inLevel = 0;
    levelNumber = 1;
}

void ReloadScreens()
{
    LayoutMinimap();
    minimapVisible = 1;
    LayoutScreenSet();
}

void UnloadScreens() { ReleaseScreenSet(); }

void ReleaseScreens()
{
    // The level is ended before the screen set is released.
    EndLevel();
    ReleaseScreenSet();
}

void SuspendScreens()
{
    if (!SuspendScreenSet())
        Log(LogLevel::Warning, "screens", "a screen picture did not let go of its device memory");
}

bool ResumeScreens()
{
    if (ResumeScreenSet())
        return true;
    Log(LogLevel::Warning, "screens", "some screen pictures could not be restored after the device was reset");
    return false;
}
