/*
 * Declares the device the game talks to in place of the Direct3D 8 device, and it owns the backend
 * that does the real work. Set calls check their arguments and write into state_. Draw calls build
 * a DrawCommand, check its ranges and pass it with state_ to the backend through Submit. Results
 * go through Noted so that a recording backend sees each call. Submit refuses draws while inScene_
 * is false, and textures and buffers made by the device are tracked in resources_ through Register
 * and Unregister.
 */
#pragma once
// The device: keeps everything the game set (DeviceState), checks every
// call, and hands clears, presents and draws to its backend.
#include "platform/graphics/Backend.h"
#include "platform/graphics/RefCounted.h"

#include <initializer_list>
#include <memory>
#include <unordered_set>

class CDeviceResource;

// Reference counting comes from RefCounted, and the IDirect3DDevice8 methods are overridden here.
class CDevice final : public RefCounted<IDirect3DDevice8> {
public:
    // Opens the backend on the window; null result with the failure code.
    static HRESULT Create(std::unique_ptr<IRenderBackend> backend, DWORD behaviourFlags,
                          const D3DPRESENT_PARAMETERS& parameters, CDevice** device);
    ~CDevice() override;

    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Present(const D3DRECT* source, const D3DRECT* dest, HWND overrideWindow, const void* dirtyRegion) override;
    HRESULT GetDeviceCaps(D3DCAPS8* caps) override;
    HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) override;

    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil) override;
    HRESULT SetViewport(const D3DVIEWPORT8* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT8* viewport) override;

    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetMaterial(const D3DMATERIAL8* material) override;
    HRESULT GetMaterial(D3DMATERIAL8* material) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT8* light) override;
    HRESULT GetLight(DWORD index, D3DLIGHT8* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DTexture8* texture) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD* value) override;

    HRESULT SetVertexShader(DWORD fvf) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer8* buffer, UINT baseVertexIndex) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT startIndex,
                                 UINT primitiveCount) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT primitiveCount,
                                   const void* indices, D3DFORMAT indexFormat, const void* vertices,
                                   UINT stride) override;

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture8** texture) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer8** buffer) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer8** buffer) override;

    // For the layer itself.
    IRenderBackend& Backend() { return *backend_; }
    // Read-only view for backends and resources. Only the device's own set calls change it.
    const DeviceState& State() const { return state_; }
    // A set, so registering the same resource twice keeps one entry.
    void Register(CDeviceResource* resource) { resources_.insert(resource); }
    // Erasing a resource that was never registered does nothing.
    void Unregister(CDeviceResource* resource) { resources_.erase(resource); }

private:
    // Private, so devices are made through Create, which can report failure as an HRESULT.
    CDevice(std::unique_ptr<IRenderBackend> backend, const D3DPRESENT_PARAMETERS& parameters);
    // The z-buffer default in DefaultDeviceState follows this flag.
    bool HasDepthBuffer() const { return parameters_.EnableAutoDepthStencil != 0; }
    void ResetState();
    UINT LiveDefaultPoolResources() const;
    // Checks what every draw needs and draws; `valid` carries the
    // caller's own checks of its ranges.
    HRESULT Submit(DrawCommand& command, bool valid);
    // Notes the call for the recording backend and returns its result.
    HRESULT Noted(HRESULT result, GraphicsCall call, std::initializer_list<DWORD> args, const void* object = nullptr);

    // The device is the backend's sole owner, and every draw and native resource goes through it.
    std::unique_ptr<IRenderBackend> backend_;
    // A copy of the parameters the device was opened with.
    D3DPRESENT_PARAMETERS parameters_;
    // Each successful set call writes here, and the whole struct goes to the backend with every
    // draw.
    DeviceState state_;
    bool inScene_ = false;
    // Not owned; a resource stays listed until it calls Unregister.
    std::unordered_set<CDeviceResource*> resources_;
};

// The primitives a count of them needs, as vertices or indices; 0 when the
// type is unknown.
UINT ElementsForPrimitives(D3DPRIMITIVETYPE type, UINT primitiveCount);
