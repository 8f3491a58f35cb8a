#pragma once
// One frame of play (GS_PLAYING), in its fixed order: the game clock, the
// hero's steering and the camera, the world with its drawing and the HUD,
// then the level-end check.
void UpdatePlaying();
