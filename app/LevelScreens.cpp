#include "app/LevelScreens.h"
#include "app/Hud.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "render/RenderGlobals.h"

unsigned levelIntroStart = 0;

void EnterLevelIntro() { levelIntroStart = timeGetTime(); }

void UpdateLevelIntro()
{
    DrawCutSceneSplash();
    DrawMenuGround();
    if (lastFrameTick - levelIntroStart > 3000) {
        EndLevel();
        StartLevel(levelNumber);
    }
}

void EnterLevelEnd() { StopWarningSound(); }

void UpdateLevelEnd() {}

void LevelEndSpace() {}
