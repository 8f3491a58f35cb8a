#include "app/Hud.h"
#include "ui/Screens.h"

std::uint64_t extraLifeTime = 0;

// The play field's HUD (clock, bonus, lives, fish row, score, minimap) is
// drawn here once boards are played; without a level there is nothing.
void DrawPlayScene() {}
void DrawScriptedScene() {}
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
