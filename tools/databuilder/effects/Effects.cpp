/*
 * Gathers the blast, sparkle and weather effect lists into one list, in that order, and writes
 * each effect as a .PAR file in a "Particles" folder inside the given data folder.
 * WriteEffectFiles creates that folder first. It stops at the first effect that cannot be written,
 * putting the effect's name before the writer's reason in `error`.
 */
#include "tools/databuilder/effects/Effects.h"

#include "tools/particlewriters/EffectFileWriter.h"

#include <filesystem>

std::vector<NamedEffect> AllEffects()
{
    std::vector<NamedEffect> all = BlastEffects();
    for (std::vector<NamedEffect> family : {SparkleEffects(), WeatherEffects()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// The game finds "PARTICLES" whatever its case; the uninstaller knows the
// folder as "Particles".
std::string EffectFileName(const std::string& effect) { return "PARTICLES\\" + effect + ".PAR"; }

bool WriteEffectFiles(const std::string& folder, std::string& error)
{
    // The folder is spelt "Particles" here and "PARTICLES" in EffectFileName; the comment above
    // that function explains why both spellings work.
    const std::filesystem::path particles = std::filesystem::path(folder) / "Particles";
    std::error_code ec;
    std::filesystem::create_directories(particles, ec);
    if (ec) {
        error = "cannot make " + particles.string() + ": " + ec.message();
        return false;
    }
    for (const NamedEffect& effect : AllEffects()) {
        if (!WriteEffectFile((particles / (effect.name + ".PAR")).string(), effect.file, error)) {
            error = effect.name + ": " + error;
            return false;
        }
    }
    return true;
}
