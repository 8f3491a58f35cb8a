#pragma once
// What a scene object does with the particle effect it carries. The particle
// code registers these operations; until it has, no effect can be made
// (CreateEffectFromDefinition gives null) and none of them is ever needed.
#include "platform/graphics/D3DXMath.h"

class CGDynamicObject;

struct DynamicObjectHooks {
    // Releases the effect's resources and deletes it.
    void (*destroy)(CGDynamicObject* dynamic) = nullptr;
    // Places the effect at a world matrix.
    void (*place)(CGDynamicObject* dynamic, const D3DXMATRIX& matrix) = nullptr;
    // Starts it as if it had already been running for a random while.
    void (*startPrewarmed)(CGDynamicObject* dynamic) = nullptr;
    // False once the effect has stopped.
    bool (*isRunning)(const CGDynamicObject* dynamic) = nullptr;
};
void SetDynamicObjectHooks(const DynamicObjectHooks& hooks);

void DestroyDynamic(CGDynamicObject* dynamic);
void PlaceDynamic(CGDynamicObject* dynamic, const D3DXMATRIX& matrix);
void StartDynamicPrewarmed(CGDynamicObject* dynamic);
bool DynamicIsRunning(const CGDynamicObject* dynamic);
