#pragma once
// PNG, JPEG and BMP files in memory, through stb_image_write. The encoders
// use no clock and no randomness, so the same picture gives the same bytes.
#include "tools/databuilder/draw/Image.h"

#include <string>

std::string EncodePng(const Image& image, bool withAlpha);
std::string EncodeJpeg(const Image& image, int quality = 92);
std::string EncodeBmp(const Image& image);
