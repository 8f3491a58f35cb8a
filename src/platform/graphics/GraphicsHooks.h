#pragma once
// The layer's own view of what tests installed through GraphicsTestHooks.h.
#include "platform/graphics/GraphicsTestHooks.h"

const CreateDeviceHook& InstalledCreateDeviceHook();
bool Direct3DCreateShouldFail();
// Null when the adapter reports its real modes.
const std::vector<D3DDISPLAYMODE>* InstalledAdapterModes();
const D3DDISPLAYMODE* InstalledCurrentMode();
