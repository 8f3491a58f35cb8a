#pragma once
// CGEmiter: one emitter of an effect. It runs a cycle: moves along its
// emission curves, gives birth to particles in a point, rectangle or
// sphere-section pattern, waits, and repeats or finishes. Its particles live
// in a pool allocated once at the first Reset; birth takes the next free
// slot and death swaps with the last live one, so nothing is allocated while
// the effect plays. The simulation advances one step (1/20 s) at a time;
// drawing happens every frame.
#include "platform/graphics/Graphics.h"
#include "render/particles/EffectRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGTexture;

struct ParticleVertex {
    float x, y, z;
    D3DCOLOR colour;
    float u, v;
};

struct Particle {
    float age = 0;      // steps
    float lifetime = 0; // steps
    D3DXMATRIX spawn;   // where it was born
    float lifeSpeed = 0;
    float sizeFactor = 0;
    float cellWidth = 1; // atlas cell size in texture coordinates
    float cellHeight = 1;
    float frameAdvance = 0;
    std::uint32_t frameTick = 0; // random frames: when the frame last changed
    std::int32_t frameOffset = 0;
    // Added to particle curves 0, 1, 2, 3, 4, 5, 6 and 8.
    std::array<float, 8> curveOffset{};
};

// Emitter states.
constexpr std::int32_t kEmitterIdle = 0;
constexpr std::int32_t kEmitterEmitting = 1;
constexpr std::int32_t kEmitterWaiting = 2;
constexpr std::int32_t kEmitterFinishing = 3;

// Steps of the simulation per second of the effect's durations.
constexpr float kStepsPerSecond = 20.0f;

class CGEmiter {
public:
    // The emitter of a file's record, without its records yet.
    explicit CGEmiter(const EmitterRecord& record);

    // Starts the emitter over: empty pool (allocated when it has no room for
    // `size` particles), cycle at its start, waiting out the start delay when
    // there is one; the quads, the texture and the record's atlas fixed up.
    void Reset(std::int32_t size);
    // Drops every particle and the pool; idle.
    void FreeParticles();
    // One frame: unless `skipStep`, moves the emitter and gives birth; then
    // draws every live particle (ageing it unless skipping) and advances the
    // cycle. `now` is the frame's millisecond tick.
    void Update(std::uint32_t now, bool skipStep);
    // One step of the pre-run: as Update without drawing.
    void Step(std::uint32_t now);
    // Gives birth to up to `count` particles at cycle position `cycle` while
    // the pool has room; returns how many were not born.
    std::int32_t Emit(std::int32_t count, float cycle);

    EmitterRecord Record() const;

    std::array<ParticleVertex, 4> flatQuad{};
    std::array<ParticleVertex, 4> billboardQuad{};
    D3DMATERIAL8 material{};
    D3DXMATRIX matrix; // the emitter's current placement
    std::string emissionName;
    std::string particleName;
    EmissionRecord* emission = nullptr; // shared with the effect's prototype
    ParticleRecord* particle = nullptr;
    std::uint8_t flags = 2;
    float startDelay = 0; // seconds
    float repeatDelay = 0;
    std::int32_t poolSize = 1024;
    float cycleTime = 0; // steps
    float cycleLength = 0;
    float pauseTime = 0;
    float pauseLength = 0;
    std::vector<Particle> pool;
    std::int32_t liveCount = 0;   // the first liveCount entries of the pool live
    D3DXMATRIX base;              // the effect's placement
    CGTexture* texture = nullptr; // shared through textureMap
    std::int32_t state = kEmitterIdle;
    std::string name;

private:
    float CyclePosition() const;
    // Movement along the emission curves, then births when emitting.
    void Simulate();
    void AdvanceCycle();
    // The cycle moves on when the step simulated; a finishing emitter
    // without particles goes idle.
    void EndStep(bool simulated);
    void Spawn(Particle& p, float cycle, float xExtent, float zExtent);
    void BuildQuads();
    void FixAtlas();
    void RemoveParticle(std::int32_t index);

    // Drawing (ParticleDraw.cpp).
    void SetDrawStates();
    void RestoreDrawStates();
    // Draws the particle as a billboard or a flat quad and, with `advance`,
    // ages it; false, drawing nothing, once it has lived out its life.
    bool DrawParticle(Particle& p, bool billboard, bool advance);
    D3DXMATRIX FlatMatrix(const Particle& p, float t, float width, float depth, const D3DXVECTOR3& offset) const;
    D3DXMATRIX BillboardMatrix(const Particle& p, float t, float width, float height, const D3DXVECTOR3& offset) const;
    // Colour and atlas frame into the quad, colour into the material.
    void Paint(std::array<ParticleVertex, 4>& quad, Particle& p, float t);
    void DrawQuad(const std::array<ParticleVertex, 4>& quad, const D3DXMATRIX& world);

    std::uint32_t now_ = 0;
};
