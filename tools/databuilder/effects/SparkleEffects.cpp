// The sparkles over the bonus items: every bonus twinkles with star glints
// in its own colour and shows what it gives with a second emitter.
#include "tools/databuilder/effects/EffectBuilder.h"
#include "tools/databuilder/effects/Effects.h"

namespace {

constexpr int kX = PC_OFFSET_X, kZ = PC_OFFSET_Z;
// Billboarded and additive, for the glow and star textures whose light is stored in the colour.
constexpr std::uint8_t kGlow = kParticleBillboard | kParticleAdditive;

// Keeps the file's emission, particle and emitter lists in step: each Add pushes one of each, so
// the constructor's glint is always index 0 of every list.
struct Sparkle {
    EffectFile file;

    // Star glints popping up around the item.
    Sparkle(const std::string& prefix, std::uint32_t colour, float perStep, float size)
    {
        // The prefix keeps record names apart between the emitters of one file and between
        // bonuses.
        EmissionRecord e = Births(prefix + "GlintE", 1.0f, perStep);
        Sphere(e, 26, -10, 70);
        ParticleRecord p = Particle(prefix + "Glint", "FX_STAR.DDS", 0.7f, size, kGlow);
        // The glint grows to full size at 0.3 of its life, then shrinks to nothing.
        Size(p, {{0, 0}, {0.3f, 1}, {1, 0}});
        Tint(p, colour, {{0, 1}, {1, 1}});
        Spin(p, 0.25f);
        // The glints share a pool of 16 particles.
        Add(e, p, 16);
    }
    void Add(const EmissionRecord& e, const ParticleRecord& p, std::int32_t pool)
    {
        file.emissions.push_back(e);
        file.particles.push_back(p);
        // The emitter takes the particle's name and loops for as long as the effect runs.
        file.emitters.push_back(Emitter(p.name, e, p, kLooping, pool));
    }
    // Little things rising from around the item's middle.
    Sparkle& Rising(const std::string& prefix, const std::string& texture, std::uint32_t colour, float size,
                    std::uint8_t flags)
    {
        EmissionRecord e = Births(prefix + "RiseE", 1.0f, 0.3f);
        Sphere(e, 22, -20, 25);
        ParticleRecord p = Particle(prefix + "Rise", texture, 1.5f, size, flags);
        Travel(p, kZ, 42, Linear(0, 1));
        Tint(p, colour, FadeInOut(1, 0.2f, 0.6f));
        Add(e, p, 16);
        // Returns itself so further emitters can be chained onto it.
        return *this;
    }
};

NamedEffect Helmet()
{
    Sparkle s("Vh", 0xFFE7A0, 0.35f, 24);
    s.Rising("Vh", "FX_GLOW.DDS", 0xFFC94A, 9, kGlow);
    return {"P_POWERUP_VH", s.file};
}

NamedEffect SuperHero()
{
    Sparkle s("Sh", 0xFFB08A, 0.35f, 24);
    s.Rising("Sh", "FX_GLOW.DDS", 0xFF5A2A, 12, kGlow);
    return {"P_POWERUP_SH", s.file};
}

NamedEffect SnowStorm()
{
    Sparkle s("Ss", 0xBFF3FF, 0.35f, 24);
    EmissionRecord e = Births("SsFlakeE", 1.0f, 0.35f);
    Sphere(e, 28, 35, 80);
    ParticleRecord p = Particle("SsFlake", "FX_SNOW.DDS", 1.6f, 11, kParticleBillboard);
    Travel(p, kZ, 45, Linear(0, -1));
    Spin(p, 0.5f);
    Tint(p, 0xF2FCFF, FadeInOut(1, 0.15f, 0.7f));
    s.Add(e, p, 16);
    return {"P_POWERUP_SS", s.file};
}

NamedEffect AddLife()
{
    Sparkle s("Al", 0xFFD0DA, 0.3f, 22);
    s.Rising("Al", "FX_HEART.DDS", 0xFF4E6E, 15, kParticleBillboard);
    return {"P_POWERUP_AL", s.file};
}

NamedEffect FastMove()
{
    Sparkle s("Fm", 0xF4FF9A, 0.3f, 22);
    // A spark running round the item and leaving a trail where it passed.
    EmissionRecord e = Exactly("FmTrailE", 0.6f, 1, 0);
    // The emission's yaw runs through a full Linear(0, 1) curve, carrying the single spark round
    // the item.
    Through(e.curves[EC_YAW], Linear(0, 1));
    ParticleRecord p = Particle("FmTrail", "FX_GLOW.DDS", 0.35f, 13, kGlow);
    // Particles stay where they were born in the world, so they trail behind the turning spark
    // instead of turning with it.
    p.worldSpace = 1;
    Travel(p, kX, 30, Linear(1, 1));
    Size(p, Linear(1, 0.2f));
    Tint(p, 0xC8FF5A, FadeOut());
    s.Add(e, p, 16);
    return {"P_POWERUP_FM", s.file};
}

NamedEffect MoreFish()
{
    Sparkle s("Mf", 0xBFF0FF, 0.3f, 22);
    s.Rising("Mf", "FX_BUBBLE.DDS", 0x9EE5FF, 11, kParticleBillboard);
    return {"P_POWERUP_MF", s.file};
}

NamedEffect SmallDiamond()
{
    Sparkle s("Sd", 0xE0FBFF, 0.3f, 17);
    return {"P_SMALLDIAMOND", s.file};
}

NamedEffect LargeDiamond()
{
    Sparkle s("Ld", 0xFFFFFF, 0.6f, 30);
    // The glints run through the colours of cut glass.
    Tints(s.file.particles[0], {{0, 1}, {0.5f, 0.6f}, {1, 0.95f}}, {{0, 0.7f}, {0.5f, 1}, {1, 0.6f}},
          {{0, 1}, {0.5f, 1}, {1, 0.75f}}, {{0, 1}, {1, 1}});
    // A slow breath of light behind the stone.
    EmissionRecord e = Exactly("LdHaloE", 0.05f, 1, 0);
    ParticleRecord p = Particle("LdHalo", "FX_GLOW.DDS", 1.0f, 70, kGlow);
    Size(p, {{0, 0.6f}, {0.5f, 1}, {1, 0.6f}});
    Tint(p, 0xBFEFFF, FadeInOut(0.45f, 0.4f, 0.6f));
    // The halo needs a pool of only 2. Its emitter is the one Add has just appended, so back()
    // reaches it to set repeatDelay, which Emitter is not given.
    s.Add(e, p, 2);
    s.file.emitters.back().repeatDelay = 0.95f;
    return {"P_LARGEDIAMOND", s.file};
}

} // namespace

std::vector<NamedEffect> SparkleEffects()
{
    // Each bonus is built once per call; the order here is the order in the written list.
    return {Helmet(), SuperHero(), SnowStorm(), AddLife(), FastMove(), MoreFish(), SmallDiamond(), LargeDiamond()};
}
