/*
 * Runs a particle effect's life over its emitters. Loading or copying first releases everything,
 * then builds emitters that point at records held in the shared_ptr lists, so copies share records
 * with the prototype but own their emitters. Start and Prewarm reset every emitter. Draw, called
 * each frame, decides whether this frame is a step (50 ms since the last one, and not frozen),
 * passes that to each active emitter, and stops the effect once none is active.
 */
#include "render/particles/DynamicObject.h"

#include "platform/Files.h"
#include "platform/GameRandom.h"
#include "gfx/RenderGlobals.h"
#include "render/particles/EffectFile.h"
#include "resources/TextCase.h"

#include <algorithm>

namespace {

// Cut to 32 bits. The unsigned difference now - lastStepTime stays correct when the value wraps.
std::uint32_t Now() { return static_cast<std::uint32_t>(frameClock.lastFrameTick); }

template <typename Record>
Record* FindByName(const std::vector<std::shared_ptr<Record>>& records, std::string_view name)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const auto& record) { return EqualIgnoringCase(record->name, name); });
    return found == records.end() ? nullptr : found->get();
}

} // namespace

CGDynamicObject::CGDynamicObject() { D3DXMatrixIdentity(&placement); }

bool CGDynamicObject::LoadFromFile(std::string_view fileName)
{
    // Released before reading, so any failure below leaves the effect with no emitters and no
    // records.
    Release();
    std::string bytes;
    if (!ReadWholeFile(std::string(startDirectory) + "/" + std::string(fileName), bytes))
        return false;
    EffectFile file;
    if (!ReadEffectFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), file))
        return false;
    LoadFromRecords(std::move(file));
    return true;
}

void CGDynamicObject::LoadFromRecords(EffectFile file)
{
    Release();
    for (EmissionRecord& record : file.emissions)
        emissionRecords.push_back(std::make_shared<EmissionRecord>(std::move(record)));
    for (ParticleRecord& record : file.particles)
        particleRecords.push_back(std::make_shared<ParticleRecord>(std::move(record)));
    // Emitters come after both record lists so the name lookups see every record. The records sit
    // behind shared_ptr, so the raw pointers given to the emitters stay valid when the vectors
    // grow.
    for (const EmitterRecord& record : file.emitters)
        AddEmitter(record, FindEmissionRecord(record.emissionName), FindParticleRecord(record.particleName));
}

void CGDynamicObject::CopyFrom(const CGDynamicObject& prototype)
{
    Release();
    // Sharing the prototype's record lists keeps the records that the copied emitters point at
    // alive for as long as this copy holds them, even after the prototype is deleted.
    emissionRecords = prototype.emissionRecords;
    particleRecords = prototype.particleRecords;
    for (const auto& emitter : prototype.emitters)
        AddEmitter(emitter->Record(), emitter->emission, emitter->particle);
    name = prototype.name;
}

void CGDynamicObject::AddEmitter(const EmitterRecord& record, EmissionRecord* emission, ParticleRecord* particle)
{
    if (!emission || !particle)
        return;
    auto emitter = std::make_unique<CGEmiter>(record);
    emitter->emission = emission;
    emitter->particle = particle;
    emitters.push_back(std::move(emitter));
}

void CGDynamicObject::Release()
{
    emitters.clear();
    emissionRecords.clear();
    particleRecords.clear();
    state = kEffectStopped;
}

EmissionRecord* CGDynamicObject::FindEmissionRecord(std::string_view recordName) const
{
    return FindByName(emissionRecords, recordName);
}

ParticleRecord* CGDynamicObject::FindParticleRecord(std::string_view recordName) const
{
    return FindByName(particleRecords, recordName);
}

void CGDynamicObject::SetMatrix(const D3DXMATRIX& matrix)
{
    placement = matrix;
    for (const auto& emitter : emitters)
        emitter->base = matrix;
}

void CGDynamicObject::Start()
{
    // Running or frozen effects are left alone, so a second Start does not restart their
    // particles.
    if (state != kEffectStopped)
        return;
    for (const auto& emitter : emitters) {
        emitter->Reset(emitter->poolSize);
        emitter->base = placement;
    }
    stepCount = 0;
    lastStepTime = Now();
    state = kEffectRunning;
}

void CGDynamicObject::Prewarm(std::int32_t steps)
{
    // The owner places the effect again on its next frame, so particles of
    // the pre-run that stay where they were born stay around the origin.
    for (const auto& emitter : emitters) {
        emitter->Reset(emitter->poolSize);
        D3DXMatrixIdentity(&emitter->base);
    }
    stepCount = 0;
    const std::uint32_t now = Now();
    lastStepTime = now;
    state = kEffectRunning;
    // Each pass steps every non-idle emitter at the same `now`. The step count is checked before
    // activity, so a pass that reaches `steps` ends frozen even when no emitter was active. With
    // `steps` of 0 or 1, exactly one pass runs.
    for (;;) {
        bool active = false;
        for (const auto& emitter : emitters) {
            if (emitter->state != kEmitterIdle) {
                emitter->Step(now);
                active = true;
            }
        }
        lastStepTime = now;
        if (++stepCount >= steps) {
            state = kEffectFrozen;
            return;
        }
        if (!active) {
            state = kEffectStopped;
            return;
        }
    }
}

void CGDynamicObject::StartPrewarmed()
{
    // GameRand() % 256 + 256 gives 256..511 steps. The state is then set to running even when the
    // pre-run had stopped it; in that case the next Draw finds no active emitter and stops it
    // again.
    Prewarm(GameRand() % 256 + 256);
    state = kEffectRunning;
}

void CGDynamicObject::Stop()
{
    for (const auto& emitter : emitters)
        emitter->state = kEmitterIdle;
    state = kEffectStopped;
}

void CGDynamicObject::Draw()
{
    if (state == kEffectStopped)
        return;
    const std::uint32_t now = Now();
    // If the last step was at 1000, a frame at 1030 gives 30 < 50 and skips, while a frame at 1050
    // steps. A frozen effect always skips, so its stepCount and lastStepTime stay as they are.
    const bool skip = now - lastStepTime < kEffectStepMilliseconds || state == kEffectFrozen;
    bool active = false;
    for (const auto& emitter : emitters) {
        if (emitter->state != kEmitterIdle) {
            emitter->Update(now, skip);
            active = true;
        }
    }
    // lastStepTime moves to now, not to lastStepTime + 50, so a late frame takes one step and
    // never catches up with several.
    if (!skip) {
        lastStepTime = now;
        ++stepCount;
    }
    if (!active)
        state = kEffectStopped;
}
