// Passing on only what changed since the last draw.
#include "platform/graphics/PipelineCache.h"

#include "platform/graphics/Texture.h"

namespace {

// Sends a part only when it differs bytewise from the copy kept from the last send, or always
// while the cache is not valid. The sink gets the previous copy as `before` only when the cache is
// valid, so on a null `before` it must set the whole part. `last` is overwritten after every send,
// so the next draw compares against what was actually passed on.
template <class Part, class ApplyFn>
void ApplyIfChanged(bool valid, const Part& now, Part& last, ApplyFn apply)
{
    if (valid && SamePart(now, last))
        return;
    apply(now, valid ? &last : nullptr);
    last = now;
}

// Settings of a switched-off part are kept as they were: turning blending
// off and on again need not send its factors again.
void KeepSettingsWhileOff(PipelineParts& now, const PipelineParts& last)
{
    // BuildPipelineParts leaves the factors of a disabled blend zero; copying the last ones in
    // makes blend on with factors A,B, then off, then on again differ from the kept copy only in
    // `enable` each time, so the factors are never sent as zeros and back.
    if (!now.blend.enable)
        now.blend = BlendPart{0, last.blend.source, last.blend.dest, now.blend.writeMask};
    if (!now.alphaTest.enable)
        now.alphaTest = AlphaTestPart{0, last.alphaTest.func, last.alphaTest.ref};
    if (!now.fog.enable) {
        // Fog is copied whole and only `enable` cleared, for the same reason as blending.
        now.fog = last.fog;
        now.fog.enable = 0;
    }
    if (!now.lighting.enable) {
        now.lighting = last.lighting;
        now.lighting.enable = 0;
        // Material and lights stay zero in the built parts while lighting is off, so they keep
        // their last values too and are not resent when lighting comes back.
        now.material = last.material;
        now.lights = last.lights;
    }
}

// Stages whose texture is missing or has no native object stay null with serial 0 from
// value-initialisation. Only stages below `activeStages` are filled, which is all that SamePart
// compares.
TextureBindings BindingsOf(const DeviceState& state, DWORD activeStages)
{
    TextureBindings bindings{};
    bindings.activeStages = activeStages;
    for (DWORD stage = 0; stage < activeStages; ++stage)
        if (auto* texture = CTexture::From(state.textures[stage]); texture && texture->Native()) {
            bindings.textures[stage] = texture->Native();
            bindings.serials[stage] = texture->Native()->serial;
        }
    return bindings;
}

} // namespace

void PipelineCache::Apply(const DeviceState& state, DWORD fvf, UINT targetHeight, IPipelineSink& sink)
{
    PipelineParts now = BuildPipelineParts(state, fvf, targetHeight);
    // `last_` holds meaningful values only once a draw has set `valid_`.
    if (valid_)
        KeepSettingsWhileOff(now, last_);

    ApplyIfChanged(valid_, now.depth, last_.depth, [&](auto& n, auto* b) { sink.ApplyDepth(n, b); });
    ApplyIfChanged(valid_, now.cull, last_.cull, [&](auto& n, auto*) { sink.ApplyCull(n); });
    ApplyIfChanged(valid_, now.blend, last_.blend, [&](auto& n, auto* b) { sink.ApplyBlend(n, b); });
    ApplyIfChanged(valid_, now.alphaTest, last_.alphaTest, [&](auto& n, auto* b) { sink.ApplyAlphaTest(n, b); });
    ApplyIfChanged(valid_, now.fog, last_.fog, [&](auto& n, auto* b) { sink.ApplyFog(n, b); });
    // Following the vertex colour overwrites material colours in the
    // backend, so a change of that source sends the material again.
    const bool materialSourceChanged = !valid_ || now.lighting.colourMaterial != last_.lighting.colourMaterial;
    ApplyIfChanged(valid_, now.lighting, last_.lighting, [&](auto& n, auto* b) { sink.ApplyLighting(n, b); });
    // Passing false here forces the material out even when it is unchanged, because the sink has
    // no `before` for it.
    ApplyIfChanged(valid_ && !materialSourceChanged, now.material, last_.material,
                   [&](auto& n, auto*) { sink.ApplyMaterial(n); });
    ApplyIfChanged(valid_, now.lights, last_.lights, [&](auto& n, auto* b) { sink.ApplyLights(n, b); });
    ApplyIfChanged(valid_, now.transform, last_.transform, [&](auto& n, auto* b) { sink.ApplyTransform(n, b); });
    ApplyIfChanged(valid_, now.combiners, last_.combiners, [&](auto& n, auto* b) { sink.ApplyCombiners(n, b); });

    // Stages after the first disabled colour operation are never bound, since the count comes from
    // the combiners.
    const TextureBindings bindings = BindingsOf(state, now.combiners.activeStages);
    ApplyIfChanged(valid_, bindings, lastTextures_, [&](auto& n, auto* b) { sink.ApplyTextures(n, b); });
    // Samplers go out after ApplyTextures, which keeps the sink's rule that a stage's texture is
    // bound before ApplySampler.
    for (DWORD stage = 0; stage < bindings.activeStages; ++stage) {
        INativeTexture* texture = bindings.textures[stage];
        if (!texture)
            continue;
        const SamplerState sampler = BuildSamplerState(state, stage);
        // The last sampler sent is stored on the texture itself, so a texture that keeps its
        // settings is skipped even after moving to another stage.
        if (texture->samplerApplied && texture->applied == sampler)
            continue;
        sink.ApplySampler(stage, *texture, sampler);
        texture->applied = sampler;
        texture->samplerApplied = true;
    }
    // Set only at the end, so the first call passes null `before` to every sink method.
    valid_ = true;
}
