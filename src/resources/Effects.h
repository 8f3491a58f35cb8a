#pragma once
// Particle effects made by definition name. The definitions live here; the
// effects themselves (loading, copying, the prototype map, playback) live in
// the particle code, which registers these operations. Until it has, no
// effect can be made and every call below returns null.
#include <string>
#include <string_view>

class CGDynamicObject;

struct EffectHooks {
    // A new effect read from a particle-definition file and given `name`;
    // null when the file cannot be loaded.
    CGDynamicObject* (*loadEffect)(const std::string& file, const std::string& name) = nullptr;
    // The prototype kept under exactly this name, or null.
    CGDynamicObject* (*findPrototype)(const std::string& name) = nullptr;
    // Keeps a prototype under the name; the prototype map owns it from then on.
    void (*storePrototype)(const std::string& name, CGDynamicObject* prototype) = nullptr;
    // A new playable copy of a prototype, owned by the caller.
    CGDynamicObject* (*copyEffect)(const CGDynamicObject& prototype) = nullptr;
    // Places the effect at (x, y, z) without rotation, hands it to the free
    // effects list (which owns it from then on) and starts it.
    void (*launchEffect)(CGDynamicObject* effect, float x, float y, float z) = nullptr;
};
void SetEffectHooks(const EffectHooks& hooks);

// A new copy of the effect named `name`: from the prototype kept under that
// name, or from a prototype first loaded from the definition's file.
CGDynamicObject* CreateEffect(std::string_view name);
// CreateEffect, then placed at (x, y, z), given to the free effects and
// started. One-shot effects such as "P_WYBUCH" and "P_PLUSK" use it.
CGDynamicObject* CreateEffectAt(std::string_view name, float x, float y, float z);
// A new effect loaded straight from the definition's file, bypassing the
// prototypes (objects that carry an effect of their own use it).
CGDynamicObject* CreateEffectFromDefinition(std::string_view name);
