#pragma once
// Textures from picture-file bytes in memory: PNG, JPEG, BMP and DDS
// (A8R8G8B8, X8R8G8B8, A4R4G4B4, R5G6B5, A1R5G5B5, DXT1/3/5). The size and
// format come from the file (pictures without alpha become X8R8G8B8, with
// alpha A8R8G8B8), the texture has a full mip chain (levels a DDS file does
// not carry are made from its smallest one) and lives in the managed pool.
#include "platform/graphics/Interfaces.h"

// D3DXERR_INVALIDDATA for bytes that are no picture, D3DERR_INVALIDCALL for
// null arguments; *texture is null on failure.
HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice8* device, const void* data, UINT size,
                                          IDirect3DTexture8** texture);
