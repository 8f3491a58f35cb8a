// Picking things up: fish sound wet, bonuses glitter, and each bonus has a
// gesture of its own that hints at what it does.
#include "tools/databuilder/sound/EffectParts.h"
#include "tools/databuilder/sound/EffectRecipes.h"
#include "tools/databuilder/sound/Reverb.h"

namespace {

Samples Droplet(std::uint32_t seed)
{
    return NoiseBurst({.length = 0.08, .decay = 0.02, .cutoff = {3500, 2000, 0.06}, .q = 1.5, .seed = seed});
}

Samples Fish()
{
    Samples out = Bloop(330, 990, 0.2);
    AddAt(out, Droplet(31), 0.0, 0.3f);
    AddAt(out, IceBell(kFs6, 0.12, 1.0), 0.07, 0.4f);
    return WithReverb(out, 0.3, 0.15, 0.25);
}

// The marlin is the big catch: two bloops, more water, a three-bell chord.
Samples Marlin()
{
    Samples out = Bloop(220, 660, 0.22);
    AddAt(out, Bloop(330, 1100, 0.22), 0.09);
    AddAt(out, Splash(0.6, 37), 0.0, 0.4f);
    for (int note : {kD6, kFs6, kA6})
        AddAt(out, IceBell(note, 0.25, 1.2), 0.16, 0.3f);
    return WithReverb(out, 0.4, 0.2, 0.35);
}

// Any bonus taken after a bump: a quick glittering run up the chord.
Samples AnyBonus()
{
    Samples out = BellRun({kD6, kFs6, kA6, kD7}, 0.04, 0.15);
    AddAt(out, Sparkle(0.35, 5, 41), 0.1, 0.7f);
    return WithReverb(out, 0.4, 0.2, 0.35);
}

Samples SquareNote(int note, double held, double vibrato)
{
    return Held({.pitch = {NoteHz(note), NoteHz(note), 0},
                 .wave = Wave::Pulse,
                 .width = 0.5,
                 .attack = 0.003,
                 .decay = 0.4,
                 .wobbleHz = 7,
                 .wobbleDepth = vibrato,
                 .cutoff = {3200, 2400, held}},
                held, 0.015);
}

// An extra life: the classic climbing arpeggio, its top note held.
Samples ExtraLife()
{
    Samples out;
    const int run[] = {kA5, kD6, kFs6, kA6};
    for (int i = 0; i < 4; ++i) {
        AddAt(out, SquareNote(run[i], 0.055, 0.0), 0.07 * i, 0.4f);
        AddAt(out, IceBell(run[i], 0.15), 0.07 * i, 0.3f);
    }
    AddAt(out, SquareNote(kD7, 0.3, 0.012), 0.28, 0.4f);
    AddAt(out, IceBell(kD7, 0.35), 0.28, 0.35f);
    return WithReverb(out, 0.4, 0.2, 0.35);
}

// Faster moves: a warbling zip upwards with a rush of air.
Samples FastMove()
{
    Samples out = Tone({.pitch = {300, 1800, 0.3},
                        .wave = Wave::Pulse,
                        .width = 0.35,
                        .attack = 0.01,
                        .decay = 0.25,
                        .length = 0.4,
                        .wobbleHz = 30,
                        .wobbleDepth = 0.08,
                        .cutoff = {1200, 5000, 0.3}});
    AddAt(out,
          NoiseBurst({.length = 0.35, .attack = 0.1, .decay = 0.08, .cutoff = {600, 5000, 0.3}, .q = 2.0, .seed = 43}),
          0.0, 0.4f);
    AddAt(out, IceBell(kA6, 0.18), 0.3, 0.45f);
    return WithReverb(out, 0.35, 0.18, 0.3);
}

// The clock stops: a swell drawn in like a breath, then a deep gong under an
// open, icy chord.
Samples TimeStop()
{
    Samples out = NoiseBurst(
        {.length = 0.3, .attack = 0.28, .decay = 0.01, .cutoff = {1200, 4000, 0.28}, .q = 3.0, .seed = 47});
    AddAt(out, Tone({.pitch = {400, 800, 0.28}, .attack = 0.27, .decay = 0.01, .length = 0.3}), 0.0, 0.25f);
    AddAt(out, Bell({.hz = NoteHz(kD4 - 24), .decay = 0.45, .ratio = 1.4, .index = 3.0}), 0.28, 0.8f);
    for (int note : {kD5, kA5, kD6, kE6})
        AddAt(out, IceBell(note, 0.35, 1.2), 0.28, 0.3f);
    return WithReverb(out, 0.5, 0.3, 0.5);
}

Samples HornNote(int note, double held)
{
    return Held({.pitch = {NoteHz(note), NoteHz(note), 0},
                 .wave = Wave::Saw,
                 .attack = 0.03,
                 .decay = 1.5,
                 .wobbleHz = 5,
                 .wobbleDepth = 0.008,
                 .cutoff = {500, 2200, 0.07},
                 .q = 1.1},
                held, 0.08);
}

// The viking helmet: a short horn call in fourths.
Samples Helmet()
{
    Samples out;
    AddAt(out, HornNote(kA4, 0.12), 0.0, 0.5f);
    AddAt(out, HornNote(kE4, 0.12), 0.0, 0.35f);
    AddAt(out, HornNote(kD5, 0.5), 0.17, 0.5f);
    AddAt(out, HornNote(kA4, 0.5), 0.17, 0.35f);
    return WithReverb(out, 0.5, 0.3, 0.5);
}

// The snow storm freezes the enemies: a whistling gust full of ice crystals.
Samples SnowStorm()
{
    Samples out = NoiseBurst(
        {.length = 1.3, .attack = 0.2, .decay = 0.45, .cutoff = {700, 3200, 0.6}, .q = 3.0, .seed = 53});
    AddAt(out,
          NoiseBurst({.length = 1.1, .attack = 0.25, .decay = 0.35, .cutoff = {1200, 4500, 0.7}, .q = 5.0, .seed = 59}),
          0.05, 0.5f);
    AddAt(out, Sparkle(0.9, 14, 61), 0.05, 2.5f);
    return WithReverb(out, 0.6, 0.4, 0.6);
}

// Room for two fish: two bloops and two bells.
Samples MoreFish()
{
    Samples out = Bloop(330, 990, 0.18);
    AddAt(out, Bloop(440, 1320, 0.18), 0.1);
    AddAt(out, IceBell(kE6, 0.15), 0.18, 0.45f);
    AddAt(out, IceBell(kA6, 0.18), 0.26, 0.45f);
    return WithReverb(out, 0.35, 0.18, 0.3);
}

// A small diamond: one crystal ping.
Samples SmallDiamond()
{
    Samples out = Bell({.hz = NoteHz(kB6), .decay = 0.22, .ratio = 3.5, .index = 2.2});
    AddAt(out, Bell({.hz = NoteHz(kB6 + 12), .decay = 0.1, .ratio = 3.5, .index = 1.0}), 0.0, 0.3f);
    AddAt(out, Sparkle(0.25, 3, 67), 0.05, 0.6f);
    return WithReverb(out, 0.4, 0.2, 0.35);
}

// A large diamond: three crystal pings rising, and more glitter.
Samples LargeDiamond()
{
    Samples out = BellRun({kE6, kB6, kE7}, 0.05, 0.35);
    AddAt(out, Sparkle(0.6, 8, 71), 0.1, 0.8f);
    AddAt(out,
          NoiseBurst({.length = 0.7,
                      .attack = 0.05,
                      .decay = 0.2,
                      .mode = Filter::Mode::HighPass,
                      .cutoff = {6000, 6000, 0},
                      .seed = 73}),
          0.0, 0.1f);
    return WithReverb(out, 0.5, 0.25, 0.5);
}

} // namespace

std::vector<EffectRecipe> PickupEffects()
{
    return {
        {"WAVE_TakeFish", 1.0f, -12.0, Fish},
        {"WAVE_TakeMarlin", 1.0f, -12.0, Marlin},
        {"WAVE_TakeBonus", 1.0f, -12.0, AnyBonus},
        {"WAVE_TakeBonus_AL", 1.0f, -12.0, ExtraLife},
        {"WAVE_TakeBonus_FM", 1.0f, -12.0, FastMove},
        {"WAVE_TakeBonus_SH", 1.0f, -12.0, TimeStop},
        {"WAVE_TakeBonus_VH", 1.0f, -12.0, Helmet},
        {"WAVE_TakeBonus_SS", 1.0f, -12.0, SnowStorm},
        {"WAVE_TakeBonus_MF", 1.0f, -12.0, MoreFish},
        {"WAVE_TakeBonus_SD", 1.0f, -12.0, SmallDiamond},
        {"WAVE_TakeBonus_LD", 1.0f, -12.0, LargeDiamond},
    };
}
