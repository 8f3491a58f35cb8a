/*
 * Holds one copy of the registered particle hooks. Each wrapper calls its hook only when both the
 * effect and the hook are non-null; DynamicIsRunning gives false otherwise.
 */
#include "scene/DynamicLink.h"

namespace {

DynamicObjectHooks hooks;

} // namespace

void SetDynamicObjectHooks(const DynamicObjectHooks& newHooks) { hooks = newHooks; }

void DestroyDynamic(CGDynamicObject* dynamic)
{
    if (dynamic && hooks.destroy)
        hooks.destroy(dynamic);
}

void PlaceDynamic(CGDynamicObject* dynamic, const D3DXMATRIX& matrix)
{
    if (dynamic && hooks.place)
        hooks.place(dynamic, matrix);
}

void StartDynamicPrewarmed(CGDynamicObject* dynamic)
{
    if (dynamic && hooks.startPrewarmed)
        hooks.startPrewarmed(dynamic);
}

bool DynamicIsRunning(const CGDynamicObject* dynamic) { return dynamic && hooks.isRunning && hooks.isRunning(dynamic); }
