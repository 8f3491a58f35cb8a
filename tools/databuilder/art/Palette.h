#pragma once
// The colours of the game's look: deep blue water, white and pale cyan ice,
// warm amber and gold for whatever is highlighted.
#include "tools/databuilder/draw/Colour.h"

namespace palette {

constexpr Colour ink = Hex(0x051226);     // outlines and shadows
constexpr Colour abyss = Hex(0x071A36);   // the deepest water
constexpr Colour deep = Hex(0x0C2C5A);    // deep blue
constexpr Colour ocean = Hex(0x185596);   // open water
constexpr Colour glacier = Hex(0x3D8FD6); // lit blue
constexpr Colour ice = Hex(0x9EE5FF);     // pale cyan ice
constexpr Colour frost = Hex(0xDDF6FF);   // near-white frost
constexpr Colour snow = Hex(0xFFFFFF);
constexpr Colour gold = Hex(0xFFDB80);  // warm light
constexpr Colour amber = Hex(0xFFAE42); // the highlight accent
constexpr Colour ember = Hex(0xF26A1B); // deep warm
constexpr Colour coral = Hex(0xFF4B3E); // danger
constexpr Colour skin = Hex(0xF4B98A);  // the hero's face

} // namespace palette
