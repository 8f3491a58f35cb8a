#include "app/Hud.h"
#include "game/LevelRuntime.h"

// The world part of the play frame; the HUD over it (clock, bonus, lives,
// fish row, score, minimap) is drawn here after it.
void DrawPlayScene() { RunPlayWorld(); }
void DrawScriptedScene() { RunPlayWorld(); }
void DrawMenuGround() {}
void SetScoreDisplay(std::int32_t) {}
