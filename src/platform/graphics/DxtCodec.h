#pragma once
// Block-compressed texels (DXT1, DXT3, DXT5) to and from 32-bit ARGB.
#include "platform/graphics/PixelFormats.h"

// source: RowCount x RowPitch bytes of blocks; argb: width x height texels.
void DecodeDxt(D3DFORMAT format, const BYTE* source, UINT width, UINT height, DWORD* argb);
void EncodeDxt(D3DFORMAT format, const DWORD* argb, UINT width, UINT height, BYTE* destination);
