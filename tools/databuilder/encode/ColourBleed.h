#pragma once
// Transparent texels take the colour of their drawn neighbours. They stay
// invisible, but filtering and mip levels then blend a shape's edge with its
// own colour instead of black, so edges and glows keep no dark fringe.
#include <cstdint>
#include <vector>

// RGBA bytes, straight alpha, top row first.
void BleedColours(std::vector<std::uint8_t>& rgba, int width, int height, int passes = 8);
