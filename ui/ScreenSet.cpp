/*
 * Lays out, releases, suspends and resumes every interface screen as a set. LayoutScreenSet places
 * each screen from screenWidth and screenHeight, refills both option screens from the display
 * setup and applies its detail level. The other three functions call each screen's own Release,
 * Suspend or Resume.
 */
#include "ui/ScreenSet.h"
#include "app/state/DisplaySetup.h"
#include "render/device/DetailLevel.h"
#include "render/device/RenderGlobals.h"
#include "ui/Screens.h"

void LayoutMinimap()
{
    const std::int32_t w = screenWidth;
    const std::int32_t h = screenHeight;
    // Both offsets scale with the width: at 1280 by 720 the offset is 230, so the minimap goes to
    // (1050, 490).
    minimap.Layout(w - 230 * w / 1280, h - 230 * w / 1280);
}

void LayoutScreenSet()
{
    const std::int32_t w = screenWidth;
    const std::int32_t h = screenHeight;
    enterUserName.Layout();
    mainMenu.Layout();
    gameMenu.Layout();
    difficultyScreen.Layout();
    highScoresScreen.Layout(24 * w / 100, 100 * h / 330);
    const std::int32_t c = 50 * w / 1024;
    // The unit c is 50 at a width of 1024, which puts the list at (w - 400, h - 425).
    usersList.Layout(w - 8 * c, h - 85 * c / 10);
    const std::int32_t d = 512 * w / 1280;
    // At a width of 1280, d is 512, so the main options go to x = 1280 - 512 - 85 = 683 and y = h
    // - 640.
    mainOptions.Layout(w - d - d / 6, h - 5 * d / 4);
    gameOptions.Layout(w / 2 - d / 2, h / 2 - 2 * d / 3);
    // The two option screens share a type and differ only in this flag.
    mainOptions.openedFromGame = 0;
    gameOptions.openedFromGame = 1;
    mainOptions.FillFromSetup();
    gameOptions.FillFromSetup();
    detailLevel = displaySetup.detailLevel;
    // ReleaseScreenSet deleted their textures before the device went away.
    cutSceneSplash.Forget();
    finalSplash.Forget();
    // The factor is w * 0.05, so a width of 1280 gives a cursor size of 64.
    mouseCursor.Layout(static_cast<std::int32_t>(w * 64.0 * 0.00078125));
}

void ReleaseScreenSet()
{
    enterUserName.Release();
    mainMenu.Release();
    gameMenu.Release();
    difficultyScreen.Release();
    highScoresScreen.Release();
    usersList.Release();
    mainOptions.Release();
    gameOptions.Release();
    minimap.Release();
    mouseCursor.Release();
    cutSceneSplash.Release();
    finalSplash.Release();
}

bool SuspendScreenSet()
{
    mouseCursor.Suspend();
    minimap.Suspend();
    enterUserName.Suspend();
    mainMenu.Suspend();
    gameMenu.Suspend();
    difficultyScreen.Suspend();
    highScoresScreen.Suspend();
    usersList.Suspend();
    mainOptions.Suspend();
    gameOptions.Suspend();
    cutSceneSplash.Suspend();
    finalSplash.Suspend();
    return true;
}

bool ResumeScreenSet()
{
    // Every part is restored even when an earlier one fails, so one missing
    // texture does not leave the rest of the screens without theirs.
    const bool restored[] = {mouseCursor.Resume(),      minimap.Resume(),        enterUserName.Resume(),
                             mainMenu.Resume(),         gameMenu.Resume(),       difficultyScreen.Resume(),
                             highScoresScreen.Resume(), usersList.Resume(),      mainOptions.Resume(),
                             gameOptions.Resume(),      cutSceneSplash.Resume(), finalSplash.Resume()};
    // The result is false if any part failed, but only after all of them have been tried.
    for (bool ok : restored)
        if (!ok)
            return false;
    return true;
}
