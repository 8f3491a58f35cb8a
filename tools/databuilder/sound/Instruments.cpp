/*
 * Each exported function renders one note in the shape the mixer's Instrument type expects: pitch
 * in Hz, held seconds and velocity in, a mono buffer out. Melodic voices stack Held layers that
 * are already scaled by velocity. Bells and drums ignore the held time, and most of them also
 * ignore the pitch; they build a fixed sound and scale the whole of it by velocity at the end.
 * Extra layers are summed at offset 0 with a fixed gain, and each noise layer has its own fixed
 * seed.
 */
#include "tools/databuilder/sound/Instruments.h"
#include "tools/databuilder/sound/Voices.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the buffer by value and multiplies every sample, so a velocity of 0 returns silence of the
// same length.
Samples Scaled(Samples sound, float gain)
{
    for (float& s : sound)
        s *= gain;
    return sound;
}

// Adds velocity to the three-argument Held by scaling its result, so every layer built with it
// follows the note's velocity.
Samples Held(const ToneShape& shape, double held, double release, float velocity)
{
    return Scaled(Held(shape, held, release), velocity);
}

} // namespace

Samples Lead(double hz, double held, float velocity)
{
    return Held({.pitch = {hz, hz, 0},
                 .wave = Wave::Pulse,
                 .width = 0.3,
                 .attack = 0.008,
                 .decay = 2.5,
                 .wobbleHz = 5.5,
                 .wobbleDepth = 0.004,
                 .cutoff = {3600, 1500, 0.25}},
                held, 0.07, velocity);
}

Samples Flute(double hz, double held, float velocity)
{
    Samples sound = Held({.pitch = {hz, hz, 0}, .attack = 0.07, .decay = 4.0, .wobbleHz = 5.0, .wobbleDepth = 0.005},
                         held, 0.18, velocity);
    // The triangle layer is already scaled by velocity, so 0.3 sets only its share of the mix.
    AddAt(sound,
          Held({.pitch = {hz, hz, 0}, .wave = Wave::Triangle, .attack = 0.05, .decay = 1.0, .cutoff = {2500, 2500, 0}},
               held, 0.12, velocity),
          0.0, 0.3f);
    // NoiseBurst has no velocity, so it is applied here in the gain. The band sits at twice the
    // pitch: for a 440 Hz note the breath centres on 880 Hz with a q of 4.
    AddAt(sound,
          NoiseBurst(
              {.length = 0.3, .attack = 0.04, .decay = 0.08, .cutoff = {2.0 * hz, 2.0 * hz, 0}, .q = 4.0, .seed = 211}),
          0.0, 0.25f * velocity);
    return sound;
}

// The held time is ignored: the bell always lasts its fixed 0.8 s, however long the note is
// written.
Samples Glass(double hz, double, float velocity)
{
    return Scaled(Bell({.hz = hz, .decay = 0.18, .ratio = 3.5, .index = 1.8, .length = 0.8}), velocity);
}

// Like Glass but with a slower decay and a 1.8 s length, again whatever the held time.
Samples Celesta(double hz, double, float velocity)
{
    return Scaled(Bell({.hz = hz, .decay = 0.45, .ratio = 4.0, .index = 1.0, .length = 1.8}), velocity);
}

namespace {

// Two saw voices detuned by ±0.4%. A 440 Hz note plays at 438.24 and 441.76 Hz, which beat about
// 3.5 times a second. Each is added at half gain so that the pair stays near the level of one
// voice.
Samples Saws(double hz, double held, float velocity, double cutoff, double attack, double release)
{
    Samples sound;
    for (double detune : {0.996, 1.004})
        AddAt(sound,
              Held({.pitch = {hz * detune, hz * detune, 0},
                    .wave = Wave::Saw,
                    .attack = attack,
                    .decay = 8.0,
                    .cutoff = {cutoff, cutoff, 0}},
                   held, release, velocity),
              0.0, 0.5f);
    return sound;
}

} // namespace

// Brighter and quicker than SoftPad: cutoff 1500 Hz instead of 950, attack 0.35 s instead of 0.7,
// release 0.35 s instead of 0.6.
Samples Pad(double hz, double held, float velocity) { return Saws(hz, held, velocity, 1500, 0.35, 0.35); }

Samples SoftPad(double hz, double held, float velocity) { return Saws(hz, held, velocity, 950, 0.7, 0.6); }

Samples Bass(double hz, double held, float velocity)
{
    // The pulse layer's filter closes from 1100 to 300 Hz within 0.15 s, which gives the pluck.
    Samples sound = Held({.pitch = {hz, hz, 0},
                          .wave = Wave::Pulse,
                          .attack = 0.003,
                          .decay = 0.35,
                          .cutoff = {1100, 300, 0.15},
                          .q = 1.3},
                         held, 0.04, velocity);
    // The second layer uses the Tone default wave and decays more slowly, at 0.6 of the level, to
    // carry the body after the pluck.
    AddAt(sound, Held({.pitch = {hz, hz, 0}, .attack = 0.003, .decay = 0.6}, held, 0.04, velocity), 0.0, 0.6f);
    return sound;
}

Samples DeepBass(double hz, double held, float velocity)
{
    Samples sound = Held({.pitch = {hz, hz, 0}, .attack = 0.01, .decay = 1.2}, held, 0.15, velocity);
    AddAt(sound,
          Held({.pitch = {hz, hz, 0}, .wave = Wave::Triangle, .attack = 0.01, .decay = 0.5, .cutoff = {700, 700, 0}},
               held, 0.15, velocity),
          0.0, 0.4f);
    return sound;
}

Samples Kick(double, double, float velocity)
{
    // Pitch drops from 150 to 50 Hz in 0.05 s. Velocity is applied after the click is added, so
    // click and body keep their proportion.
    Samples sound = Tone({.pitch = {150, 50, 0.05}, .attack = 0.001, .decay = 0.16, .length = 0.35});
    AddAt(sound,
          NoiseBurst({.length = 0.01,
                      .attack = 0.0005,
                      .decay = 0.003,
                      .mode = Filter::Mode::LowPass,
                      .cutoff = {3000, 3000, 0},
                      .seed = 223}),
          0.0, 0.5f);
    return Scaled(sound, velocity);
}

Samples Snare(double, double, float velocity)
{
    Samples sound = NoiseBurst(
        {.length = 0.25, .attack = 0.001, .decay = 0.07, .cutoff = {2200, 2200, 0}, .q = 0.6, .seed = 227});
    AddAt(sound,
          Tone({.pitch = {230, 180, 0.02}, .wave = Wave::Triangle, .attack = 0.001, .decay = 0.05, .length = 0.15}),
          0.0, 0.5f);
    return Scaled(sound, velocity);
}

Samples Rim(double, double, float velocity)
{
    return Scaled(Bell({.hz = 1700, .decay = 0.018, .ratio = 1.47, .index = 1.5}), velocity);
}

Samples Hat(double, double, float velocity)
{
    return Scaled(NoiseBurst({.length = 0.06,
                              .attack = 0.0005,
                              .decay = 0.018,
                              .mode = Filter::Mode::HighPass,
                              .cutoff = {7000, 7000, 0},
                              .seed = 229}),
                  velocity);
}

Samples OpenHat(double, double, float velocity)
{
    return Scaled(NoiseBurst({.length = 0.4,
                              .attack = 0.001,
                              .decay = 0.13,
                              .mode = Filter::Mode::HighPass,
                              .cutoff = {6500, 6500, 0},
                              .seed = 233}),
                  velocity);
}

Samples Shaker(double, double, float velocity)
{
    return Scaled(
        NoiseBurst({.length = 0.1, .attack = 0.008, .decay = 0.025, .cutoff = {5500, 5500, 0}, .q = 1.2, .seed = 239}),
        velocity);
}

Samples Crash(double, double, float velocity)
{
    Samples sound = NoiseBurst({.length = 2.5,
                                .attack = 0.002,
                                .decay = 0.7,
                                .mode = Filter::Mode::HighPass,
                                .cutoff = {4000, 4000, 0},
                                .seed = 241});
    AddAt(sound,
          NoiseBurst({.length = 2.0, .attack = 0.002, .decay = 0.9, .cutoff = {8000, 8000, 0}, .q = 2.0, .seed = 251}),
          0.0, 0.5f);
    return Scaled(sound, velocity);
}

Samples Swell(double hz, double held, float velocity)
{
    // The noise's attack lasts the whole held time and its filter opens from 1500 to 7000 Hz over
    // that same span, so the peak lands where the next note starts. For one beat at 96 bpm, held
    // is 0.625 s.
    Samples sound = NoiseBurst(
        {.length = held + 0.1, .attack = held, .decay = 0.03, .cutoff = {1500, 7000, held}, .q = 1.5, .seed = 257});
    // Glides up from an octave below the note to the note itself across the held time: for C5,
    // from about 262 Hz to 523 Hz.
    AddAt(sound, Tone({.pitch = {hz * 0.5, hz, held}, .attack = held, .decay = 0.06, .length = held + 0.3}), 0.0, 0.3f);
    return Scaled(sound, velocity);
}
