#pragma once
// What the game asked of devices made with the recording backend: every
// device call in order with its arguments and result, every draw with the
// complete state it was drawn with and a copy of its vertices, and how often
// the state cache passed a part of the pipeline on to the backend.
#include "platform/graphics/DeviceState.h"

#include <cstddef>
#include <vector>

enum class GraphicsCall {
    CreateDevice,
    ReleaseDevice,
    TestCooperativeLevel,
    Reset,
    Present,
    BeginScene,
    EndScene,
    Clear,
    SetViewport,
    SetTransform,
    SetMaterial,
    SetLight,
    LightEnable,
    SetRenderState,
    SetTexture,
    SetTextureStageState,
    SetVertexShader,
    SetStreamSource,
    SetIndices,
    DrawPrimitive,
    DrawIndexedPrimitive,
    DrawPrimitiveUP,
    DrawIndexedPrimitiveUP,
    CreateTexture,
    CreateVertexBuffer,
    CreateIndexBuffer,
};

struct RecordedCall {
    GraphicsCall call{};
    // The call's integer arguments in order, for example (state, value) for
    // SetRenderState, (stage, state, value) for SetTextureStageState,
    // (type, primitive count) for DrawPrimitiveUP, (flags, colour) for Clear,
    // (behaviour flags, width, height, depth format) for CreateDevice,
    // (width, height, live default-pool resources) for Reset.
    DWORD args[4]{};
    const void* object = nullptr; // the texture, buffer or matrix passed, if any
    D3DMATRIX matrix{};           // SetTransform's matrix
    float z = 0;                  // Clear's depth
    HRESULT result = D3D_OK;
};

struct RecordedDraw {
    GraphicsCall call{}; // which of the four draw calls
    D3DPRIMITIVETYPE type{};
    UINT primitiveCount = 0;
    UINT vertexCount = 0;       // vertices the draw reads
    DeviceState state;          // as set when the draw was made
    std::vector<BYTE> vertices; // the vertices read, in order of use, VertexSizeOfFvf(state.fvf) each
};

// Parts of the pipeline the state cache sends to the backend separately.
enum class PipelinePart {
    Depth, // z test, z writes, z compare
    Cull,
    Blend,
    AlphaTest,
    Fog,
    Lighting, // on/off, ambient, colour-material source
    Material,
    Lights,
    Transforms,
    Combiners, // stage operations, arguments, texture factor
    Textures,  // texture bindings
    Samplers,  // filters, mip and address states of bound textures
    Count,
};

class GraphicsRecorder {
public:
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    std::vector<RecordedCall> CallsOf(GraphicsCall call) const;
    std::size_t Count(GraphicsCall call) const;
    // Calls of SetRenderState for this state, in order.
    std::vector<RecordedCall> RenderStateCalls(D3DRENDERSTATETYPE state) const;
    const std::vector<RecordedDraw>& Draws() const { return draws_; }
    // How often the cache passed this part on since the last Clear.
    std::size_t AppliedCount(PipelinePart part) const { return applied_[static_cast<int>(part)]; }
    // The state of the newest recording device (defaults when none was made).
    const DeviceState& State() const { return state_; }
    void Clear();
    // Off: calls and draws are no longer kept, only the counts and the
    // state, so frames cost what the graphics layer costs (benchmarks, the
    // allocation count). ResetGraphicsHooks turns keeping on again.
    void SetKeeping(bool keep) { keeping_ = keep; }
    bool Keeping() const { return keeping_; }

    // Used by the recording device.
    void Record(const RecordedCall& call)
    {
        if (keeping_)
            calls_.push_back(call);
    }
    void RecordDraw(RecordedDraw draw) { draws_.push_back(std::move(draw)); }
    void RecordApplied(PipelinePart part) { ++applied_[static_cast<int>(part)]; }
    void SetState(const DeviceState& state) { state_ = state; }

private:
    std::vector<RecordedCall> calls_;
    std::vector<RecordedDraw> draws_;
    std::size_t applied_[static_cast<int>(PipelinePart::Count)]{};
    DeviceState state_;
    bool keeping_ = true;
};

GraphicsRecorder& GetGraphicsRecorder();
