/*
 * Helpers that fill the particle records of render/particles. Curves are given as points and
 * resampled. Birth rates are encoded as a count curve times a whole-number factor. Distances are
 * divided by 64 world units per curve or quad unit. An effect is built by making an emission with
 * Births or Exactly, optionally shaping it with Sphere or Rectangle, then making a particle whose
 * defaults Size, Tint, Travel and Spin overwrite. Emitter links the two by name only, so those
 * names must match records in the same file.
 */
#include "tools/databuilder/effects/EffectBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kUnits = 64.0f; // world units per unit of a curve or quad

void Spread(EmissionRecord& e, float spread)
{
    // The spread becomes variation around 1 of both the life speed and the size factor.
    Constant(e.curves[EC_LIFE_SPEED], 1.0f, spread);
    Constant(e.curves[EC_SIZE_FACTOR], 1.0f, spread);
}

} // namespace

void Through(CGCurve& curve, std::vector<CurvePoint> points, float variation)
{
    curve.points = std::move(points);
    curve.variation = variation;
    // Points and variation are both set before Resample, so it sees the new values.
    curve.Resample();
}

void Constant(CGCurve& curve, float value, float variation) { Through(curve, {{0, value}, {1, value}}, variation); }

EmissionRecord Births(const std::string& name, float duration, float perStep, float spread)
{
    EmissionRecord e;
    e.name = name;
    e.duration = duration;
    e.shape = kShapePoint;
    // The count curve is drawn uniformly between 0 and twice its value and
    // multiplied by the factor, then cut to a whole number.
    if (perStep >= 0.5f) {
        // 3 per step gives a factor of 7. A uniform draw in [0, 1) times 7, cut to a whole number,
        // gives 0 to 6 with a mean of 3; the +1 is what makes the mean come out at perStep.
        e.countFactor = static_cast<std::int32_t>(std::lround(2.0f * perStep + 1.0f));
        Constant(e.curves[EC_COUNT], 0.5f, 0.5f);
    } else {
        // One particle when the draw reaches 1: a chance of perStep.
        const float value = 1.0f / (2.0f * (1.0f - perStep));
        e.countFactor = 1;
        Constant(e.curves[EC_COUNT], value, value);
    }
    Constant(e.curves[EC_SIZE], 1.0f);
    Constant(e.curves[EC_DEPTH], 1.0f);
    Spread(e, spread);
    return e;
}

EmissionRecord Exactly(const std::string& name, float duration, int count, float spread)
{
    EmissionRecord e = Births(name, duration, 1.0f, spread);
    // With no variation the curve gives exactly 1, so the factor alone sets the count per step.
    e.countFactor = count;
    Constant(e.curves[EC_COUNT], 1.0f);
    return e;
}

void Sphere(EmissionRecord& e, float radius, float elevationMin, float elevationMax)
{
    e.shape = kShapeSphere;
    // The radius is scaled to curve units; elevations stay in degrees.
    e.radius = radius / kUnits;
    e.elevationMin = elevationMin;
    e.elevationMax = elevationMax;
    e.azimuthMin = 0;
    e.azimuthMax = 360;
}

void Rectangle(EmissionRecord& e, float width, float depth)
{
    e.shape = kShapeRectangle;
    e.extentX = width / kUnits;
    e.extentZ = depth / kUnits;
}

ParticleRecord Particle(const std::string& name, const std::string& texture, float lifetime, float size,
                        std::uint8_t flags)
{
    ParticleRecord p;
    p.name = name;
    p.textureName = texture;
    p.lifetime = lifetime;
    p.flags = flags;
    // Particles follow their emitter: scenery effects are warmed up before
    // the owner places them, and would otherwise stay where that happened.
    p.worldSpace = 0;
    // A square quad: size 70 becomes 70/64 = 1.09375 on both sides.
    p.quadWidth = p.quadHeight = size / kUnits;
    // Defaults are full size and opaque white; later Size or Tint calls replace these curves.
    Size(p, {{0, 1}, {1, 1}});
    Tint(p, 0xFFFFFF, {{0, 1}, {1, 1}});
    return p;
}

void Size(ParticleRecord& p, std::vector<CurvePoint> points)
{
    // Width and height share the points; the first call copies them, so the move is done only
    // afterwards.
    Through(p.curves[PC_WIDTH], points);
    Through(p.curves[PC_HEIGHT], std::move(points));
}

void Tint(ParticleRecord& p, std::uint32_t rgb, std::vector<CurvePoint> alpha)
{
    // Each channel is one byte of rgb divided by 255: 0x80FF00 gives red 0.502, green 1, blue 0.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
    Tints(p, {{0, channel(16)}, {1, channel(16)}}, {{0, channel(8)}, {1, channel(8)}},
          {{0, channel(0)}, {1, channel(0)}}, std::move(alpha));
}

void Tints(ParticleRecord& p, std::vector<CurvePoint> red, std::vector<CurvePoint> green, std::vector<CurvePoint> blue,
           std::vector<CurvePoint> alpha)
{
    Through(p.curves[PC_RED], std::move(red));
    Through(p.curves[PC_GREEN], std::move(green));
    Through(p.curves[PC_BLUE], std::move(blue));
    Through(p.curves[PC_ALPHA], std::move(alpha));
}

void Travel(ParticleRecord& p, int axis, float distance, std::vector<CurvePoint> points)
{
    // `axis` indexes both scale and curves, so it must be one of the PC_ channel constants; 110
    // units becomes 1.71875.
    p.scale[static_cast<std::size_t>(axis)] = distance / kUnits;
    Through(p.curves[static_cast<std::size_t>(axis)], std::move(points));
}

void Spin(ParticleRecord& p, float turns)
{
    // Turns are not a distance, so they are not divided by kUnits; the curve runs linearly from 0
    // to 1.
    p.scale[PC_YAW] = turns;
    Through(p.curves[PC_YAW], Linear(0, 1));
}

EmitterRecord Emitter(const std::string& name, const EmissionRecord& e, const ParticleRecord& p, std::uint8_t flags,
                      std::int32_t poolSize, float startDelay)
{
    EmitterRecord r;
    r.name = name;
    r.flags = flags;
    r.startDelay = startDelay;
    r.poolSize = poolSize;
    // The emitter keeps only the names, not copies of the records.
    r.emissionName = e.name;
    r.particleName = p.name;
    return r;
}

// Reaches 60% of `to` a quarter of the way through, then slows over the rest.
std::vector<CurvePoint> EaseOut(float to) { return {{0, 0}, {0.25f, 0.6f * to}, {1, to}}; }
std::vector<CurvePoint> Linear(float from, float to) { return {{0, from}, {1, to}}; }
std::vector<CurvePoint> FadeOut(float from) { return {{0, from}, {0.5f, from * 0.8f}, {1, 0}}; }
std::vector<CurvePoint> FadeInOut(float peak, float in, float out) { return {{0, 0}, {in, peak}, {out, peak}, {1, 0}}; }
