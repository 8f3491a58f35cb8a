#pragma once
// The objects submitted for this frame's draw passes, and the particle
// effects that run on by themselves until they end.
#include <vector>

class CGObject;
class CGDynamicObject;

// Emptied at every frame begin; not owning.
extern std::vector<CGObject*> opaqueList;
extern std::vector<CGObject*> blendedList;
extern std::vector<CGDynamicObject*> attachedDynamics;
// Owned by the list until each effect ends.
extern std::vector<CGDynamicObject*> freeDynamics;

// Each returns the index the entry was stored at.
int QueueOpaque(CGObject* object);
int QueueBlended(CGObject* object);
int AddAttachedDynamic(CGDynamicObject* dynamic);
int AddFreeDynamic(CGDynamicObject* dynamic);

// Empties the per-frame lists (not the free effects).
void ClearFrameLists();
