// The backend that draws nothing: it keeps the game's calls, each draw with
// its state and vertices, and counts what the state cache passed on.
#include "platform/graphics/Backend.h"
#include "platform/graphics/PipelineCache.h"

#include <cstring>

namespace {

// Native texture that accepts every uploaded level and keeps none of it, so textures can be made
// and filled with no graphics device behind them.
class RecordingTexture final : public INativeTexture {
public:
    void UploadLevel(UINT, UINT, UINT, const BYTE*, UINT) override {}
};

// Serves as both the backend and the pipeline cache's sink, so each state part the cache decides
// to apply ends up counted by the recorder instead of sent to a device.
class RecordingBackend final : public IRenderBackend, private IPipelineSink {
public:
    HRESULT Open(const D3DPRESENT_PARAMETERS& parameters) override
    {
        // Only the back-buffer height is kept, because it is the one value the cache needs on
        // every Draw.
        height_ = parameters.BackBufferHeight;
        return D3D_OK;
    }
    HRESULT Reset(const D3DPRESENT_PARAMETERS& parameters) override
    {
        // The cache is emptied before reopening, so state applied before the reset is not taken as
        // already in place afterwards.
        cache_.Invalidate();
        return Open(parameters);
    }
    HRESULT Clear(DWORD, const D3DRECT*, DWORD, D3DCOLOR, float, DWORD, const D3DVIEWPORT8&) override { return D3D_OK; }
    HRESULT Present() override { return D3D_OK; }
    // Nothing is ever drawn, so there are no pixels to read back.
    HRESULT ReadPixels(std::vector<DWORD>*, UINT*, UINT*) override { return E_NOTIMPL; }

    HRESULT Draw(const DrawCommand& command, const DeviceState& state) override
    {
        // The cache runs on every draw, before the recorder is asked whether it keeps draws, so
        // the applied-part counts stay complete even when draws themselves are not kept.
        cache_.Apply(state, command.fvf, height_, *this);
        if (!GetGraphicsRecorder().Keeping())
            return D3D_OK;
        RecordedDraw draw;
        // Indexed or not follows from whether indices are present, and the UP variant is chosen
        // when there is no vertex buffer; for example, indices with no vertex buffer give
        // DrawIndexedPrimitiveUP.
        draw.call = command.indices ? GraphicsCall::DrawIndexedPrimitive : GraphicsCall::DrawPrimitive;
        if (!command.vertexBuffer)
            draw.call = command.indices ? GraphicsCall::DrawIndexedPrimitiveUP : GraphicsCall::DrawPrimitiveUP;
        draw.type = command.type;
        draw.primitiveCount = command.primitiveCount;
        draw.vertexCount = command.elementCount;
        draw.state = state;
        // Vertices are stored packed, elementCount entries of VertexSizeOfFvf bytes each in draw
        // order, and an indexed draw is stored already expanded; with size 24 and stride 32,
        // element 2 whose index is 7 copies source bytes 224 to 247 to offset 48.
        const UINT size = VertexSizeOfFvf(command.fvf);
        draw.vertices.resize(std::size_t(size) * command.elementCount);
        for (UINT i = 0; i < command.elementCount; ++i)
            std::memcpy(draw.vertices.data() + std::size_t(i) * size,
                        command.vertices + std::size_t(VertexOf(command, i)) * command.stride, size);
        GetGraphicsRecorder().RecordDraw(std::move(draw));
        return D3D_OK;
    }

    std::unique_ptr<INativeTexture> CreateNativeTexture(const TextureLayout&) override
    {
        return std::make_unique<RecordingTexture>();
    }
    std::unique_ptr<INativeBuffer> CreateNativeBuffer(bool, UINT, DWORD) override { return nullptr; }

    bool RecordsCalls() const override { return true; }
    void Record(const RecordedCall& call) override { GetGraphicsRecorder().Record(call); }
    void NoteState(const DeviceState& state) override { GetGraphicsRecorder().SetState(state); }

private:
    // Reads the element's index as a little-endian 16-bit value when indexSize is 2 and as 32-bit
    // otherwise; bytes 0x34 0x12 with indexSize 2 give 0x1234.
    static UINT VertexOf(const DrawCommand& command, UINT element)
    {
        if (!command.indices)
            return element;
        const BYTE* p = command.indices + std::size_t(element) * command.indexSize;
        return command.indexSize == 2 ? UINT(p[0] | p[1] << 8) : UINT(p[0] | p[1] << 8 | p[2] << 16 | UINT(p[3]) << 24);
    }

    // Each Apply override below only counts its part, because the full state is already stored
    // with each recorded draw.
    static void Count(PipelinePart part) { GetGraphicsRecorder().RecordApplied(part); }
    void ApplyDepth(const DepthPart&, const DepthPart*) override { Count(PipelinePart::Depth); }
    void ApplyCull(const CullPart&) override { Count(PipelinePart::Cull); }
    void ApplyBlend(const BlendPart&, const BlendPart*) override { Count(PipelinePart::Blend); }
    void ApplyAlphaTest(const AlphaTestPart&, const AlphaTestPart*) override { Count(PipelinePart::AlphaTest); }
    void ApplyFog(const FogPart&, const FogPart*) override { Count(PipelinePart::Fog); }
    void ApplyLighting(const LightingPart&, const LightingPart*) override { Count(PipelinePart::Lighting); }
    void ApplyMaterial(const MaterialPart&) override { Count(PipelinePart::Material); }
    void ApplyLights(const LightsPart&, const LightsPart*) override { Count(PipelinePart::Lights); }
    void ApplyTransform(const TransformPart&, const TransformPart*) override { Count(PipelinePart::Transforms); }
    void ApplyCombiners(const CombinerPart&, const CombinerPart*) override { Count(PipelinePart::Combiners); }
    void ApplyTextures(const TextureBindings&, const TextureBindings*) override { Count(PipelinePart::Textures); }
    void ApplySampler(DWORD, INativeTexture&, const SamplerState&) override { Count(PipelinePart::Samplers); }

    PipelineCache cache_;
    UINT height_ = 0;
};

} // namespace

// Each call makes a backend with its own empty cache.
std::unique_ptr<IRenderBackend> MakeRecordingBackend() { return std::make_unique<RecordingBackend>(); }
