#pragma once
// For tests and tools only: choose the backend, make the adapter report a
// given mode list, make device creation or the cooperative-level test fail,
// and read back the picture the device drew.
#include "platform/graphics/Interfaces.h"

#include <cstddef>
#include <functional>
#include <vector>

enum class GraphicsBackend {
    OpenGL,    // draws on the game window (the default)
    Recording, // draws nothing, records calls and states (recording/GraphicsRecorder.h)
};

// Applies to adapters and devices made afterwards.
void SetGraphicsBackend(GraphicsBackend backend);
GraphicsBackend CurrentGraphicsBackend();

// The modes the adapter lists instead of its own, in this order; nullptr
// returns to the real list. The current display mode becomes currentMode
// (or, without one, stays the desktop's).
void SetAdapterModes(const std::vector<D3DDISPLAYMODE>* modes, const D3DDISPLAYMODE* currentMode = nullptr);

// What TestCooperativeLevel and Present report from now on. Lost: both
// D3DERR_DEVICELOST and Reset fails; NotReset: TestCooperativeLevel gives
// D3DERR_DEVICENOTRESET, Present D3DERR_DEVICELOST, and a successful Reset
// returns the device to None.
enum class DeviceLoss { None, Lost, NotReset };
void SetDeviceLoss(DeviceLoss loss);
DeviceLoss CurrentDeviceLoss();

// Decides each CreateDevice attempt before the backend tries it: a failing
// result is returned to the caller. Null removes the hook.
using CreateDeviceHook = std::function<HRESULT(DWORD behaviourFlags, const D3DPRESENT_PARAMETERS& parameters)>;
void SetCreateDeviceHook(CreateDeviceHook hook);

// Makes Direct3DCreate8 return null.
void SetDirect3DCreateFails(bool fails);

// The back buffer as drawn so far (call before Present), ARGB with the top
// row first; also what the game's screenshots are made of. The recording
// backend has no pixels and returns E_NOTIMPL.
HRESULT ReadBackBuffer(IDirect3DDevice8* device, std::vector<DWORD>* pixels, UINT* width, UINT* height);

// Devices, textures and buffers made and not yet destroyed, of either
// backend: what a leak check counts.
std::size_t LiveGraphicsObjects();

// Every hook back to its default and the recorder emptied.
void ResetGraphicsHooks();
