#pragma once
// The game's sound effects: for each sound definition its name, the volume
// the definition gives it and the recipe that synthesises it (mono, dry
// level still to be set).
#include "tools/databuilder/sound/Dsp.h"

#include <string>
#include <string_view>
#include <vector>

struct EffectRecipe {
    const char* name; // the definition name the game plays, "WAVE_…"
    // The definition's scale, 0 … 1. The game turns it into steps of 0.1 dB:
    // at its default effect volume 1.0 plays at −4 dB and 0.9 at −6 dB, so
    // the loudness below sets the mix and the scale only trims it.
    float volume;
    double loudnessDb; // RMS of its loudest 100 ms once built
    Samples (*make)();
    bool repeats = false; // played in a loop: its length is its period, kept whole
};

std::vector<EffectRecipe> InterfaceEffects(); // menu clicks and the time warning
std::vector<EffectRecipe> HeroEffects();      // jumps, deaths, explosion, level end
std::vector<EffectRecipe> PickupEffects();    // fish and bonuses

// All of them, in a fixed order.
const std::vector<EffectRecipe>& EffectRecipes();

// A sound's entry in the sound archive: its name without "WAVE_", in upper
// case, as an Ogg Vorbis file ("WAVE_TakeFish" is "TAKEFISH.OGG").
std::string SoundEntryName(std::string_view name);

// The frames of a looping sound's repeat (the time warning repeats every
// second).
constexpr std::size_t kTimeWarningPeriod = kSampleRate;
