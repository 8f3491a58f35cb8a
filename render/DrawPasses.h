#pragma once
// The draw passes of the play scene: opaque objects, then (after the
// water) the alpha-blended ones.

void DrawOpaqueObjects();
// Changes no state when nothing was queued.
void DrawBlendedObjects();
