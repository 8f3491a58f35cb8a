/*
 * Keeps a list of background objects that the list owns, and queues each of them for drawing.
 */
#include "render/BackgroundObjects.h"
#include "scene/Object.h"

#include <algorithm>

std::vector<std::unique_ptr<CGObject>> backgroundObjects;

int AddBackgroundObject(std::unique_ptr<CGObject> object)
{
    // Comparing unique_ptrs compares the raw pointers. An object that is already listed therefore
    // gets its old index back and is never added twice.
    const auto found = std::find(backgroundObjects.begin(), backgroundObjects.end(), object);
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
    for (const auto& object : backgroundObjects)
        object->Submit();
}

void ClearBackgroundObjects() { backgroundObjects.clear(); }
