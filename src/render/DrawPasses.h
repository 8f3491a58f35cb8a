#pragma once
// The draw passes of the play scene: opaque objects, then (after the
// water) the alpha-blended ones.

// Back faces culled, no alpha test or blending, depth test and writes on,
// stage 0 texture times diffuse without alpha.
void SetOpaqueDrawStates();
void DrawOpaqueObjects();
// Changes no state when nothing was queued.
void DrawBlendedObjects();
