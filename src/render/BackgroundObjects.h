#pragma once
// The scenery of the board being played, read from its background scene
// file and drawn every playing frame with the water.
#include <memory>
#include <vector>

class CGObject;

// Owned; no object appears twice.
extern std::vector<std::unique_ptr<CGObject>> backgroundObjects;

// Appends the object unless it is in the list already; returns its
// position, or the count before it was appended.
int AddBackgroundObject(std::unique_ptr<CGObject> object);
// Queues every background object for this frame's drawing, in list order:
// blended when the texture of its first slot is transparent, else opaque.
// Each call queues them again.
void QueueBackgroundObjects();
// Deletes every background object.
void ClearBackgroundObjects();
