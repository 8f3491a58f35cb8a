#pragma once
// One step back to an empty scene, for tests, benchmarks and headless runs
// that load one world after another in a process.

// Every model and mesh deleted before the textures and materials they point
// at, then the resource globals reset (ResetResourceState); the frame's draw
// lists empty, no dynamic-object hooks, no vertex buffer current, the hit
// test cleared. The render device and its globals keep theirs.
void ResetSceneState();
