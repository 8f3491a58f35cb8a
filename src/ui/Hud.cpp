/*
 * Draws each play frame. RunPlayWorld renders the world first, so the HUD pictures drawn after it
 * lie on top. DrawPlayScene serves normal boards and DrawScriptedScene serves boards under the
 * letterbox. Both read the shared board, theHero, levelCounters and frameClock, and use the
 * pictures and textures LayoutHud prepared. Anything past the level clock needs a hero and is
 * skipped without one.
 */
#include "ui/Hud.h"
#include "ui/HudPictures.h"
#include "state/GameState.h"
#include "state/LevelCounters.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/LevelRuntime.h"
#include "game/WarningSound.h"
#include "game/Wife.h"
#include "gfx/RenderGlobals.h"
#include "ui/Screens.h"

#include <vector>

namespace {

// Scripted boards never count the last two tenths of a bonus.
constexpr int kScriptedBonusThresholds = 8;

void DrawMinimap()
{
    // Kept between frames: the minimap is drawn every frame it shows.
    static std::vector<MapCell> fishCells;
    fishCells.clear();
    // Only fish and marlins not flagged as removed reach the minimap.
    for (const auto& item : board.items)
        if ((item->kind & (ITEM_FISH | ITEM_MARLIN)) && !(item->flags & kRemovedFlag))
            fishCells.push_back({item->column, item->row});
    // The hero's cell is passed only when there is a hero. Otherwise the minimap gets null.
    MapCell heroCell{};
    if (theHero)
        heroCell = {theHero->column, theHero->row};
    minimap.Draw(fishCells, theHero ? &heroCell : nullptr);
}

void DrawLevelClock()
{
    const float gone = LevelTimeGone(board.levelElapsed, board.levelTimeout);
    // This is tested on every frame, so the wife is told to hurry on each frame of the closing
    // window.
    if (WifeShouldHurry(gone) && theWife)
        theWife->WifeHurry();
    // The level clock animates only while the hero's time stop is active.
    hud.levelClock.SetAnimated(theHero && (theHero->bonusFlags & HB_TIME_STOP) ? 1 : 0);
    hud.levelClock.Draw(hudTextures.levelClockFaces[ClockFace(gone)]);
}

void DrawBonusClock(int thresholds)
{
    // A bonusStart of zero or less means no bonus is running, so no bonus clock is drawn.
    if (theHero->bonusStart <= 0)
        return;
    const float gone = BonusTimeGone(levelCounters.gameClock, theHero->bonusStart);
    hud.bonusClock.Draw(hudTextures.bonusClockFaces[ClockFace(gone, thresholds)]);
}

void DrawBonusIcon(int icon)
{
    if (icon != BONUS_ICON_NONE)
        hud.bonusIcon.Draw(hudTextures.bonusIcons[icon]);
}

void DrawHeroAndLives(bool steady)
{
    hud.heroIcon.Draw(hudTextures.heroPortrait);
    // A steady call skips the extra-life blinking. Otherwise LivesNumberShows may end that
    // blinking here.
    if (steady || LivesNumberShows(frameClock.lastFrameTick, levelCounters.extraLifeTime))
        hud.livesNumber.DrawLeft(theHero->lives, 0);
}

void DrawFishRow()
{
    const FishRowShown row = FishRowFor(board.fishesToTake, board.fishDelivered, theHero->fishCarried,
                                        theHero->marlinsCarried);
    for (int i = 0; i < row.end; ++i)
        if (FishIconShows(i, row, levelCounters.gameClock))
            hud.fishRow[i].Draw(hudTextures.fishIcons[FishPicture(i)]);
}

} // namespace

void DrawPlayScene()
{
    RunPlayWorld();
    if (gameFlow.minimapVisible)
        DrawMinimap();
    DrawLevelClock();
    if (WarningSoundWanted())
        KeepWarningSoundPlaying();
    if (!theHero)
        return;
    // All ten thresholds apply here, so a normal board's bonus clock can reach its final face.
    DrawBonusClock(10);
    if (theHero->bonusStart > 0 && HudBlinkShows(frameClock.lastFrameTick))
        DrawBonusIcon(PlayBonusIcon(theHero->moveDuration, theHero->bonusFlags));
    DrawHeroAndLives(false);
    DrawFishRow();
}

void DrawScriptedScene()
{
    RunPlayWorld();
    hud.menuGround.Draw(hudTextures.letterbox);
    const bool intro = gameFlow.gameState == GS_LEVEL_INTRO;
    const int kind = board.demoBonusKind;
    // During the intro the power-up panels always show. Otherwise they show for the first 800 ms
    // of every game-clock second while a demonstration bonus runs, and panel `kind` is drawn only
    // for kinds 1 to 6.
    if (intro || (kind > 0 && levelCounters.gameClock % 1000 < 800)) {
        hud.powerUpPanels[0].Draw(hudTextures.powerUps);
        if (kind > 0 && kind < kPowerUpPanels)
            hud.powerUpPanels[kind].Draw(hudTextures.powerUps);
    }
    if (theHero)
        DrawBonusClock(kScriptedBonusThresholds);
    DrawLevelClock();
    if (!theHero)
        return;
    // During the intro the bonus icon and the lives number show steadily rather than blinking.
    if (intro || HudBlinkShows(frameClock.lastFrameTick))
        DrawBonusIcon(ScriptedBonusIcon(theHero->moveDuration, theHero->bonusFlags));
    DrawHeroAndLives(intro);
}

void DrawMenuGround() { hud.menuGround.Draw(hudTextures.menuGround); }

void SetScoreDisplay(std::int32_t value) { hud.scoreDisplay.DrawPadded(value); }
