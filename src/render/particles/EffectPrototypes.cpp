/*
 * Connects the particle code to the resource and scene code through hooks. These cover loading a
 * prototype from a file, storing and finding it by name in effectPrototypes, copying it into a
 * playable effect, and launching that effect as a free effect at a point. Effects cross as raw
 * pointers made here; the scene's delete hook and the device shutdown hook registered here free
 * them.
 */
#include "render/particles/EffectPrototypes.h"

#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "render/particles/FreeEffects.h"
#include "resources/Effects.h"
#include "scene/DynamicLink.h"

#include <memory>

CGTextMap<CGDynamicObject*> effectPrototypes;

namespace {

CGDynamicObject* LoadEffect(const std::string& file, const std::string& name)
{
    auto effect = std::make_unique<CGDynamicObject>();
    // On a failed load the unique_ptr frees the effect and null is returned.
    if (!effect->LoadFromFile(file))
        return nullptr;
    effect->name = name;
    return effect.release();
}

CGDynamicObject* CopyEffect(const CGDynamicObject& prototype)
{
    auto* copy = new CGDynamicObject;
    copy->CopyFrom(prototype);
    return copy;
}

void LaunchEffect(CGDynamicObject* effect, float x, float y, float z)
{
    D3DXMATRIX at;
    effect->SetMatrix(*D3DXMatrixTranslation(&at, x, y, z));
    // Registered as a free effect before Start. A fresh copy is stopped, since CopyFrom releases
    // first, so Start does run.
    AddFreeDynamic(effect);
    effect->Start();
}

// Effects hold vertex buffers: they go with the device.
void ReleaseParticleEffects()
{
    DeleteFreeDynamics();
    effectPrototypes.Clear();
}

} // namespace

void ConnectParticleEffects()
{
    AddDeviceShutdownHook(&ReleaseParticleEffects);
    SetEffectHooks({
        &LoadEffect,
        [](const std::string& name) { return effectPrototypes.Find(name); },
        [](const std::string& name, CGDynamicObject* prototype) { effectPrototypes.Set(name, prototype); },
        &CopyEffect,
        &LaunchEffect,
    });
    SetDynamicObjectHooks({
        [](CGDynamicObject* dynamic) { delete dynamic; },
        [](CGDynamicObject* dynamic, const D3DXMATRIX& matrix) { dynamic->SetMatrix(matrix); },
        [](CGDynamicObject* dynamic) { dynamic->StartPrewarmed(); },
        [](const CGDynamicObject* dynamic) { return dynamic->state != kEffectStopped; },
    });
}
