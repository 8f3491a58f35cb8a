#include "ui/LevelScreens.h"
#include "ui/Hud.h"
#include "ui/HudPictures.h"
#include "game/Board.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "render/BackgroundObjects.h"
#include "gfx/RenderGlobals.h"
#include "resources/ClassUnloading.h"
#include "ui/Screens.h"

unsigned levelIntroStart = 0;

namespace {

constexpr std::uint64_t kIntroLength = 3000;

} // namespace

void EnterLevelIntro() { levelIntroStart = timeGetTime(); }

void UpdateLevelIntro()
{
    // The board just played stands still behind the caption; before the
    // first board of a game the cut-scene picture does.
    if (!backgroundObjects.empty()) {
        const std::int64_t savedFrameTime = frameClock.frameTime;
        frameClock.frameTime = 0;
        if (board.isScripted)
            DrawScriptedScene();
        else
            DrawPlayScene();
        frameClock.frameTime = savedFrameTime;
    } else {
        DrawCutSceneSplash();
    }
    DrawMenuGround();
    hud.introCaption.Draw(IntroCaptionTexture());
    if (frameClock.lastFrameTick - levelIntroStart > kIntroLength) {
        EndLevel();
        // The previous board's bodies, items and enemies make room for the next.
        for (int classId = 1; classId <= 5; ++classId)
            UnloadClass(classId);
        StartLevel(levelCounters.levelNumber);
    }
}
