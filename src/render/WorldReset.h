#pragma once
// One step back to an empty world, for tests, benchmarks and headless runs
// that load one board after another in a process.

// The water and the background objects gone, the water level and colour
// back at their start, every free effect deleted and the effect prototypes
// forgotten, then the scene emptied (ResetSceneState). The render device
// and its globals keep theirs.
void ResetWorldState();
