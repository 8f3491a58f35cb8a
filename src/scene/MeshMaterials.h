#pragma once
// Materials made by the mesh readers, and the colour packing they share.
#include <cstdint>

class CGMaterial;

// A new material with the grey defaults, appended to materialList (which
// owns it).
CGMaterial* AddMeshMaterial();

// One colour channel from a real 0..1: the integer part of value × 255,
// held within 0..255 (a NaN gives 0), so hostile numbers cannot overflow.
std::uint32_t ChannelByte(float value);
// 0x00RRGGBB from three reals 0..1.
std::uint32_t PackRgb(float r, float g, float b);
