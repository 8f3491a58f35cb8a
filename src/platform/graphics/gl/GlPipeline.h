#pragma once
// Carries the parts of the pipeline the state cache passes on into GL's
// fixed-function state, sending only the fields that changed.
#include "platform/graphics/PipelineCache.h"
#include "platform/graphics/gl/GlBindings.h"

class GlPipeline final : public IPipelineSink {
public:
    explicit GlPipeline(GlBindings& bindings) : bindings_(bindings) {}
    // Sets the GL state the backend keeps fixed; needs a current context.
    void Initialise();
    void Shutdown();
    // The depth mask as last set, for clears that must write depth.
    bool DepthWrites() const { return depthWrites_; }
    // Without alpha in the back buffer, destination alpha is taken as 1.
    void SetBackBufferAlpha(bool kept) { backBufferAlpha_ = kept; }
    // Sets the colour mask of the last draws again, after a clear or a
    // present wrote every channel.
    void RestoreColourMask() const;

    void ApplyDepth(const DepthPart& now, const DepthPart* before) override;
    void ApplyCull(const CullPart& now) override;
    void ApplyBlend(const BlendPart& now, const BlendPart* before) override;
    void ApplyAlphaTest(const AlphaTestPart& now, const AlphaTestPart* before) override;
    void ApplyFog(const FogPart& now, const FogPart* before) override;
    void ApplyLighting(const LightingPart& now, const LightingPart* before) override;
    void ApplyMaterial(const MaterialPart& now) override;
    void ApplyLights(const LightsPart& now, const LightsPart* before) override;
    void ApplyTransform(const TransformPart& now, const TransformPart* before) override;
    void ApplyCombiners(const CombinerPart& now, const CombinerPart* before) override;
    void ApplyTextures(const TextureBindings& now, const TextureBindings* before) override;
    void ApplySampler(DWORD stage, INativeTexture& texture, const SamplerState& sampler) override;

private:
    GlBindings& bindings_;
    GLuint white_ = 0; // read by stages without a texture
    bool depthWrites_ = true;
    bool backBufferAlpha_ = true;
    DWORD writeMask_ = 0xF; // D3DCOLORWRITEENABLE bits
};

// An alpha reference byte as GL's float reference, nudged a quarter step so
// that comparing against alpha bytes gives the byte comparison's answer
// (a rasteriser comparing in 8 bits rounds half a step to a whole one).
float AlphaReference(DWORD func, DWORD ref);
