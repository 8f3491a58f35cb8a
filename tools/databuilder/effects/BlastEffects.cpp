// The two bursts of play: a mine going off and the splash of a landing.
#include "tools/databuilder/effects/EffectBuilder.h"
#include "tools/databuilder/effects/Effects.h"

namespace {

constexpr int kY = PC_OFFSET_Y, kZ = PC_OFFSET_Z;
// Camera-facing and added to what lies behind it, for the bright parts of the blast.
constexpr std::uint8_t kGlow = kParticleBillboard | kParticleAdditive;

// A falling arc: what the sphere's "up" axis does to a thrown drop.
const std::vector<CurvePoint> gravity{{0, 0}, {0.5f, -0.25f}, {1, -1}};

// A ring lying on the water that widens and fades.
ParticleRecord WaterRing(const std::string& name, float lifetime, float size, float start, float height)
{
    ParticleRecord ring = Particle(name, "FX_RING.DDS", lifetime, size, kParticleAdditive);
    // The ring starts at `start` of its size and has made 60% of the rest of its growth by 0.3 of
    // its life: start 0.15 gives 0.66.
    Size(ring, {{0, start}, {0.3f, start + (1 - start) * 0.6f}, {1, 1}});
    Tint(ring, 0xE6F7FF, {{0, 0.85f}, {1, 0}});
    // A constant curve holds the ring `height` units along y for its whole life: −8 for the blast,
    // 0.5 for the splash.
    Travel(ring, kY, height, {{0, 1}, {1, 1}});
    return ring;
}

EffectFile Explosion()
{
    EffectFile f;
    EmissionRecord flashE = Exactly("WybFlashE", 0.05f, 1, 0);
    ParticleRecord flash = Particle("WybFlash", "FX_GLOW.DDS", 0.3f, 210, kGlow);
    Size(flash, {{0, 0.5f}, {0.3f, 1}, {1, 0.85f}});
    // Red stays full while green and blue sink, so the flash cools from near white towards orange
    // as it fades.
    Tints(flash, Linear(1, 1), Linear(1, 0.7f), Linear(0.85f, 0.2f), {{0, 1}, {0.25f, 0.9f}, {1, 0}});

    EmissionRecord fireE = Exactly("WybFireE", 0.15f, 7, 0.3f);
    // Born 10 units out, between 5° and 90° of elevation: the upper half of the sphere.
    Sphere(fireE, 10, 5, 90);
    ParticleRecord fire = Particle("WybFire", "FX_GLOW.DDS", 0.9f, 70, kGlow);
    Travel(fire, kY, 110, EaseOut());
    Size(fire, {{0, 0.6f}, {0.2f, 1}, {1, 0.45f}});
    Tints(fire, Linear(1, 1), {{0, 0.95f}, {0.3f, 0.55f}, {1, 0.15f}}, {{0, 0.6f}, {0.3f, 0.1f}, {1, 0}},
          {{0, 1}, {0.6f, 0.7f}, {1, 0}});

    EmissionRecord smokeE = Exactly("WybSmokeE", 0.2f, 4, 0.3f);
    Sphere(smokeE, 20, 15, 90);
    ParticleRecord smoke = Particle("WybSmoke", "FX_SMOKE.DDS", 2.2f, 120, kParticleBillboard);
    Travel(smoke, kY, 120, EaseOut());
    // Smoke drifts up the sphere steadily while it rolls outwards.
    Travel(smoke, kZ, 40, Linear(0, 1));
    Size(smoke, {{0, 0.35f}, {1, 1}});
    // Grey that lightens from about 0.2 to 0.55; opacity fades in to 0.75 by 0.12 of its life,
    // then out.
    Tints(smoke, Linear(0.22f, 0.55f), Linear(0.21f, 0.56f), Linear(0.2f, 0.58f),
          {{0, 0}, {0.12f, 0.75f}, {0.5f, 0.5f}, {1, 0}});

    EmissionRecord shardE = Exactly("WybShardE", 0.05f, 14, 0.35f);
    Sphere(shardE, 8, 30, 85);
    ParticleRecord shard = Particle("WybShard", "FX_SHARD.DDS", 1.1f, 16, kParticleBillboard);
    Travel(shard, kY, 170, EaseOut());
    // The gravity curve sends z to −1, so shards end 140 units down the sphere after flying out.
    Travel(shard, kZ, 140, gravity);
    Spin(shard, 2);
    Tint(shard, 0xE8F8FF, {{0, 1}, {0.8f, 1}, {1, 0}});

    EmissionRecord ringE = Exactly("WybRingE", 0.05f, 1, 0);
    ParticleRecord ring = WaterRing("WybRing", 0.7f, 280, 0.15f, -8);
    // This overrides WaterRing's pale tint with a warmer one, starting at 0.9 opacity.
    Tint(ring, 0xFFD9A0, {{0, 0.9f}, {1, 0}});

    f.emissions = {flashE, fireE, smokeE, shardE, ringE};
    f.particles = {flash, fire, smoke, shard, ring};
    // By the header's 50 ms steps, fire births 7 in each of three steps, 21 particles, against a
    // pool of 32; smoke starts 0.1 s late.
    f.emitters = {Emitter("flash", flashE, flash, kOnce, 4), Emitter("fire", fireE, fire, kOnce, 32),
                  Emitter("smoke", smokeE, smoke, kOnce, 24, 0.1f), Emitter("shards", shardE, shard, kOnce, 24),
                  Emitter("ring", ringE, ring, kOnce, 4)};
    return f;
}

EffectFile Splash()
{
    EffectFile f;
    EmissionRecord ringE = Exactly("PlRingE", 0.05f, 1, 0);
    ParticleRecord ring = WaterRing("PlRing", 0.8f, 150, 0.35f, 0.5f);

    EmissionRecord dropE = Exactly("PlDropE", 0.05f, 16, 0.35f);
    Sphere(dropE, 20, 35, 75);
    ParticleRecord drop = Particle("PlDrop", "FX_DROP.DDS", 0.65f, 11, kParticleBillboard);
    Travel(drop, kY, 55, EaseOut());
    Travel(drop, kZ, 60, gravity);
    Tint(drop, 0xDDF4FF, {{0, 1}, {0.7f, 0.9f}, {1, 0}});

    EmissionRecord sprayE = Exactly("PlSprayE", 0.1f, 3, 0.3f);
    Sphere(sprayE, 12, 50, 90);
    ParticleRecord spray = Particle("PlSpray", "FX_SMOKE.DDS", 0.6f, 50, kParticleBillboard);
    Travel(spray, kY, 30, EaseOut());
    Size(spray, {{0, 0.4f}, {1, 1}});
    Tint(spray, 0xF0FAFF, {{0, 0.7f}, {1, 0}});

    f.emissions = {ringE, dropE, sprayE};
    f.particles = {ring, drop, spray};
    // The ring records are listed once but used by two emitters, the second 0.2 s later for a
    // second ripple.
    f.emitters = {Emitter("ring", ringE, ring, kOnce, 2), Emitter("ring2", ringE, ring, kOnce, 2, 0.2f),
                  Emitter("drops", dropE, drop, kOnce, 20), Emitter("spray", sprayE, spray, kOnce, 8)};
    return f;
}

} // namespace

std::vector<NamedEffect> BlastEffects() { return {{"P_WYBUCH", Explosion()}, {"P_PLUSK", Splash()}}; }
