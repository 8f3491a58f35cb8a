#include "app/Hud.h"

// The play field's HUD (clock, bonus, lives, fish row, score, minimap) is
// drawn here once boards are played; without a level there is nothing.
void DrawPlayScene() {}
void DrawScriptedScene() {}
void DrawMenuGround() {}
void SetScoreDisplay(std::int32_t) {}
