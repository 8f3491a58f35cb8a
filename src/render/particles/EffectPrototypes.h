#pragma once
// The loaded effect prototypes by definition name, and the link that lets
// the resource and scene code make and run real effects.
#include "render/particles/DynamicObject.h"
#include "resources/TextMap.h"

// Owns the prototypes; copies handed out share their records.
extern CGTextMap<CGDynamicObject*> effectPrototypes;

// Registers the particle code with resources/Effects.h (CreateEffect and its
// kin) and scene/DynamicLink.h (effects carried by scene objects).
void ConnectParticleEffects();
