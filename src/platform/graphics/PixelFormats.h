#pragma once
// Sizes and texel conversions of the texture formats: every format can be
// read into and written from 32-bit ARGB texels, which is what mip
// generation and the locking of compressed textures work in.
#include "platform/graphics/Enums.h"

#include <cstdint>

using BYTE = std::uint8_t;

bool IsTextureFormat(D3DFORMAT format);
bool IsCompressed(D3DFORMAT format);  // DXT1/3/5: 4x4 blocks
UINT BytesPerTexel(D3DFORMAT format); // 0 for compressed formats
UINT BytesPerBlock(D3DFORMAT format); // 8 for DXT1, 16 for DXT3/5, else 0
// Bytes from one row to the next: texel rows, or block rows when compressed.
UINT RowPitch(D3DFORMAT format, UINT width);
UINT RowCount(D3DFORMAT format, UINT height);
// 64-bit so that absurd sizes from files cannot wrap.
std::uint64_t LevelBytes(D3DFORMAT format, UINT width, UINT height);
// Levels of a full chain down to 1x1.
UINT FullMipCount(UINT width, UINT height);
UINT MipSize(UINT size, UINT level);

// Tightly packed level data <-> ARGB texels, width x height of them.
void ReadArgb(D3DFORMAT format, const BYTE* source, UINT width, UINT height, DWORD* argb);
void WriteArgb(D3DFORMAT format, const DWORD* argb, UINT width, UINT height, BYTE* destination);
// The next smaller mip level by averaging 2x2 texels (edges of odd sizes
// and 1-texel sides fold in what exists).
void HalveArgb(const DWORD* source, UINT width, UINT height, DWORD* destination);
