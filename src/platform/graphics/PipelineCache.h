#pragma once
// The state cache between a device and its backend: before each draw it
// rebuilds the pipeline parts from the device state and passes on only the
// parts that differ from what the backend already has. Filters and
// addressing live with each texture, so they are compared per texture.
#include "platform/graphics/Backend.h"

struct TextureBindings {
    INativeTexture* textures[MAX_TEXTURE_STAGES]; // null: the stage reads white
    std::uint64_t serials[MAX_TEXTURE_STAGES];    // 0 for white
    DWORD activeStages;
};
inline bool SamePart(const TextureBindings& a, const TextureBindings& b)
{
    if (a.activeStages != b.activeStages)
        return false;
    for (DWORD stage = 0; stage < a.activeStages; ++stage)
        if (a.serials[stage] != b.serials[stage])
            return false;
    return true;
}

// Carries out the changed parts; `before` is null when the backend's state
// is unknown (first draw, after a reset or a clear).
class IPipelineSink {
public:
    virtual ~IPipelineSink() = default;
    virtual void ApplyDepth(const DepthPart& now, const DepthPart* before) = 0;
    virtual void ApplyCull(const CullPart& now) = 0;
    virtual void ApplyBlend(const BlendPart& now, const BlendPart* before) = 0;
    virtual void ApplyAlphaTest(const AlphaTestPart& now, const AlphaTestPart* before) = 0;
    virtual void ApplyFog(const FogPart& now, const FogPart* before) = 0;
    virtual void ApplyLighting(const LightingPart& now, const LightingPart* before) = 0;
    virtual void ApplyMaterial(const MaterialPart& now) = 0;
    virtual void ApplyLights(const LightsPart& now, const LightsPart* before) = 0;
    virtual void ApplyTransform(const TransformPart& now, const TransformPart* before) = 0;
    virtual void ApplyCombiners(const CombinerPart& now, const CombinerPart* before) = 0;
    virtual void ApplyTextures(const TextureBindings& now, const TextureBindings* before) = 0;
    // The stage's texture is bound when this is called.
    virtual void ApplySampler(DWORD stage, INativeTexture& texture, const SamplerState& sampler) = 0;
};

class PipelineCache {
public:
    void Invalidate() { valid_ = false; }
    void Apply(const DeviceState& state, DWORD fvf, UINT targetHeight, IPipelineSink& sink);

private:
    bool valid_ = false;
    PipelineParts last_{};
    TextureBindings lastTextures_{};
};
