#pragma once
// Particle effects in the frame: the free effects that run by themselves
// until they end, the effects scene objects carry, and their draw pass.
//
// Gameplay starts a one-shot effect where something happens with
// CreateEffectAt (resources/Effects.h), by definition name:
//   "P_PLUSK"         the splash of a landing on a floe,
//   "P_WYBUCH"        a mine's explosion,
//   "P_POWERUP_VH", "P_POWERUP_SH", "P_POWERUP_SS", "P_POWERUP_AL",
//   "P_POWERUP_FM", "P_POWERUP_MF", "P_SMALLDIAMOND", "P_LARGEDIAMOND"
//                     the sparkles over bonus items (these repeat: the item
//                     keeps the effect and places it with SetMatrix each
//                     frame, and removes it with RemoveFreeDynamic).
// The free effects own what CreateEffectAt returns; an effect that has ended
// is deleted in the next pass, so a caller that keeps the pointer of an
// effect that can end must not use it afterwards.
#include "gfx/DrawLists.h"
#include "resources/Effects.h"

class CGDynamicObject;

// The dynamic-object pass, after the blended objects with fog off: draws the
// running free effects and deletes those that have stopped, then draws the
// effects scene objects queued this frame.
void DrawDynamicObjects();

// Removes the first free effect equal to `dynamic` and deletes it; false
// when it is not (or no longer) among the free effects.
bool RemoveFreeDynamic(CGDynamicObject* dynamic);

// Stops and deletes every free effect (the end of a level, shutdown).
void DeleteFreeDynamics();
