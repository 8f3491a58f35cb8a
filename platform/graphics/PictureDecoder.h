#pragma once
// Picture files in memory to texture levels: DDS read here, everything
// else (PNG, JPEG, BMP, ...) through stb_image.
#include "platform/graphics/PixelFormats.h"
#include "platform/graphics/Result.h"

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

// D3D_OK, or D3DXERR_INVALIDDATA for bytes that are no picture (nothing is
// read outside data .. data + size).
HRESULT DecodePicture(const BYTE* data, UINT size, DecodedPicture* picture);
HRESULT DecodeDds(const BYTE* data, UINT size, DecodedPicture* picture);
HRESULT DecodeWithStb(const BYTE* data, UINT size, DecodedPicture* picture);
