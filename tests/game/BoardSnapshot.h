#pragma once
// The whole live board as text, for comparing two loads of one board: the
// grids, the settings, every platform, item and enemy with its placement,
// the background, water and fog.
#include <string>

std::string BoardSnapshot();
