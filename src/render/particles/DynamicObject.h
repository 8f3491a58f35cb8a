#pragma once
// CGDynamicObject: one particle effect, its emitters and the records they
// play. A prototype loaded from a file and the copies made from it share the
// records; each effect owns its emitters. Effects are made by name through
// the object definitions (resources/Effects.h).
#include "platform/graphics/D3DXMath.h"
#include "render/particles/EffectRecords.h"
#include "render/particles/Emitter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Effect states.
constexpr std::int32_t kEffectStopped = 0;
constexpr std::int32_t kEffectRunning = 1;
constexpr std::int32_t kEffectFrozen = 2; // pre-run done, not stepping

// Milliseconds between two simulation steps at least.
constexpr std::uint32_t kEffectStepMilliseconds = 50;

class CGDynamicObject {
public:
    CGDynamicObject();
    CGDynamicObject(const CGDynamicObject&) = delete;
    CGDynamicObject& operator=(const CGDynamicObject&) = delete;
    virtual ~CGDynamicObject() = default;

    // Reads "<start directory>/<file>". False, with the effect left empty,
    // when the file cannot be opened or breaks the rules of the format.
    bool LoadFromFile(std::string_view fileName);
    // Takes the records of a read file. An emitter whose emission or
    // particle record is missing is dropped.
    void LoadFromRecords(EffectFile file);
    // Makes this effect a playable copy of the prototype, sharing its records.
    void CopyFrom(const CGDynamicObject& prototype);
    // Drops the emitters with their particles and this effect's share of the
    // records; stopped.
    void Release();

    // The first record of that name, ignoring case, or null.
    EmissionRecord* FindEmissionRecord(std::string_view recordName) const;
    ParticleRecord* FindParticleRecord(std::string_view recordName) const;

    // Places the effect and every emitter.
    void SetMatrix(const D3DXMATRIX& matrix);
    // From stopped: every emitter starts over at the placement; running.
    void Start();
    // Runs `steps` steps at once around the origin, without drawing, and
    // leaves the effect frozen (stopped when every emitter finished first).
    void Prewarm(std::int32_t steps);
    // A pre-run of 256..511 steps, then running: scenery that was burning
    // before the board began.
    void StartPrewarmed();
    // Every emitter idle at once; stopped.
    void Stop();
    // One frame: steps when 50 ms have passed since the last step (and the
    // effect is not frozen), draws every active emitter; stops when none is
    // active any more. Uses the frame's `lastFrameTick`.
    void Draw();

    D3DXMATRIX placement;
    std::int32_t state = kEffectStopped;
    std::vector<std::unique_ptr<CGEmiter>> emitters;
    std::uint32_t lastStepTime = 0;
    std::int32_t stepCount = 0;
    std::vector<std::shared_ptr<EmissionRecord>> emissionRecords;
    std::vector<std::shared_ptr<ParticleRecord>> particleRecords;
    std::string name; // the definition it was made for

private:
    // Appends an emitter for the records when both exist.
    void AddEmitter(const EmitterRecord& record, EmissionRecord* emission, ParticleRecord* particle);
};
