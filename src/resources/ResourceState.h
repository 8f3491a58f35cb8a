#pragma once
// Puts every resource global back to its start: archives closed with keepData
// 1, no object definitions, no textures or materials, and no wave, effect,
// model or texture-host hooks registered. Tests call it between cases
// because these tables, like the game that fills them, are global.
void ResetResourceState();
