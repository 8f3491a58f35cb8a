/*
 * Builds the explosion and splash effects in memory and writes the PNG textures they name.
 * Emission and Look start their records with curves at the constant 1, and each effect then
 * reshapes only the curves it needs. Add pairs one emission with one particle record under a new
 * emitter. The textures come from WritePicture, which turns a function of the distance from the
 * centre into a 32 × 32 RGBA picture. The names it writes match the ones Look puts after the art
 * folder.
 */
#include "TestEffects.h"

#include "ParticleTest.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// One emission record, one particle record and the emitter pairing them.
void Add(EffectFile& file, const EmissionRecord& emission, const ParticleRecord& particle, std::uint8_t flags,
         std::int32_t poolSize)
{
    file.emissions.push_back(emission);
    file.particles.push_back(particle);
    // The emitter takes the particle's name and refers to its emission and particle records by
    // name; the two fields after the flags stay 0.
    file.emitters.push_back({particle.name, flags, 0, 0, poolSize, emission.name, particle.name});
}

EmissionRecord Emission(const char* name, std::uint8_t shape, float seconds, std::int32_t perStep)
{
    EmissionRecord e;
    e.name = name;
    e.shape = shape;
    e.duration = seconds;
    e.countFactor = perStep;
    SetConstant(e.curves[EC_COUNT], 1);
    SetConstant(e.curves[EC_SIZE], 1);
    SetConstant(e.curves[EC_DEPTH], 1);
    SetConstant(e.curves[EC_LIFE_SPEED], 1);
    SetConstant(e.curves[EC_SIZE_FACTOR], 1);
    return e;
}

ParticleRecord Look(const char* name, std::uint8_t flags, float seconds, const char* texture)
{
    ParticleRecord p;
    p.name = name;
    p.flags = flags;
    p.lifetime = seconds;
    // Only the file name is passed in; every texture is looked up under the same art folder
    // prefix.
    p.textureName = std::string("C:\\Art\\Particles\\") + texture;
    for (int k : {PC_WIDTH, PC_HEIGHT, PC_RED, PC_GREEN, PC_BLUE, PC_ALPHA})
        SetConstant(p.curves[k], 1);
    return p;
}

// Clamps to [0, 1], scales and truncates: 0.5 gives 127, −0.2 gives 0 and 1.3 gives 255.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); }

// A white square picture whose alpha follows `alpha` of the distance from
// the centre (0 at the centre, 1 at the edge's middle); with `glowing` the
// colour fades with it, as additive particles need.
void WritePicture(const std::string& path, const std::function<float(float)>& alpha, bool glowing = false)
{
    constexpr int size = 32;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Texel centres are mapped onto −1..1, so column 0 lies at −0.96875 and column 31 at
            // 0.96875. A corner texel is about 1.37 from the centre, beyond the edge's middle, and
            // Byte clamps whatever alpha that yields.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const std::uint8_t a = Byte(alpha(std::sqrt(dx * dx + dy * dy)));
            // A glowing picture stores colour equal to alpha, so it fades to black where it turns
            // transparent.
            const std::uint8_t c = glowing ? a : 255;
            rgba.insert(rgba.end(), {c, c, c, a});
        }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Rows are 128 bytes (32 texels of 4); a failed write records a test failure and returns from
    // this helper only.
    ASSERT_TRUE(stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4)) << path;
}

} // namespace

EffectFile Explosion(bool repeating)
{
    EffectFile file;
    EmissionRecord blast = Emission("BLAST", kShapeSphere, 0.2f, 25);
    blast.radius = 0.2f;
    blast.curves[EC_LIFE_SPEED].variation = 0.6f;
    blast.curves[EC_SIZE_FACTOR].variation = 0.5f;
    ParticleRecord spark = Look("SPARK", kParticleBillboard | kParticleAdditive, 1.0f, "GLOW.PNG");
    spark.quadWidth = spark.quadHeight = 0.3f;
    SetCurve(spark.curves[PC_OFFSET_Y], {{0, 0}, {0.3f, 0.7f}, {1, 1}});
    spark.scale[PC_OFFSET_Y] = 1.5f;
    SetCurve(spark.curves[PC_WIDTH], {{0, 0.5f}, {0.2f, 1}, {1, 0.6f}});
    // Height copies the width curve, so the spark's quad keeps the proportions of quadWidth and
    // quadHeight as it grows and shrinks.
    spark.curves[PC_HEIGHT] = spark.curves[PC_WIDTH];
    SetCurve(spark.curves[PC_GREEN], {{0, 0.6f}, {0.5f, 0.35f}, {1, 0.1f}});
    SetCurve(spark.curves[PC_BLUE], {{0, 0.2f}, {0.3f, 0.05f}, {1, 0}});
    SetCurve(spark.curves[PC_ALPHA], {{0, 0.8f}, {0.6f, 0.6f}, {1, 0}});
    // Flags 0 lets the emitter repeat; the spark pool holds 256 particles.
    Add(file, blast, spark, repeating ? 0 : kEmitterOneShot, 256);

    EmissionRecord puff = Emission("PUFF", kShapeRectangle, 0.4f, 3);
    puff.extentX = puff.extentZ = 0.4f;
    ParticleRecord smoke = Look("SMOKE", kParticleBillboard, 1.5f, "BLOB.PNG");
    smoke.quadWidth = smoke.quadHeight = 0.8f;
    SetCurve(smoke.curves[PC_OFFSET_Y], {{0, 0}, {1, 1}});
    SetCurve(smoke.curves[PC_WIDTH], {{0, 0.3f}, {1, 1}});
    smoke.curves[PC_HEIGHT] = smoke.curves[PC_WIDTH];
    SetConstant(smoke.curves[PC_RED], 0.45f);
    SetConstant(smoke.curves[PC_GREEN], 0.42f);
    SetConstant(smoke.curves[PC_BLUE], 0.4f);
    SetCurve(smoke.curves[PC_ALPHA], {{0, 0}, {0.2f, 0.7f}, {1, 0}});
    smoke.depthOffset = 0.3f; // behind the sparks
    Add(file, puff, smoke, repeating ? 0 : kEmitterOneShot, 64);
    return file;
}

EffectFile Splash()
{
    EffectFile file;
    EmissionRecord throwOut = Emission("THROW", kShapeSphere, 0.15f, 12);
    throwOut.radius = 0.1f;
    throwOut.elevationMin = 35;
    throwOut.elevationMax = 80;
    throwOut.curves[EC_LIFE_SPEED].variation = 0.4f;
    ParticleRecord drop = Look("DROP", kParticleBillboard, 0.8f, "BLOB.PNG");
    drop.quadWidth = drop.quadHeight = 0.15f;
    SetCurve(drop.curves[PC_OFFSET_Y], {{0, 0}, {0.5f, 0.8f}, {1, 1}});
    drop.scale[PC_OFFSET_Y] = 1.5f;
    SetCurve(drop.curves[PC_RED], {{0, 0.8f}, {1, 0.5f}});
    SetConstant(drop.curves[PC_GREEN], 0.9f);
    SetCurve(drop.curves[PC_ALPHA], {{0, 1}, {0.7f, 0.9f}, {1, 0}});
    Add(file, throwOut, drop, kEmitterOneShot, 128);

    EmissionRecord spread = Emission("SPREAD", kShapePoint, 0.05f, 1);
    // Flags 0: the ring is neither billboard nor additive, unlike the other looks here.
    ParticleRecord ring = Look("RING", 0, 1.0f, "RING.PNG");
    ring.quadWidth = ring.quadHeight = 2.0f;
    SetCurve(ring.curves[PC_WIDTH], {{0, 0.2f}, {0.5f, 0.8f}, {1, 1}});
    ring.curves[PC_HEIGHT] = ring.curves[PC_WIDTH];
    SetConstant(ring.curves[PC_RED], 0.7f);
    SetCurve(ring.curves[PC_ALPHA], {{0, 0.9f}, {1, 0}});
    Add(file, spread, ring, kEmitterOneShot, 4);
    return file;
}

void WriteEffectTextures(const std::string& folder)
{
    // Alpha 1 − d² is 1 at the centre, 0.75 half way out and 0 at the edge's middle, and it is
    // clamped to 0 beyond that.
    const auto disc = [](float d) { return 1 - d * d; };
    WritePicture(folder + "/Textures/BLOB.PNG", disc);
    WritePicture(folder + "/Textures/GLOW.PNG", disc, true);
    // Alpha peaks at 1 where d is 0.75 and reaches 0 at 0.55 and 0.95, since 0.2 × 5 is 1.
    WritePicture(folder + "/Textures/RING.PNG", [](float d) { return 1 - std::abs(d - 0.75f) * 5; });
}
