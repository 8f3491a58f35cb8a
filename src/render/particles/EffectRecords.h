#pragma once
// The records of a particle-definition file: emission records (how and where
// particles are born and how the emitter moves), particle records (how one
// particle looks and changes over its life) and the emitters that pair one
// of each by name. Defaults are those of a new record in the effect editor.
#include "render/particles/Curve.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Longest names the file's fields hold.
constexpr std::size_t kRecordNameMax = 15;
constexpr std::size_t kEmitterNameMax = 63;
constexpr std::size_t kTextureNameMax = 255;
// Most particles one emitter may keep alive at once.
constexpr std::int32_t kMaxPoolSize = 65536;

// Emission shapes.
constexpr std::uint8_t kShapePoint = 1;
constexpr std::uint8_t kShapeRectangle = 2;
constexpr std::uint8_t kShapeSphere = 3;

// The emission curves; 0..5 move the emitter over its cycle.
enum EmissionCurve {
    EC_OFFSET_X,
    EC_OFFSET_Y,
    EC_OFFSET_Z,
    EC_PITCH,
    EC_YAW,
    EC_ROLL,
    EC_SIZE,  // rectangle width or sphere radius
    EC_DEPTH, // rectangle depth
    EC_COUNT, // particles born per step
    EC_LIFE_SPEED,
    EC_SIZE_FACTOR,
    EC_CURVES
};

struct EmissionRecord {
    EmissionRecord();
    bool operator==(const EmissionRecord&) const = default;

    float duration = 1.0f; // seconds of one emission cycle
    std::uint8_t unused = 1;
    std::uint8_t shape = kShapeRectangle;
    float extentX = 1.0f;
    float extentZ = 1.0f;
    float radius = 1.0f;
    float elevationMin = -90.0f; // degrees
    float elevationMax = 90.0f;
    float azimuthMin = 0.0f;
    float azimuthMax = 360.0f;
    // Entries 0..6 scale curves 0..6, entry 8 scales curve 7; 7 is unused.
    std::array<float, 9> scale;
    std::int32_t countFactor = 3; // multiplies EC_COUNT
    float lifeSpeedScale = 1.0f;
    float sizeScale = 1.0f;
    std::array<CGCurve, EC_CURVES> curves; // 0..5 in -1..1, the rest in 0..1
    std::string name;
    std::array<std::uint8_t, 64> reserved{};
};

// Particle flags.
constexpr std::uint8_t kParticleBillboard = 1; // faces the camera; else a flat quad in its x-z plane
constexpr std::uint8_t kParticleAdditive = 2;
constexpr std::uint8_t kParticleRandomFrames = 4;

// The particle curves, over the particle's life.
enum ParticleCurve {
    PC_OFFSET_X,
    PC_OFFSET_Y,
    PC_OFFSET_Z,
    PC_PITCH,
    PC_YAW, // also the roll of a billboard
    PC_ROLL,
    PC_WIDTH,
    PC_UNUSED,
    PC_HEIGHT, // the depth of a flat quad
    PC_RED,
    PC_GREEN,
    PC_BLUE,
    PC_ALPHA,
    PC_CURVES
};

struct ParticleRecord {
    ParticleRecord();
    bool operator==(const ParticleRecord&) const = default;

    float lifetime = 1.0f;       // seconds
    std::uint8_t worldSpace = 1; // 1: stays where born; else follows the emitter
    std::uint8_t flags = kParticleBillboard;
    float quadWidth = 0.3f;
    float quadHeight = 0.3f;
    float quadOffsetX = 0.0f;
    float quadOffsetZ = 0.0f;
    // Animation frames: cells of a tilesX x tilesY atlas, row by row.
    std::uint8_t firstFrame = 0;
    std::uint8_t lastFrame = 0;
    std::uint8_t tilesX = 1;
    std::uint8_t tilesY = 1;
    std::int32_t animationRate = 1;        // frames per second
    std::array<float, 9> scale;            // entry k scales curve k
    std::array<CGCurve, PC_CURVES> curves; // 0..5 in -1..1, the rest in 0..1
    std::string textureName;               // a path; its file-name part names the texture
    std::string name;
    float depthOffset = 0.0f; // billboards: moved along the line of sight by this x 64
    std::array<std::uint8_t, 60> reserved{};
};

// Emitter flags.
constexpr std::uint8_t kEmitterOneShot = 1;
constexpr std::uint8_t kEmitterRandomStartDelay = 4;

struct EmitterRecord {
    bool operator==(const EmitterRecord&) const = default;

    std::string name; // kept, not used
    std::uint8_t flags = 2;
    float repeatDelay = 0.0f; // seconds
    float startDelay = 0.0f;  // seconds
    std::int32_t poolSize = 1024;
    std::string emissionName; // the records it pairs, matched ignoring case
    std::string particleName;
};

// A whole particle-definition file.
struct EffectFile {
    bool operator==(const EffectFile&) const = default;

    std::vector<EmissionRecord> emissions;
    std::vector<ParticleRecord> particles;
    std::vector<EmitterRecord> emitters;
};
