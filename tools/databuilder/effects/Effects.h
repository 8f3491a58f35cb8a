#pragma once
// The particle effects of the game, each a whole particle-definition file,
// and the particle textures they are drawn with.
#include "render/particles/EffectRecords.h"
#include "tools/databuilder/art/Art.h"

#include <string>
#include <vector>

struct NamedEffect {
    std::string name; // the object definition that makes it
    EffectFile file;
};

std::vector<NamedEffect> BlastEffects();   // P_WYBUCH, P_PLUSK
std::vector<NamedEffect> SparkleEffects(); // P_POWERUP_*, P_SMALLDIAMOND, P_LARGEDIAMOND
std::vector<NamedEffect> WeatherEffects(); // smoke, snow, blizzard, lightning, mist of the scenery
std::vector<NamedEffect> AllEffects();

// Where the definition points the game for an effect's file.
std::string EffectFileName(const std::string& effect);

Pictures
ParticlePictures(); // FX_GLOW, FX_STAR, FX_SMOKE, FX_RING, FX_DROP, FX_SNOW, FX_SHARD, FX_HEART, FX_BUBBLE, FX_BOLT

// Writes every effect into the data folder's "Particles" folder, where the
// definitions point; false with a reason when one cannot be written.
bool WriteEffectFiles(const std::string& folder, std::string& error);
