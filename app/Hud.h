#pragma once
// The flat pictures of play: the HUD over the play field and the menu ground.
#include <cstdint>

void DrawPlayScene();
void DrawScriptedScene();
void DrawMenuGround();
void SetScoreDisplay(std::int32_t value);
