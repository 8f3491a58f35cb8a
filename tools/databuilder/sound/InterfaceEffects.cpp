// Menu clicks are short, soft and dry so that quick key repeats stay clean;
// the time warning ticks like a clock, with a small beep on every second.
#include "tools/databuilder/sound/EffectParts.h"
#include "tools/databuilder/sound/EffectRecipes.h"

namespace {

Samples Blip(int note, double decay) { return Bell({.hz = NoteHz(note), .decay = decay, .ratio = 2.0, .index = 1.0}); }

Samples Click(double hz, double decay)
{
    return NoiseBurst({.length = 0.02,
                       .attack = 0.0005,
                       .decay = decay,
                       .mode = Filter::Mode::BandPass,
                       .cutoff = {hz, hz, 0},
                       .q = 2.0});
}

// Moving the highlight: one light blip.
Samples MoveSelection()
{
    Samples out = Blip(kA6, 0.016);
    AddAt(out, Click(4000, 0.0015), 0.0, 0.5f);
    return out;
}

// Choosing or leaving: two blips up a fifth.
Samples Confirm()
{
    Samples out = Blip(kD6, 0.016);
    AddAt(out, Blip(kA6, 0.018), 0.045);
    AddAt(out, Tone({.pitch = {440, 440, 0}, .attack = 0.001, .decay = 0.012, .length = 0.06}), 0.0, 0.5f);
    return out;
}

// Turning a letter: a crisp ice tick.
Samples LetterTick()
{
    Samples out = Bell({.hz = NoteHz(kE7), .decay = 0.009, .ratio = 1.5, .index = 1.5});
    AddAt(out, Blip(kB6, 0.012), 0.0, 0.5f);
    AddAt(out, Click(6000, 0.001), 0.0, 0.4f);
    return out;
}

Samples WoodTick(double hz)
{
    Samples out = Tone({.pitch = {hz * 1.1, hz, 0.01}, .attack = 0.0008, .decay = 0.022, .length = 0.15});
    AddAt(out, Click(hz * 1.8, 0.006), 0.0, 0.8f);
    return out;
}

// Tick, tock, and a double beep at the top of each second; exactly one
// period long and silent at both ends (the tick comes a few milliseconds
// in), so that it repeats without a seam.
Samples TimeWarning()
{
    constexpr double kLeadIn = 0.004;
    Samples out(kTimeWarningPeriod, 0.0f);
    Samples pattern;
    AddAt(pattern, WoodTick(1500), kLeadIn);
    AddAt(pattern, WoodTick(1100), kLeadIn + 0.5);
    const Samples beep = Tone({.pitch = {NoteHz(kA6), NoteHz(kA6), 0}, .attack = 0.004, .decay = 0.03, .length = 0.09});
    AddAt(pattern, beep, kLeadIn, 0.45f);
    AddAt(pattern, beep, kLeadIn + 0.12, 0.45f);
    for (std::size_t i = 0; i < out.size() && i < pattern.size(); ++i)
        out[i] = pattern[i];
    return out;
}

} // namespace

std::vector<EffectRecipe> InterfaceEffects()
{
    return {
        {"WAVE_Interface1", 0.9f, -14.0, MoveSelection},
        {"WAVE_Interface2", 0.9f, -14.0, Confirm},
        {"WAVE_Interface3", 0.9f, -14.0, LetterTick},
        {"WAVE_TimeOver", 0.9f, -13.0, TimeWarning, true},
    };
}
