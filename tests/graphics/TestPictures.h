#pragma once
// Picture files made in memory for the tests: PNG, JPEG and BMP through
// stb_image_write, DDS written byte by byte.
#include "platform/graphics/Enums.h"

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// rgba: width x height texels, 4 bytes each (R, G, B, A).
Bytes EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height, int channels = 4);
Bytes EncodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height);
Bytes EncodeBmp(const std::vector<std::uint8_t>& rgba, int width, int height);

// A DDS file of the given format with `levels` levels of data appended as
// given (tightly packed, largest first). mipCountField: the header's level
// count (0 leaves the mip-count flag off).
Bytes MakeDds(D3DFORMAT format, std::uint32_t width, std::uint32_t height, std::uint32_t mipCountField,
              const std::vector<Bytes>& levels);
