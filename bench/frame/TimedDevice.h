#pragma once
// A device that hands every call on to the real one and adds up the time
// spent in it: the graphics layer's share of a frame. Presenting (where a
// rasteriser waits for its picture) is counted apart, and the draws are
// counted to give the layer's cost per draw. Calls are timed by the steady
// clock, which is read without entering the kernel: a thread CPU clock costs
// microseconds a reading, more than most calls it would time. A call the
// scheduler took the thread away in is left out and counted.
#include "bench/frame/Clocks.h"
#include "bench/frame/MesaDraws.h"
#include "platform/graphics/Graphics.h"

#include <cstdint>

// No call in steady play comes near this; one that takes longer was
// waiting for the CPU.
constexpr std::int64_t kPreemptedNs = 2000000;

struct DeviceTimes {
    std::int64_t layerNs = 0;      // in every call but Present
    std::int64_t mesaNs = 0;       // of that, inside OpenGL's draw calls
    std::int64_t presentNs = 0;    // in Present
    std::int64_t presentCpuNs = 0; // of that, the thread's CPU time (waiting sleeps)
    std::int64_t calls = 0;        // calls timed, Present included
    std::int64_t mesaCalls = 0;    // OpenGL draw calls timed within them
    std::int64_t draws = 0;
    std::int64_t preempted = 0; // calls left out
};

class TimedDevice final : public IDirect3DDevice8 {
public:
    explicit TimedDevice(IDirect3DDevice8* inner) : inner_(inner) {}

    const DeviceTimes& Times() const { return times_; }
    void ResetTimes() { times_ = {}; }
    IDirect3DDevice8* Inner() const { return inner_; }

    ULONG AddRef() override { return inner_->AddRef(); }
    ULONG Release() override { return inner_->Release(); }
    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Present(const D3DRECT* source, const D3DRECT* dest, HWND window, const void* dirty) override;
    HRESULT GetDeviceCaps(D3DCAPS8* caps) override;
    HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil) override;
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
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT count) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT startIndex,
                                 UINT count) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT count,
                                   const void* indices, D3DFORMAT format, const void* vertices, UINT stride) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture8** texture) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer8** buffer) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer8** buffer) override;

private:
    // Runs `call` on the inner device and adds its time to `total`.
    template <class Call>
    HRESULT Timed(std::int64_t& total, Call&& call, std::int64_t limit = kPreemptedNs)
    {
        const MesaDrawTimes mesaBefore = MesaDraws();
        const std::int64_t start = SteadyNs();
        const HRESULT result = call(inner_);
        const std::int64_t spent = SteadyNs() - start;
        if (spent > limit) {
            ++times_.preempted;
            return result;
        }
        total += spent;
        if (&total == &times_.layerNs) {
            times_.mesaNs += MesaDraws().ns - mesaBefore.ns;
            times_.mesaCalls += MesaDraws().calls - mesaBefore.calls;
        }
        ++times_.calls;
        return result;
    }
    template <class Call>
    HRESULT Layer(Call&& call)
    {
        return Timed(times_.layerNs, call);
    }
    template <class Call>
    HRESULT Draw(Call&& call)
    {
        ++times_.draws;
        return Timed(times_.layerNs, call);
    }

    IDirect3DDevice8* inner_;
    DeviceTimes times_;
};

// What a timed interval holds of its own two clock readings, to take the
// timing's own cost out of the layer's time.
std::int64_t ClockReadingNs();
