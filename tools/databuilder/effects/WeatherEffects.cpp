// The effects the scenery carries: smoke from the igloos, falling snow, the
// storm's driven snow and lightning, and mist drifting over the sea. They run for as long
// as the board is played.
#include "tools/databuilder/effects/EffectBuilder.h"
#include "tools/databuilder/effects/Effects.h"

namespace {

constexpr int kX = PC_OFFSET_X, kY = PC_OFFSET_Y;

EffectFile Source(const EmissionRecord& e, const ParticleRecord& p, std::int32_t pool)
{
    return {{e}, {p}, {Emitter(p.name, e, p, kLooping, pool)}};
}

NamedEffect Smoke()
{
    EmissionRecord e = Births("SmokeE", 1.0f, 0.3f, 0.3f);
    ParticleRecord p = Particle("Smoke", "FX_SMOKE.DDS", 4.5f, 70, kParticleBillboard);
    Travel(p, kY, 170, Linear(0, 1));
    Travel(p, kX, 60, {{0, 0}, {0.5f, 0.3f}, {1, 1}}); // bent over by the wind
    Size(p, {{0, 0.25f}, {1, 1}});
    Tints(p, Linear(0.78f, 0.86f), Linear(0.8f, 0.88f), Linear(0.82f, 0.9f), FadeInOut(0.6f, 0.1f, 0.4f));
    return {"P_SMOKE", Source(e, p, 64)};
}

NamedEffect Snowfall()
{
    EmissionRecord e = Births("SnowE", 1.0f, 2.2f, 0.3f);
    Rectangle(e, 1500, 1100);
    ParticleRecord p = Particle("Snow", "FX_SNOW.DDS", 5.0f, 9, kParticleBillboard);
    Travel(p, kY, 460, Linear(0, -1));
    Travel(p, kX, 40, {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}});
    Tint(p, 0xFFFFFF, FadeInOut(0.9f, 0.1f, 0.85f));
    return {"P_SNOWFALL", Source(e, p, 400)};
}

NamedEffect Blizzard()
{
    // Thick and large enough to read as driven snow from the high camera.
    EmissionRecord snowE = Births("BlizE", 1.0f, 8.0f, 0.4f);
    Rectangle(snowE, 1700, 1100);
    ParticleRecord snow = Particle("Bliz", "FX_SNOW.DDS", 2.2f, 17, kParticleBillboard);
    Travel(snow, kY, 420, Linear(0, -1));
    Travel(snow, kX, 380, Linear(0, -1));
    Tint(snow, 0xF0F6FF, FadeInOut(0.85f, 0.1f, 0.8f));

    EmissionRecord gustE = Births("GustE", 1.0f, 0.08f, 0.3f);
    Rectangle(gustE, 1700, 1100);
    ParticleRecord gust = Particle("Gust", "FX_SMOKE.DDS", 3.0f, 260, kParticleBillboard);
    Travel(gust, kX, 700, Linear(0, -1));
    Tint(gust, 0xDCE4EA, FadeInOut(0.22f, 0.3f, 0.6f));

    NamedEffect blizzard{"P_BLIZZARD", Source(snowE, snow, 900)};
    blizzard.file.emissions.push_back(gustE);
    blizzard.file.particles.push_back(gust);
    blizzard.file.emitters.push_back(Emitter("gusts", gustE, gust, kLooping, 16));
    return blizzard;
}

// Bolts far off under the storm clouds, a few seconds apart, each with a
// flash that lights the cloud bank round it. The fog is off for effects, so
// they show through the murk.
NamedEffect Lightning()
{
    constexpr std::uint8_t kLight = kParticleBillboard | kParticleAdditive;
    EmissionRecord boltE = Births("BoltE", 1.0f, 0.012f, 0.3f);
    Rectangle(boltE, 2600, 300);
    ParticleRecord bolt = Particle("Bolt", "FX_BOLT.DDS", 0.3f, 520, kLight);
    Tint(bolt, 0xE8F0FF, {{0, 1}, {0.3f, 0.25f}, {0.45f, 1}, {1, 0}}); // a flicker, then gone

    EmissionRecord flashE = Births("FlashE", 1.0f, 0.02f, 0.3f);
    Rectangle(flashE, 2600, 300);
    ParticleRecord flash = Particle("Flash", "FX_GLOW.DDS", 0.45f, 1100, kLight);
    Tint(flash, 0xB8C8E0, {{0, 0.7f}, {0.2f, 0.2f}, {0.35f, 0.6f}, {1, 0}});

    NamedEffect lightning{"P_LIGHTNING", Source(boltE, bolt, 4)};
    lightning.file.emissions.push_back(flashE);
    lightning.file.particles.push_back(flash);
    lightning.file.emitters.push_back(Emitter("flashes", flashE, flash, kLooping, 4));
    return lightning;
}

NamedEffect Mist()
{
    EmissionRecord e = Births("MistE", 1.0f, 0.1f, 0.3f);
    Rectangle(e, 2400, 600);
    ParticleRecord p = Particle("Mist", "FX_SMOKE.DDS", 9.0f, 420, kParticleBillboard);
    Travel(p, kX, 300, Linear(0, 1));
    Size(p, Linear(0.7f, 1));
    Tint(p, 0xE4EEF4, FadeInOut(0.25f, 0.3f, 0.6f));
    return {"P_MIST", Source(e, p, 24)};
}

} // namespace

std::vector<NamedEffect> WeatherEffects() { return {Smoke(), Snowfall(), Blizzard(), Lightning(), Mist()}; }
