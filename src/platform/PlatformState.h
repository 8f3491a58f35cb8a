#pragma once
// Puts the whole platform layer back to its start: no window, empty queue,
// keys up, no input hook and no controller open, real clock, real message boxes, SDL window system, graphics on
// OpenGL with no test hooks. Tests call it
// between cases because the layer, like the game above it, is global.
void ResetPlatformState();
