#pragma once
// Building blocks of the pictures the GL tests draw: the game's vertex
// layouts, textures filled through locks, the camera and the scene light.
#include "GraphicsTestSupport.h"

#include <vector>

struct MeshVertex {
    float x, y, z, nx, ny, nz;
    DWORD colour;
    float u, v;
};

struct ScreenVertex {
    float x, y, z, rhw;
    DWORD colour;
    float u, v;
};

// A texture of the given format filled texel by texel (ARGB, row by row);
// only 4-byte formats.
IDirect3DTexture8* MakeTexture(IDirect3DDevice8* device, UINT width, UINT height, const std::vector<DWORD>& texels,
                               D3DFORMAT format = D3DFMT_A8R8G8B8);

// The four corners of a screen rectangle as a strip, texture (0,0)-(1,1).
void ScreenQuad(ScreenVertex out[4], float left, float top, float right, float bottom, DWORD colour);

// Left-handed camera and projection, as the game's frame begins.
void SetCamera(IDirect3DDevice8* device, D3DXVECTOR3 eye, D3DXVECTOR3 at, float aspect);
// The game's one light: ambient 0xAAAAAA, a white directional light down
// and forward, specular highlights off.
void SetSceneLight(IDirect3DDevice8* device);
// States the game's 2D pictures draw with: no culling, no z, stage 0
// texture times diffuse.
void SetPictureStates(IDirect3DDevice8* device);
// Source alpha over the inverse source alpha.
void SetAlphaBlending(IDirect3DDevice8* device);
// Nearest texels on stage 0, so that each texel shows as a flat area.
void SetPointFiltering(IDirect3DDevice8* device);
