#pragma once
// The flat pictures of play: the HUD over the play field and the menu ground.
#include <cstdint>

// The world part of a play frame, then the HUD of a normal board: the
// minimap when shown, the level clock (and the impatient wife near the
// end), the warning sound in the last 7 s, the bonus clock and icon, the
// hero's portrait with his lives, and the row of fish still to deliver.
void DrawPlayScene();
// The same world under the letterbox of a scripted board, with its bonus
// explained; no minimap, no warning sound, no fish row.
void DrawScriptedScene();
// The translucent panel under menus, name entry, intro and tally.
void DrawMenuGround();
// The score, seven digits at the top of the screen.
void SetScoreDisplay(std::int32_t value);
