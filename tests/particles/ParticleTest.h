#pragma once
// Fixture and builders of the particle tests: a private working folder that
// is the start directory, a recording device as the renderer's device, the
// particle code connected, the game's generator at its start, and the
// effect tables, free effects and textures empty before and after each case.
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "render/particles/DynamicObject.h"
#include "support/RecordingDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

// The curve through these points, resampled.
void SetCurve(CGCurve& curve, std::vector<CurvePoint> points, float variation = 0);
void SetConstant(CGCurve& curve, float value);

// One emitter: a point that gives birth to `perStep` particles every step,
// particles of `lifeSeconds` at life speed 1 and size factor 1, white and
// opaque billboards 0.3 x 0.3 curve units, untextured. Tests change what
// they look at.
struct SimpleEffect {
    SimpleEffect(std::int32_t perStep, float lifeSeconds);
    EffectFile File() const;

    EmissionRecord emission;
    ParticleRecord particle;
    EmitterRecord emitter;
};

// Empties the free effects, attached effects, prototypes, textures and
// definitions, and puts the generator back to its start.
void ResetParticleGlobals();

class ParticleTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GraphicsRecorder& Recorder() { return GetGraphicsRecorder(); }
    // An effect holding the file's records.
    static std::unique_ptr<CGDynamicObject> Make(const EffectFile& file);
    // The frame clock moves on by `milliseconds`; the recorder is emptied and
    // the effect drawn.
    void Frame(CGDynamicObject& effect, std::uint32_t milliseconds);

    TempDir dir;

private:
    RecordingRenderDevice recording_;
};
