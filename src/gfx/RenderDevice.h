#pragma once
// The renderer's device layer: display modes, device creation and loss,
// the frame skeleton, fog and fatal graphics errors.
#include "platform/WinTypes.h"
#include "platform/graphics/Graphics.h"

#include <cstdint>

// Rebuilds `displayModes` from the adapter: one pixel format, the four sizes
// the game offers, refresh 0 or at least 60 Hz, in the adapter's order.
void EnumerateDisplayModes();

bool CreateRenderDevice(HWND window, std::int32_t modeIndex);
void DestroyRenderDevice();
bool RestoreLostDevice(HWND window);
bool ChangeDisplayMode(std::int32_t modeIndex);
// Layers above this one (models and meshes, particle effects) register what
// releases their device resources; DestroyRenderDevice runs the hooks, the
// last registered first, before the device goes. Registering twice is once.
void AddDeviceShutdownHook(void (*release)());

// Frame clock, draw lists, begin scene, clear, camera and light.
bool BeginFrame();
bool EndScene();
// Presents the frame; a lost device sets RS_DEVICE_LOST.
bool PresentFrame();

// Linear vertex fog; switched on and off by the scene drawing.
void SetFog(float start, float end, D3DCOLOR colour);
void RestoreFog();

void SetWorldMatrix(const D3DXMATRIX& matrix);
void SetStageRawTexture(DWORD stage, IDirect3DTexture8* texture);
// The vertex buffer last bound to stream 0, so models skip binding it again.
void SetCurrentVertexBuffer(IDirect3DVertexBuffer8* buffer);
IDirect3DVertexBuffer8* GetCurrentVertexBuffer();

// Stores the code and sets RS_FATAL: the game ends after this frame.
void ReportRenderError(std::uint32_t code);
// The same, naming what failed ("restoring the texture \"A.DDS\""); logged
// at once and shown in the error box.
void ReportRenderError(std::uint32_t code, const char* what);
// "Direct3D Error %s\n" with the name of `renderErrorCode`, and what failed
// on a second line when that is known.
void ShowRenderErrorBox();
const char* RenderErrorName(std::uint32_t code);
