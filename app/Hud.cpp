#include "app/Hud.h"
#include "game/LevelRuntime.h"
#include "ui/Screens.h"

std::uint64_t extraLifeTime = 0;

// The world part of the play frame; the HUD over it (clock, bonus, lives,
// fish row, score, minimap) is drawn here after it.
void DrawPlayScene() { RunPlayWorld(); }
void DrawScriptedScene() { RunPlayWorld(); }
void DrawMenuGround() {}
void SetScoreDisplay(std::int32_t) {}

void EnsureCutSceneSplash()
{
    if (!cutSceneSplash.HasTexture())
        cutSceneSplash.Load("B1.JPG", "B2.JPG");
}

void DrawCutSceneSplash()
{
    EnsureCutSceneSplash();
    cutSceneSplash.Draw();
}

void ReleaseCutSceneSplash() { cutSceneSplash.Release(); }
void ReleaseFinalSplash() { finalSplash.Release(); }
void StopWarningSound() {}
