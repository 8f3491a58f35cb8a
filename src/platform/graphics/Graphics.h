#pragma once
// The game's graphics layer: a fixed-function 3D device in the style the
// game was written for, drawn with OpenGL.
//
// Where to start:
//   Direct3DCreate8(D3D_SDK_VERSION) gives the adapter (Interfaces.h): its
//   display modes and CreateDevice for the game window. The device sets
//   render states (Enums.h), transforms, material and light (Structs.h),
//   binds textures and buffers and draws triangle lists and strips.
//   D3DXCreateTextureFromFileInMemory (D3DXTexture.h) makes textures from
//   picture files; D3DXMath.h holds the vector, matrix and quaternion math.
//   Every call returns an HRESULT (Result.h), negative on failure.
// Tests choose the recording backend and the adapter's modes with
// GraphicsTestHooks.h and read what was drawn with
// recording/GraphicsRecorder.h.
#include "platform/graphics/D3DXMath.h"
#include "platform/graphics/D3DXTexture.h"
#include "platform/graphics/Enums.h"
#include "platform/graphics/Interfaces.h"
#include "platform/graphics/Result.h"
#include "platform/graphics/Structs.h"
