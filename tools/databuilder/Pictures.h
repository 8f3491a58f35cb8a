#pragma once
// All pictures of the interface art, in a fixed order.
#include "tools/databuilder/art/Art.h"

Pictures AllPictures(const Font& font);

// Writes every picture as a PNG over a dark checkerboard into `folder`, for
// looking at the art; false with a reason when a file cannot be written.
bool WritePreviews(const Pictures& pictures, const std::string& folder, std::string& error);
