#pragma once
// DDS files of uncompressed textures, one level (the game's loader makes the
// mip chain): A8R8G8B8 for smooth alpha, and A4R4G4B4, two bytes a texel,
// for the menu strips whose hit masks the game reads from the alpha.
#include "tools/databuilder/draw/Image.h"

#include <string>

enum class DdsFormat { A8R8G8B8, A4R4G4B4 };

std::string EncodeDds(const Image& image, DdsFormat format);
