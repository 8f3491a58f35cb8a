/*
 * Each forwarded device method wraps the inner device's call in one of the header's helpers: Layer
 * for state, query, scene and creation calls, Draw for the four draw calls, and a direct Timed
 * into presentNs for Present. Every kept sample builds up in times_ until ResetTimes clears it. A
 * call that runs past its limit adds nothing but one to preempted. ClockReadingNs measures what an
 * empty interval costs, so the steady clock's own reading cost can be taken out of the summed
 * layer time.
 */
#include "bench/frame/TimedDevice.h"

#include <algorithm>
#include <limits>

using D = IDirect3DDevice8*;

// Goes through Layer like any state call, so it adds to layerNs and calls, and any OpenGL draw
// time inside it adds to mesaNs.
HRESULT TimedDevice::TestCooperativeLevel()
{
    return Layer([&](D d) { return d->TestCooperativeLevel(); });
}
// Timed under the default kPreemptedNs limit: a reset longer than 2 ms adds nothing to layerNs and
// counts only in preempted.
HRESULT TimedDevice::Reset(D3DPRESENT_PARAMETERS* p)
{
    return Layer([&](D d) { return d->Reset(p); });
}
HRESULT TimedDevice::Present(const D3DRECT* source, const D3DRECT* dest, HWND window, const void* dirty)
{
    // Waiting for the rasteriser may take long: nothing is left out here.
    // The wait sleeps, so the thread's CPU time is read as well, once a
    // frame, for the frame's CPU split.
    const std::int64_t cpuStart = ThreadCpuNs();
    // The int64 maximum as limit means Present is never left out, however long the rasteriser
    // makes it wait. Because the total is presentNs and not layerNs, any OpenGL draw time spent
    // inside Present is not added to mesaNs.
    const HRESULT result = Timed(
        times_.presentNs, [&](D d) { return d->Present(source, dest, window, dirty); },
        std::numeric_limits<std::int64_t>::max());
    // The CPU reading spans the whole Timed call, steady-clock reads included. With the unbounded
    // limit both sums grow on every Present.
    times_.presentCpuNs += ThreadCpuNs() - cpuStart;
    return result;
}
HRESULT TimedDevice::GetDeviceCaps(D3DCAPS8* caps)
{
    return Layer([&](D d) { return d->GetDeviceCaps(caps); });
}
HRESULT TimedDevice::GetDisplayMode(D3DDISPLAYMODE* mode)
{
    return Layer([&](D d) { return d->GetDisplayMode(mode); });
}
HRESULT TimedDevice::BeginScene()
{
    return Layer([&](D d) { return d->BeginScene(); });
}
HRESULT TimedDevice::EndScene()
{
    return Layer([&](D d) { return d->EndScene(); });
}
HRESULT TimedDevice::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil)
{
    return Layer([&](D d) { return d->Clear(count, rects, flags, colour, z, stencil); });
}
HRESULT TimedDevice::SetViewport(const D3DVIEWPORT8* v)
{
    return Layer([&](D d) { return d->SetViewport(v); });
}
HRESULT TimedDevice::GetViewport(D3DVIEWPORT8* v)
{
    return Layer([&](D d) { return d->GetViewport(v); });
}
HRESULT TimedDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    return Layer([&](D d) { return d->SetTransform(state, matrix); });
}
HRESULT TimedDevice::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    return Layer([&](D d) { return d->GetTransform(state, matrix); });
}
HRESULT TimedDevice::SetMaterial(const D3DMATERIAL8* m)
{
    return Layer([&](D d) { return d->SetMaterial(m); });
}
HRESULT TimedDevice::GetMaterial(D3DMATERIAL8* m)
{
    return Layer([&](D d) { return d->GetMaterial(m); });
}
HRESULT TimedDevice::SetLight(DWORD index, const D3DLIGHT8* light)
{
    return Layer([&](D d) { return d->SetLight(index, light); });
}
HRESULT TimedDevice::GetLight(DWORD index, D3DLIGHT8* light)
{
    return Layer([&](D d) { return d->GetLight(index, light); });
}
HRESULT TimedDevice::LightEnable(DWORD index, BOOL on)
{
    return Layer([&](D d) { return d->LightEnable(index, on); });
}
HRESULT TimedDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    return Layer([&](D d) { return d->SetRenderState(state, value); });
}
HRESULT TimedDevice::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    return Layer([&](D d) { return d->GetRenderState(state, value); });
}
HRESULT TimedDevice::SetTexture(DWORD stage, IDirect3DTexture8* texture)
{
    return Layer([&](D d) { return d->SetTexture(stage, texture); });
}
HRESULT TimedDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    return Layer([&](D d) { return d->SetTextureStageState(stage, state, value); });
}
HRESULT TimedDevice::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD* value)
{
    return Layer([&](D d) { return d->GetTextureStageState(stage, state, value); });
}
HRESULT TimedDevice::SetVertexShader(DWORD fvf)
{
    return Layer([&](D d) { return d->SetVertexShader(fvf); });
}
HRESULT TimedDevice::SetStreamSource(UINT stream, IDirect3DVertexBuffer8* buffer, UINT stride)
{
    return Layer([&](D d) { return d->SetStreamSource(stream, buffer, stride); });
}
HRESULT TimedDevice::SetIndices(IDirect3DIndexBuffer8* buffer, UINT base)
{
    return Layer([&](D d) { return d->SetIndices(buffer, base); });
}
// Draw adds one to draws before timing, so draws counts every draw call, including one later
// dropped as preempted, while calls counts only the kept ones.
HRESULT TimedDevice::DrawPrimitive(D3DPRIMITIVETYPE type, UINT start, UINT count)
{
    return Draw([&](D d) { return d->DrawPrimitive(type, start, count); });
}
HRESULT TimedDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT startIndex,
                                          UINT count)
{
    return Draw([&](D d) { return d->DrawIndexedPrimitive(type, minIndex, vertexCount, startIndex, count); });
}
HRESULT TimedDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride)
{
    return Draw([&](D d) { return d->DrawPrimitiveUP(type, count, vertices, stride); });
}
HRESULT TimedDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount, UINT count,
                                            const void* indices, D3DFORMAT format, const void* vertices, UINT stride)
{
    return Draw([&](D d) {
        return d->DrawIndexedPrimitiveUP(type, minIndex, vertexCount, count, indices, format, vertices, stride);
    });
}
// Creation calls are layer time too: a texture or buffer made during play adds to layerNs unless
// it runs past kPreemptedNs.
HRESULT TimedDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                   IDirect3DTexture8** texture)
{
    return Layer([&](D d) { return d->CreateTexture(width, height, levels, usage, format, pool, texture); });
}
HRESULT TimedDevice::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                        IDirect3DVertexBuffer8** buffer)
{
    return Layer([&](D d) { return d->CreateVertexBuffer(length, usage, fvf, pool, buffer); });
}
HRESULT TimedDevice::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                       IDirect3DIndexBuffer8** buffer)
{
    return Layer([&](D d) { return d->CreateIndexBuffer(length, usage, format, pool, buffer); });
}

// Each batch takes the mean of 1000 back-to-back empty intervals, truncated by integer division,
// and the least mean over 200 batches is returned, since an interruption only raises a batch's
// mean. For example, 999 intervals of 20 ns plus one of 30000 ns give a mean of 49 ns, while an
// untouched batch gives 20.
std::int64_t ClockReadingNs()
{
    // What an empty interval measures, in batches: the least batch is the
    // one the scheduler did not interrupt.
    constexpr int kBatches = 200;
    constexpr int kIntervals = 1000;
    // Starting at the maximum makes the first batch's mean the first candidate.
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (int batch = 0; batch < kBatches; ++batch) {
        std::int64_t sum = 0;
        for (int i = 0; i < kIntervals; ++i) {
            const std::int64_t start = SteadyNs();
            sum += SteadyNs() - start;
        }
        least = std::min(least, sum / kIntervals);
    }
    return least;
}
