#pragma once
// The display modes the adapter offers, the one the desktop is in and the
// capabilities, shared by the adapter and its devices.
#include "platform/graphics/Structs.h"

#include <vector>

std::vector<D3DDISPLAYMODE> AdapterModes();
D3DDISPLAYMODE CurrentAdapterMode();
D3DCAPS8 OfferedCaps();
