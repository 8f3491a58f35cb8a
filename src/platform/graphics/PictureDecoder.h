#pragma once
// Picture files in memory to texture levels. Only the kinds the game ships
// are read (DDS, PNG, JPEG, BMP), told apart by their first bytes; any other
// bytes are refused before a decoder sees them.
#include "platform/graphics/PixelFormats.h"
#include "platform/graphics/Result.h"

#include <cstdint>
#include <vector>

struct DecodedPicture {
    D3DFORMAT format = D3DFMT_UNKNOWN;
    UINT width = 0;
    UINT height = 0;
    // The levels the file carries, largest first, each tightly packed in
    // `format`; at least one.
    std::vector<std::vector<BYTE>> levels;
};

constexpr UINT MAX_PICTURE_SIZE = 8192;
// The most a picture's top level may take as 32-bit texels (a 4096 square),
// checked from the header before anything is allocated for it.
constexpr std::uint64_t MAX_PICTURE_BYTES = std::uint64_t(64) << 20;

// True when a width x height picture is within the side and memory limits.
bool PictureFits(std::uint64_t width, std::uint64_t height);

// D3D_OK, or D3DXERR_INVALIDDATA for bytes that are no picture (nothing is
// read outside data .. data + size).
HRESULT DecodePicture(const BYTE* data, UINT size, DecodedPicture* picture);
HRESULT DecodeDds(const BYTE* data, UINT size, DecodedPicture* picture);
HRESULT DecodePng(const BYTE* data, UINT size, DecodedPicture* picture);
HRESULT DecodeJpeg(const BYTE* data, UINT size, DecodedPicture* picture);
HRESULT DecodeBmp(const BYTE* data, UINT size, DecodedPicture* picture);

// Makes `picture` the single level `texels` (32-bit ARGB, little-endian).
void SetArgbPicture(DecodedPicture* picture, bool alpha, UINT width, UINT height, std::vector<BYTE> texels);
