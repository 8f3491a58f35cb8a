/*
 * Empties the world in a fixed order: the water first, then the free effects and the prototypes,
 * and the scene last.
 */
#include "render/WorldReset.h"
#include "render/Water.h"
#include "render/particles/EffectPrototypes.h"
#include "render/particles/FreeEffects.h"
#include "scene/SceneReset.h"

void ResetWorldState()
{
    ResetWater();
    DeleteFreeDynamics();
    effectPrototypes.Clear();
    ResetSceneState();
}
