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
// A 32-bit BMP (plain header, bottom-up rows) that keeps the alpha bytes.
Bytes EncodeBmp32(const std::vector<std::uint8_t>& rgba, int width, int height);

// The same files with the size their header claims changed (the PNG header
// checksum made right again), for refusals by size.
Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height);
Bytes WithJpegSize(Bytes jpeg, std::uint16_t width, std::uint16_t height);
Bytes WithBmpSize(Bytes bmp, std::int32_t width, std::int32_t height);

// A DDS file of the given format with `levels` levels of data appended as
// given (tightly packed, largest first). mipCountField: the header's level
// count (0 leaves the mip-count flag off).
Bytes MakeDds(D3DFORMAT format, std::uint32_t width, std::uint32_t height, std::uint32_t mipCountField,
              const std::vector<Bytes>& levels);
