/*
 * Runs the frame's dynamic-object draw pass and owns the deletion of free effects. A stopped free
 * effect is deleted during the pass, RemoveFreeDynamic deletes one on request, and
 * DeleteFreeDynamics stops and deletes them all.
 */
#include "render/particles/FreeEffects.h"

#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/DynamicObject.h"

#include <algorithm>

void DrawDynamicObjects()
{
    SetCurrentVertexBuffer(nullptr);
    // Walking backwards lets erase remove the current entry without skipping the next one.
    for (std::size_t i = freeDynamics.size(); i-- > 0;) {
        CGDynamicObject* effect = freeDynamics[i];
        if (effect->state != kEffectStopped) {
            effect->Draw();
        } else {
            delete effect;
            freeDynamics.erase(freeDynamics.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = attachedDynamics.size(); i-- > 0;)
        attachedDynamics[i]->Draw();
    // Each emitter leaves the alpha test on and switches blending back off, so both are turned off
    // once after all effects.
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
}

bool RemoveFreeDynamic(CGDynamicObject* dynamic)
{
    const auto found = std::find(freeDynamics.begin(), freeDynamics.end(), dynamic);
    if (!dynamic || found == freeDynamics.end())
        return false;
    freeDynamics.erase(found);
    delete dynamic;
    return true;
}

void DeleteFreeDynamics()
{
    std::vector<CGDynamicObject*> effects;
    // The list is emptied first, so freeDynamics is already empty while each effect is stopped and
    // deleted.
    effects.swap(freeDynamics);
    for (CGDynamicObject* effect : effects) {
        effect->Stop();
        delete effect;
    }
}
