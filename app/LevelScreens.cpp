/*
 * Shows the level intro for three seconds before loading the next board, and stops the warning
 * sound when a level ends.
 */
#include "app/LevelScreens.h"
#include "app/Hud.h"
#include "game/Level.h"
#include "game/WarningSound.h"
#include "platform/Clock.h"
#include "render/device/RenderGlobals.h"
#include "resources/ClassUnloading.h"
#include "ui/Screens.h"

unsigned levelIntroStart = 0;

void EnterLevelIntro() { levelIntroStart = timeGetTime(); }

void UpdateLevelIntro()
{
    DrawCutSceneSplash();
    DrawMenuGround();
    // Both values are millisecond clock readings. Once more than 3000 ms have passed, the old
    // level ends and board levelNumber starts.
    if (lastFrameTick - levelIntroStart > 3000) {
        EndLevel();
        // The previous board's bodies, items and enemies make room for the next.
        for (int classId = 1; classId <= 5; ++classId)
            UnloadClass(classId);
        StartLevel(levelNumber);
    }
}

void EnterLevelEnd() { StopWarningSound(); }

void UpdateLevelEnd() {}

void LevelEndSpace() {}
