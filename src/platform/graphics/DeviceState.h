#pragma once
// Everything the game has set on a device: render states, stage states and
// textures, transforms, material, lights, vertex format, stream and indices,
// viewport. The device keeps one; the recording backend shows it to tests.
#include "platform/graphics/Interfaces.h"

#include <array>

constexpr DWORD LIGHT_SLOTS = 8; // light indices 0..7

struct LightSlot {
    D3DLIGHT8 light{};
    bool set = false;
    bool enabled = false;
};

struct DeviceState {
    std::array<DWORD, RENDER_STATE_COUNT> renderStates{};
    std::array<std::array<DWORD, STAGE_STATE_COUNT>, MAX_TEXTURE_STAGES> stageStates{};
    std::array<IDirect3DTexture8*, MAX_TEXTURE_STAGES> textures{};
    D3DMATRIX world{};
    D3DMATRIX view{};
    D3DMATRIX projection{};
    D3DMATERIAL8 material{};
    std::array<LightSlot, LIGHT_SLOTS> lights{};
    DWORD fvf = 0;
    IDirect3DVertexBuffer8* streamSource = nullptr;
    UINT streamStride = 0;
    IDirect3DIndexBuffer8* indices = nullptr;
    UINT baseVertexIndex = 0;
    D3DVIEWPORT8 viewport{};

    DWORD Get(D3DRENDERSTATETYPE state) const { return renderStates[state]; }
    float GetFloat(D3DRENDERSTATETYPE state) const; // FOGSTART, FOGEND, FOGDENSITY
    DWORD Get(DWORD stage, D3DTEXTURESTAGESTATETYPE state) const { return stageStates[stage][state]; }
};

// A new device's state: the documented defaults, identity transforms, the
// viewport over the whole back buffer, z on when a depth buffer exists.
DeviceState DefaultDeviceState(UINT backBufferWidth, UINT backBufferHeight, bool depthBuffer);

// Bytes per vertex of a vertex format code; 0 for codes the device cannot draw.
UINT VertexSizeOfFvf(DWORD fvf);
