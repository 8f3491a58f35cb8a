/*
 * Builders and the fixture shared by the recording-device particle tests. SimpleEffect ties one
 * emission record and one particle record to an emitter through their names. SetUp clears the
 * globals, copies the temp folder into the start directory, opens the recording device, connects
 * the particle code and sets a fixed frame tick and view matrix. Frame advances that tick, empties
 * the recorder and draws, so the recorder holds only that one draw's calls.
 */
#include "ParticleTest.h"

#include "platform/GameRandom.h"
#include "platform/PlatformState.h"
#include "render/WorldReset.h"
#include "render/particles/EffectPrototypes.h"
#include "resources/ObjectDefinitions.h"

#include <cstring>

void SetCurve(CGCurve& curve, std::vector<CurvePoint> points, float variation)
{
    curve.points = std::move(points);
    curve.variation = variation;
    // Resample must follow any change to the points or variation, or the curve keeps its old
    // samples.
    curve.Resample();
}

// Two points at 0 and 1 with the same value give a flat curve over the whole life.
void SetConstant(CGCurve& curve, float value) { SetCurve(curve, {{0, value}, {1, value}}); }

SimpleEffect::SimpleEffect(std::int32_t perStep, float lifeSeconds)
{
    emission.name = "BIRTH";
    emission.shape = kShapePoint;
    emission.countFactor = perStep;
    for (int k : {EC_COUNT, EC_LIFE_SPEED, EC_SIZE_FACTOR})
        SetConstant(emission.curves[k], 1);
    particle.name = "LOOK";
    particle.lifetime = lifeSeconds;
    for (int k : {PC_WIDTH, PC_HEIGHT, PC_RED, PC_GREEN, PC_BLUE, PC_ALPHA})
        SetConstant(particle.curves[k], 1);
    emitter.name = "EMITTER";
    emitter.flags = 0;
    // The emitter finds its emission and particle records by these names, so they must match the
    // names set above.
    emitter.emissionName = "BIRTH";
    emitter.particleName = "LOOK";
}

EffectFile SimpleEffect::File() const { return {{emission}, {particle}, {emitter}}; }

void ResetParticleGlobals()
{
    ResetWorldState();
    SetGameRandState(1);
}

void ParticleTest::SetUp()
{
    ResetPlatformState();
    ResetRenderGlobals();
    ResetParticleGlobals();
    // Copies at most size minus one bytes, so a longer path is cut short.
    std::strncpy(startDirectory, dir.Path().c_str(), sizeof startDirectory - 1);
    ASSERT_TRUE(recording_.Open());
    ConnectParticleEffects();
    // A fixed starting tick; each Frame adds its milliseconds to it.
    frameClock.lastFrameTick = 10000;
    const D3DXVECTOR3 up(0, 1, 0);
    // The view is built from the camera that ResetRenderGlobals left, so every case starts from
    // the same view.
    D3DXMatrixLookAtLH(&viewMatrix, &renderView.cameraEye, &renderView.cameraTarget, &up);
}

void ParticleTest::TearDown()
{
    ResetParticleGlobals();
    recording_.Close();
    ResetRenderGlobals();
    ResetPlatformState();
}

std::unique_ptr<CGDynamicObject> ParticleTest::Make(const EffectFile& file)
{
    auto effect = std::make_unique<CGDynamicObject>();
    effect->LoadFromRecords(file);
    return effect;
}

void ParticleTest::Frame(CGDynamicObject& effect, std::uint32_t milliseconds)
{
    frameClock.lastFrameTick += milliseconds;
    Recorder().Clear();
    effect.Draw();
}
