/*
 * Holds the frame's draw lists and the free-running effects as plain pointer vectors that callers
 * append to.
 */
#include "gfx/DrawLists.h"

std::vector<CGObject*> opaqueList;
std::vector<CGObject*> blendedList;
std::vector<CGDynamicObject*> attachedDynamics;
std::vector<CGDynamicObject*> freeDynamics;

namespace {

// Returns the new entry's index: the size after the push minus one, so the first entry gets 0.
template <typename T>
int Append(std::vector<T*>& list, T* entry)
{
    list.push_back(entry);
    return static_cast<int>(list.size()) - 1;
}

} // namespace

int QueueOpaque(CGObject* object) { return Append(opaqueList, object); }
int QueueBlended(CGObject* object) { return Append(blendedList, object); }
int AddAttachedDynamic(CGDynamicObject* dynamic) { return Append(attachedDynamics, dynamic); }
int AddFreeDynamic(CGDynamicObject* dynamic) { return Append(freeDynamics, dynamic); }

// freeDynamics is left alone, so those effects outlive the frame.
void ClearFrameLists()
{
    opaqueList.clear();
    blendedList.clear();
    attachedDynamics.clear();
}
