/*
 * Implements the emitter's life apart from drawing. Reset sizes the pool, arms the cycle and
 * prepares the quads, texture and atlas. Each Update or Step then runs Simulate, which places the
 * emitter from the emission curves and asks Emit for new particles that Spawn sets up; it then
 * ages or draws the live ones and calls EndStep. EndStep moves the emitting/waiting cycle through
 * AdvanceCycle and lets a finishing emitter go idle once its last particle is gone. Births fill
 * slots from liveCount upward and deaths swap with the last live particle, so the live particles
 * always occupy the first liveCount slots.
 */
#include "render/particles/Emitter.h"

#include "platform/GameRandom.h"
#include "render/particles/ParticleMath.h"
#include "resources/TextureSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kDegreesToRadians = 0.017452778f;

D3DXMATRIX Identity()
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    return m;
}

D3DXVECTOR3 Unit(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &v);
    return unit;
}

// A whole number of degrees between low and high, as the editor draws them.
float RandomDegrees(float low, float high)
{
    // Example: low 10 and high 30 give spread 20 and, for a non-negative GameRand value, a result
    // from 10 to 29, so high itself is never drawn; when high is not above low the result is low
    // truncated.
    std::int32_t spread = TruncateToInt(high - low);
    if (spread > 0)
        spread = GameRand() % spread;
    return static_cast<float>(TruncateToInt(static_cast<float>(spread) + low));
}

// The file-name part of a path with either separator.
std::string_view FileNamePart(std::string_view path)
{
    // Both "fx/smoke.tga" and "fx\smoke.tga" give "smoke.tga"; a path without a separator comes
    // back whole.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

// Only the file's record fields are taken here; emission and particle stay null until set, and the
// pool stays empty until Reset, so nothing can be born before then.
CGEmiter::CGEmiter(const EmitterRecord& record)
    : matrix(Identity()),
      emissionName(record.emissionName),
      particleName(record.particleName),
      flags(record.flags),
      startDelay(record.startDelay),
      repeatDelay(record.repeatDelay),
      poolSize(record.poolSize),
      base(Identity()),
      name(record.name)
{
}

// The brace list is aggregate initialisation, so its order must follow EmitterRecord's member
// order, not the constructor's.
EmitterRecord CGEmiter::Record() const
{
    return {name, flags, repeatDelay, startDelay, poolSize, emissionName, particleName};
}

void CGEmiter::Reset(std::int32_t size)
{
    // A negative size gives an empty pool. The pool is rebuilt only when its length differs, so a
    // Reset with the same size reuses the old slots, and zeroing liveCount is what empties it.
    poolSize = std::max(size, 0);
    if (pool.size() != static_cast<std::size_t>(poolSize))
        pool.assign(static_cast<std::size_t>(poolSize), Particle{});
    liveCount = 0;
    cycleTime = 0;
    pauseTime = 0;
    // Durations become steps: a 2 s emission gives a 40-step cycle; without an emission record the
    // cycle is zero long.
    cycleLength = emission ? emission->duration * kStepsPerSecond : 0.0f;
    // With the random flag the pause is startDelay times GameRand() % 20; otherwise startDelay
    // seconds become steps, so 0.5 s waits 10 steps.
    if ((flags & kEmitterRandomStartDelay) && startDelay > 0)
        pauseLength = static_cast<float>(GameRand() % 20) * startDelay;
    else
        pauseLength = startDelay * kStepsPerSecond;
    // These need the particle record; FixAtlas edits the shared record, so every emitter using it
    // sees the corrected frames.
    if (particle) {
        BuildQuads();
        texture = GetTexture(FileNamePart(particle->textureName));
        FixAtlas();
    }
    // A zero pause starts emitting at once.
    state = pauseLength != 0 ? kEmitterWaiting : kEmitterEmitting;
}

void CGEmiter::BuildQuads()
{
    // Sizes and offsets come in curve units: quadWidth 1 and quadHeight 0.5 with no offset give
    // left -32, right 32, top 16 and bottom -16.
    const float w = particle->quadWidth * kUnitsPerCurve, h = particle->quadHeight * kUnitsPerCurve;
    const float ox = particle->quadOffsetX * kUnitsPerCurve, oz = particle->quadOffsetZ * kUnitsPerCurve;
    const float left = -w / 2 - ox, right = w / 2 - ox, top = h / 2 - oz, bottom = -h / 2 - oz;
    // Vertices run top-left, top-right, bottom-left, bottom-right, the order the two-triangle
    // strip in DrawQuad and the texture corners in Paint rely on; the flat quad lies in the x-z
    // plane, the billboard in x-y.
    flatQuad = {
        {{left, 0, top, 0, 0, 0}, {right, 0, top, 0, 0, 0}, {left, 0, bottom, 0, 0, 0}, {right, 0, bottom, 0, 0, 0}}};
    billboardQuad = {
        {{left, top, 0, 0, 0, 0}, {right, top, 0, 0, 0, 0}, {left, bottom, 0, 0, 0, 0}, {right, bottom, 0, 0, 0, 0}}};
}

// Frames outside the atlas are pulled into it and a reversed range is put
// the right way round, in the shared record itself.
void CGEmiter::FixAtlas()
{
    ParticleRecord& p = *particle;
    // A zero tile count would make lastCell -1 and break the frame arithmetic in Paint, so each
    // count is at least 1.
    p.tilesX = std::max<std::uint8_t>(p.tilesX, 1);
    p.tilesY = std::max<std::uint8_t>(p.tilesY, 1);
    const int lastCell = p.tilesX * p.tilesY - 1;
    // Example: a 2 by 2 atlas gives lastCell 3; frames 5 and 1 become 3 and 1 and are then swapped
    // to the range 1..3.
    for (std::uint8_t* frame : {&p.firstFrame, &p.lastFrame})
        *frame = static_cast<std::uint8_t>(std::min<int>(*frame, lastCell));
    if (p.lastFrame < p.firstFrame)
        std::swap(p.firstFrame, p.lastFrame);
}

void CGEmiter::FreeParticles()
{
    // shrink_to_fit gives the memory back, unlike Reset, which keeps a pool of the right size.
    pool.clear();
    pool.shrink_to_fit();
    liveCount = 0;
    state = kEmitterIdle;
}

float CGEmiter::CyclePosition() const
{
    // A zero-length cycle stays at its start; otherwise cycleTime 10 of 40 gives 0.25, and the
    // result never passes 1.
    if (cycleLength <= 0)
        return 0.0f;
    return std::min(cycleTime / cycleLength, 1.0f);
}

void CGEmiter::Simulate()
{
    if (!emission)
        return;
    const EmissionRecord& e = *emission;
    const float cycle = CyclePosition();
    // Every curve is read at the same cycle position and multiplied by its own scale.
    const auto curve = [&](int k) { return e.curves[k].Evaluate(cycle) * e.scale[k]; };
    D3DXQUATERNION turn;
    // Angles come in turns; the rotation is built first, the offset curves then fill the
    // translation row, and multiplying by base last puts it inside the effect's placement.
    D3DXQuaternionRotationYawPitchRoll(&turn, curve(EC_YAW) * kTurnsToRadians, curve(EC_PITCH) * kTurnsToRadians,
                                       curve(EC_ROLL) * kTurnsToRadians);
    D3DXMatrixRotationQuaternion(&matrix, &turn);
    matrix._41 = curve(EC_OFFSET_X) * kUnitsPerCurve;
    matrix._42 = curve(EC_OFFSET_Y) * kUnitsPerCurve;
    matrix._43 = curve(EC_OFFSET_Z) * kUnitsPerCurve;
    matrix = matrix * base;
    // Only an emitting emitter gives birth; a waiting or finishing one still moves. Count 3,
    // variation 1 and countFactor 2 give 4 to 7 births; any that do not fit are dropped, because
    // Emit's result is not used here.
    if (state == kEmitterEmitting) {
        const CGCurve& count = e.curves[EC_COUNT];
        Emit(TruncateToInt(RandomAround(count.Evaluate(cycle), count.variation) * static_cast<float>(e.countFactor)),
             cycle);
    }
}

std::int32_t CGEmiter::Emit(std::int32_t count, float cycle)
{
    if (!emission || !particle)
        return count;
    const EmissionRecord& e = *emission;
    // Both extents follow the current size and depth curves and are used only by the rectangle
    // shape.
    const float xExtent = e.curves[EC_SIZE].Evaluate(cycle) * e.scale[6] * e.extentX * kUnitsPerCurve;
    const float zExtent = e.curves[EC_DEPTH].Evaluate(cycle) * e.scale[8] * e.extentZ * kUnitsPerCurve;
    // The pool has poolSize slots once Reset; before that it has none.
    const auto room = static_cast<std::int32_t>(pool.size());
    std::int32_t born = 0;
    // Stops at count or a full pool: with room 1024, liveCount 1022 and count 5, two are born and
    // 3 are returned.
    for (; born < count && liveCount < room; ++born)
        Spawn(pool[static_cast<std::size_t>(liveCount++)], cycle, xExtent, zExtent);
    return count - born;
}

void CGEmiter::Spawn(Particle& p, float cycle, float xExtent, float zExtent)
{
    const EmissionRecord& e = *emission;
    const ParticleRecord& record = *particle;
    const CGCurve& lifeSpeed = e.curves[EC_LIFE_SPEED];
    const CGCurve& sizeFactor = e.curves[EC_SIZE_FACTOR];
    // Both factors vary per particle around their curves at the birth position and stay fixed for
    // its life.
    p.lifeSpeed = RandomAround(lifeSpeed.Evaluate(cycle), lifeSpeed.variation) * e.lifeSpeedScale;
    p.sizeFactor = RandomAround(sizeFactor.Evaluate(cycle), sizeFactor.variation) * e.sizeScale;

    const bool worldSpace = record.worldSpace == 1;
    // A particle that follows the emitter is drawn through `matrix` later,
    // so it is born relative to it.
    const D3DXMATRIX& attach = worldSpace ? matrix : Identity();
    // Rectangle: for non-negative GameRand values, x runs from -0.5 to 0.499 of xExtent and z
    // likewise, around the emitter.
    if (e.shape == kShapeRectangle) {
        const float x = static_cast<float>(GameRand() % 1000 - 500) * xExtent * 0.001f;
        const float z = static_cast<float>(GameRand() % 1000 - 500) * zExtent * 0.001f;
        D3DXMatrixTranslation(&p.spawn, x, 0, z);
        p.spawn = p.spawn * attach;
    } else if (e.shape == kShapeSphere) {
        // Sphere: a point at radius r inside the elevation and azimuth ranges, drawn in whole
        // degrees; the spawn matrix also gets rotation rows built from that point, so the
        // particle's own axes turn with it.
        const float r = e.curves[EC_SIZE].Evaluate(cycle) * e.radius * kUnitsPerCurve;
        const float elevation = RandomDegrees(e.elevationMin, e.elevationMax) * kDegreesToRadians;
        const float azimuth = RandomDegrees(e.azimuthMin, e.azimuthMax) * kDegreesToRadians;
        const float x = r * std::cos(elevation) * std::sin(azimuth);
        const float y = r * std::sin(elevation);
        const float z = r * std::cos(elevation) * std::cos(azimuth);
        const D3DXVECTOR3 xAxis = Unit({-x, 0, z});
        const D3DXVECTOR3 yAxis = Unit({z, y, x});
        D3DXVECTOR3 zAxis;
        D3DXVec3Cross(&zAxis, &xAxis, &yAxis);
        p.spawn = D3DXMATRIX(xAxis.x, xAxis.y, xAxis.z, 0, yAxis.x, yAxis.y, yAxis.z, 0, zAxis.x, zAxis.y, zAxis.z, 0,
                             z, y, x, 1);
        p.spawn = p.spawn * attach;
    } else {
        // Any other shape gives birth at the emitter's own place.
        p.spawn = attach;
    }

    // A 4 by 2 atlas gives cells of 0.25 by 0.5 texture units; a single tile gives the whole
    // texture.
    p.cellWidth = record.tilesX > 1 ? 1.0f / record.tilesX : 1.0f;
    p.cellHeight = record.tilesY > 1 ? 1.0f / record.tilesY : 1.0f;
    p.age = 0;
    // 0.05 is one step of 1/20 s, so animationRate frames per second, scaled by lifeSpeed, becomes
    // frames per step.
    p.frameAdvance = static_cast<float>(record.animationRate) * p.lifeSpeed * 0.05f;
    // A 2 s lifetime gives 40 steps; the particle dies once lifeSpeed * age reaches it, so at
    // lifeSpeed 2 it lasts 20 steps.
    p.lifetime = record.lifetime * kStepsPerSecond;
    // Starts Paint's random-frame timer at the birth tick.
    p.frameTick = now_;
    p.frameOffset = 0;
    static constexpr int offsetCurves[8] = {PC_OFFSET_X, PC_OFFSET_Y, PC_OFFSET_Z, PC_PITCH,
                                            PC_YAW,      PC_ROLL,     PC_WIDTH,    PC_HEIGHT};
    // Each offset is minus half its curve's variation, so 0.4 gives -0.2; index i pairs with
    // offsetCurves[i], the index DrawParticle and FlatMatrix pass (6 for width, 7 for height).
    for (std::size_t i = 0; i < p.curveOffset.size(); ++i)
        p.curveOffset[i] = -0.5f * record.curves[offsetCurves[i]].variation;
}

void CGEmiter::RemoveParticle(std::int32_t index)
{
    // The last live particle moves into the freed slot, so order is not kept, and a loop that
    // removes at i must look at slot i again instead of moving on.
    --liveCount;
    std::swap(pool[static_cast<std::size_t>(index)], pool[static_cast<std::size_t>(liveCount)]);
}

void CGEmiter::AdvanceCycle()
{
    // Example: with cycleLength 40 the emitter emits for 40 steps; a looping one then waits
    // repeatDelay * 20 steps and restarts at cycleTime 0, while a one-shot one finishes and never
    // emits again.
    if (state == kEmitterEmitting) {
        cycleTime += 1;
        if (cycleTime >= cycleLength) {
            // Clamping holds CyclePosition at 1 while the emitter finishes or waits.
            cycleTime = cycleLength;
            if (flags & kEmitterOneShot) {
                state = kEmitterFinishing;
            } else {
                state = kEmitterWaiting;
                pauseTime = 0;
                pauseLength = repeatDelay * kStepsPerSecond;
            }
        }
    } else if (state == kEmitterWaiting) {
        pauseTime += 1;
        // A zero pauseLength ends the wait after a single step.
        if (pauseTime >= pauseLength) {
            state = kEmitterEmitting;
            cycleTime = 0;
        }
    }
}

void CGEmiter::Update(std::uint32_t now, bool skipStep)
{
    // Without a particle record nothing can be drawn, so the emitter does not run at all.
    if (state == kEmitterIdle || !particle)
        return;
    // Paint's random-frame timing reads now_.
    now_ = now;
    // A skipped step draws the particles as they are: no movement, no births, no ageing and no
    // cycle advance in EndStep.
    if (!skipStep)
        Simulate();
    SetDrawStates();
    const bool billboard = particle->flags & kParticleBillboard;
    // i moves on only when the particle was drawn; a removed one is replaced by the last live
    // particle, which is checked next.
    for (std::int32_t i = 0; i < liveCount;) {
        Particle& p = pool[static_cast<std::size_t>(i)];
        if (DrawParticle(p, billboard, !skipStep))
            ++i;
        else
            RemoveParticle(i);
    }
    RestoreDrawStates();
    EndStep(!skipStep);
}

void CGEmiter::Step(std::uint32_t now)
{
    if (state == kEmitterIdle)
        return;
    now_ = now;
    Simulate();
    for (std::int32_t i = 0; i < liveCount;) {
        Particle& p = pool[static_cast<std::size_t>(i)];
        // This is the same test LifePosition makes when drawing, so a particle dies at the same
        // age in the pre-run as on screen.
        if (p.lifeSpeed * p.age >= p.lifetime) {
            RemoveParticle(i);
        } else {
            p.age += 1;
            ++i;
        }
    }
    // The pre-run always advances the cycle.
    EndStep(true);
}

void CGEmiter::EndStep(bool simulated)
{
    if (simulated)
        AdvanceCycle();
    // A finishing emitter stays active and keeps drawing until its last particle has died.
    if (state == kEmitterFinishing && liveCount == 0)
        state = kEmitterIdle;
}
