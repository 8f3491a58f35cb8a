#pragma once
// The flat pictures of play: the HUD over the play field, the menu ground,
// the cut-scene and final splashes, and the time-running-out warning.
#include <cstdint>

// The `lastFrameTick` at which the hero took an extra life; 0 when none.
extern std::uint64_t extraLifeTime;

void DrawPlayScene();
void DrawScriptedScene();
void DrawMenuGround();
void SetScoreDisplay(std::int32_t value);

// The cut-scene splash (B1, else B2) and the final splash (C1, else C2).
void EnsureCutSceneSplash();
void DrawCutSceneSplash();
void ReleaseCutSceneSplash();
void ReleaseFinalSplash();

void StopWarningSound();
