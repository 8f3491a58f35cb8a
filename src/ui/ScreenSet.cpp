#include "ui/ScreenSet.h"
#include "state/DisplaySetup.h"
#include "gfx/DetailLevel.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

#include <memory>

void LayoutMinimap()
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    minimap.Layout(w - 230 * w / 1280, h - 230 * w / 1280);
}

void LayoutScreenSet()
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    enterUserName.Layout();
    mainMenu.Layout();
    gameMenu.Layout();
    difficultyScreen.Layout();
    highScoresScreen.Layout(24 * w / 100, 100 * h / 330);
    const std::int32_t c = 50 * w / 1024;
    usersList.Layout(w - 8 * c, h - 85 * c / 10);
    const std::int32_t d = 512 * w / 1280;
    mainOptions.Layout(w - d - d / 6, h - 5 * d / 4);
    gameOptions.Layout(w / 2 - d / 2, h / 2 - 2 * d / 3);
    mainOptions.openedFromGame = 0;
    gameOptions.openedFromGame = 1;
    mainOptions.FillFromSetup();
    gameOptions.FillFromSetup();
    detailLevel = displaySetup.detailLevel;
    // ReleaseScreenSet deleted their textures before the device went away.
    cutSceneSplash.Forget();
    finalSplash.Forget();
    mouseCursor.Layout(static_cast<std::int32_t>(w * 64.0 * 0.00078125));
}

namespace {

// Calls `visit` on every part of the set, in the order they are suspended
// and restored.
template <class Visit>
void VisitScreenSet(Visit&& visit)
{
    visit(mouseCursor);
    visit(minimap);
    visit(enterUserName);
    visit(mainMenu);
    visit(gameMenu);
    visit(difficultyScreen);
    visit(highScoresScreen);
    visit(usersList);
    visit(mainOptions);
    visit(gameOptions);
    visit(cutSceneSplash);
    visit(finalSplash);
}

CGScreenParts ScreenSetParts()
{
    CGScreenParts parts;
    VisitScreenSet([&parts](auto& part) { parts.Add(part); });
    return parts;
}

} // namespace

void ReleaseScreenSet() { ScreenSetParts().Release(); }

void ResetScreenSet()
{
    ReleaseScreenSet();
    // The pictures cannot be copied, so each part is made again where it
    // lives: every member, a new one included, gets its initial value.
    VisitScreenSet([](auto& part) {
        std::destroy_at(&part);
        std::construct_at(&part);
    });
}

bool SuspendScreenSet() { return ScreenSetParts().Suspend(); }

bool ResumeScreenSet() { return ScreenSetParts().Resume(); }
