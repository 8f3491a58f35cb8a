#pragma once
// Gameplay tests that run the world without the rest of a play frame: the
// frame clock, then UpdateBoard (floes, items, enemies), with no input,
// drawing or level end.
#include "GameplayTest.h"

#include "game/LevelRuntime.h"
#include "game/Level.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"

#include <algorithm>

class WorldTest : public GameplayTest {
protected:
    void Step(int count = 1, int milliseconds = 40)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(static_cast<DWORD>(milliseconds));
            frameClock.frameTime = milliseconds;
            levelCounters.gameClock += milliseconds;
            frameClock.lastFrameTick = timeGetTime();
            ++frameClock.frameNumber;
            ClearFrameLists();
            UpdateBoard();
        }
    }

    // Queued for drawing in this frame.
    static bool Queued(const CGObject& object)
    {
        return std::find(opaqueList.begin(), opaqueList.end(), &object) != opaqueList.end() ||
               std::find(blendedList.begin(), blendedList.end(), &object) != blendedList.end();
    }
};
