/*
 * Makes effects by definition name through the hooks the particle code registers with
 * SetEffectHooks; effectHooks holds them, and each starts null. CreateEffect reuses the prototype
 * kept under the name. When there is none, it loads one from the definition's meshFile and stores
 * it, then returns a copy. CreateEffectAt adds the launch, and CreateEffectFromDefinition loads
 * straight from the file.
 */
#include "resources/Effects.h"

#include "resources/ObjectDefinitions.h"

namespace {

EffectHooks effectHooks;

bool CanLoad() { return effectHooks.loadEffect != nullptr; }

bool CanCopy()
{
    // CreateEffect needs all four hooks, so if any one is missing it returns null every time.
    return CanLoad() && effectHooks.findPrototype && effectHooks.storePrototype && effectHooks.copyEffect;
}

} // namespace

void SetEffectHooks(const EffectHooks& hooks) { effectHooks = hooks; }

CGDynamicObject* CreateEffect(std::string_view name)
{
    if (!CanCopy())
        return nullptr;
    // Prototypes are stored and sought under the name as the caller wrote it, while the definition
    // lookup ignores case.
    const std::string key(name);
    CGDynamicObject* prototype = effectHooks.findPrototype(key);
    if (!prototype) {
        const ObjectDefinition* definition = LookUpDefinition(name);
        if (!definition)
            return nullptr;
        prototype = effectHooks.loadEffect(definition->meshFile, key);
        if (!prototype)
            return nullptr;
        effectHooks.storePrototype(key, prototype);
    }
    return effectHooks.copyEffect(*prototype);
}

CGDynamicObject* CreateEffectAt(std::string_view name, float x, float y, float z)
{
    // This is checked before CreateEffect, so no copy is made that could not then be launched.
    if (!effectHooks.launchEffect)
        return nullptr;
    CGDynamicObject* effect = CreateEffect(name);
    if (effect)
        effectHooks.launchEffect(effect, x, y, z);
    return effect;
}

CGDynamicObject* CreateEffectFromDefinition(std::string_view name)
{
    const ObjectDefinition* definition = LookUpDefinition(name);
    if (!CanLoad() || !definition)
        return nullptr;
    // The effect is named with the definition's stored upper-case name, not with `name`.
    return effectHooks.loadEffect(definition->meshFile, definition->name);
}
