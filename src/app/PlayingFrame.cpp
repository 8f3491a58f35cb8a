#include "app/PlayingFrame.h"
#include "game/HeroControl.h"
#include "ui/Hud.h"
#include "game/Board.h"
#include "game/Level.h"
#include "gfx/RenderGlobals.h"

void UpdatePlaying()
{
    if (appPaused)
        frameTime = 0;
    gameClock += frameTime;
    UpdateHeroControl();
    if (board.isScripted) {
        DrawScriptedScene();
    } else {
        DrawPlayScene();
        SetScoreDisplay(score);
    }
    EvaluateLevelEnd();
}
