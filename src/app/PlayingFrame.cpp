/*
 * Runs one frame of play: advances the game clock, steers the hero, draws the scripted or playable
 * scene, then checks whether the level has ended.
 */
#include "app/PlayingFrame.h"
#include "game/HeroControl.h"
#include "ui/Hud.h"
#include "game/Board.h"
#include "game/Level.h"
#include "gfx/RenderGlobals.h"

void UpdatePlaying()
{
    // A paused window adds no time, so the game clock stands still.
    if (windowInput.appPaused)
        frameClock.frameTime = 0;
    levelCounters.gameClock += frameClock.frameTime;
    UpdateHeroControl();
    // Scripted scenes leave the score display as it was.
    if (board.isScripted) {
        DrawScriptedScene();
    } else {
        DrawPlayScene();
        SetScoreDisplay(levelCounters.score);
    }
    EvaluateLevelEnd();
}
