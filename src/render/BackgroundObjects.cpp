/*
 * Owns the board's scenery objects and, on each call, queues them into the shared opaque or
 * blended draw lists.
 */
#include "render/BackgroundObjects.h"
#include "gfx/DrawLists.h"
#include "resources/Texture.h"
#include "scene/Object.h"

#include <algorithm>

std::vector<std::unique_ptr<CGObject>> backgroundObjects;

int AddBackgroundObject(std::unique_ptr<CGObject> object)
{
    // The comparison is by pointer, so only the very same object counts as a duplicate.
    const auto found = std::find(backgroundObjects.begin(), backgroundObjects.end(), object);
    // Releasing the argument stops it from deleting an object the list still owns.
    if (found != backgroundObjects.end()) {
        // The list owns it already.
        object.release();
        return static_cast<int>(found - backgroundObjects.begin());
    }
    backgroundObjects.push_back(std::move(object));
    return static_cast<int>(backgroundObjects.size()) - 1;
}

void QueueBackgroundObjects()
{
    // Scenery stands still: queued as it is, without the update of Submit.
    for (const auto& object : backgroundObjects) {
        // An object without an instance is queued as opaque.
        const CGTexture* first = object->instance ? object->instance->textures[0] : nullptr;
        if (first && first->transparent)
            QueueBlended(object.get());
        else
            QueueOpaque(object.get());
    }
}

void ClearBackgroundObjects() { backgroundObjects.clear(); }
