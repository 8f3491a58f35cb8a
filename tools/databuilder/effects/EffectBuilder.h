#pragma once
// Small words for writing particle effects by hand: curves from a few
// points, birth rates in particles per step, and records with the settings
// every effect of the game shares. Distances are world units (a floe is
// about 64), times seconds.
#include "render/particles/EffectRecords.h"

#include <string>
#include <vector>

// The curve through these (time, value) points, from time 0 to 1.
void Through(CGCurve& curve, std::vector<CurvePoint> points, float variation = 0);
void Constant(CGCurve& curve, float value, float variation = 0);

// An emission record that gives birth to about `perStep` particles in each
// 50 ms step of its cycle (fractions come as a chance per step), with
// lifetimes and sizes spread by `spread` (0..1) either way.
EmissionRecord Births(const std::string& name, float duration, float perStep, float spread = 0.25f);
// Exactly `count` particles in each step of the cycle.
EmissionRecord Exactly(const std::string& name, float duration, int count, float spread = 0.25f);
// Birth in a sphere section around the emitter: `radius` units out, between
// the elevations (degrees above the horizontal) all the way round.
void Sphere(EmissionRecord& e, float radius, float elevationMin, float elevationMax);
// Birth anywhere on a width x depth rectangle centred on the emitter.
void Rectangle(EmissionRecord& e, float width, float depth);

// A particle `size` units across at its largest (the size curve reaches 1),
// living `lifetime` seconds, drawn with `texture` from the texture archive.
ParticleRecord Particle(const std::string& name, const std::string& texture, float lifetime, float size,
                        std::uint8_t flags);
// The particle grows and shrinks along `points` (values 0..1 of its size).
void Size(ParticleRecord& p, std::vector<CurvePoint> points);
// A fixed tint and an opacity over the life.
void Tint(ParticleRecord& p, std::uint32_t rgb, std::vector<CurvePoint> alpha);
// Tint changing over the life: one point list per channel.
void Tints(ParticleRecord& p, std::vector<CurvePoint> red, std::vector<CurvePoint> green, std::vector<CurvePoint> blue,
           std::vector<CurvePoint> alpha);
// Moves the particle over its life along one of its axes: the curve gives
// fractions (-1..1) of `distance` units. In a sphere section, y points away
// from the centre, and z, at right angles to it, up the sphere.
void Travel(ParticleRecord& p, int axis, float distance, std::vector<CurvePoint> points);

// Turns a camera-facing particle `turns` times about its centre over its life.
void Spin(ParticleRecord& p, float turns);

EmitterRecord Emitter(const std::string& name, const EmissionRecord& e, const ParticleRecord& p, std::uint8_t flags,
                      std::int32_t poolSize, float startDelay = 0);

// Emitter flags of the effects: a burst that ends, or a source that keeps
// going.
constexpr std::uint8_t kOnce = kEmitterOneShot;
constexpr std::uint8_t kLooping = 0;

// Easing shapes used by many effects.
std::vector<CurvePoint> EaseOut(float to = 1.0f); // fast, then slowing
std::vector<CurvePoint> Linear(float from, float to);
std::vector<CurvePoint> FadeOut(float from = 1.0f); // holds, then fades
std::vector<CurvePoint> FadeInOut(float peak, float in = 0.15f, float out = 0.6f);
