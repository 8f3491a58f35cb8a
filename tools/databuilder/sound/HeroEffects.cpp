// The hero's moves and fates, the mine and the end of a board: springy,
// wet and cartoonish rather than harsh, in the key of the play music.
#include "tools/databuilder/sound/EffectParts.h"
#include "tools/databuilder/sound/EffectRecipes.h"
#include "tools/databuilder/sound/Reverb.h"

namespace {

// A hop onto the next floe: a spring rising in pitch, a breath of air.
Samples Jump()
{
    Samples out = Tone({.pitch = {260, 720, 0.12},
                        .wave = Wave::Triangle,
                        .attack = 0.004,
                        .decay = 0.1,
                        .length = 0.34,
                        .wobbleHz = 24,
                        .wobbleDepth = 0.05,
                        .wobbleDecay = 0.12,
                        .cutoff = {2600, 2600, 0}});
    AddAt(out, Tone({.pitch = {520, 1440, 0.12}, .attack = 0.004, .decay = 0.06, .length = 0.2}), 0.0, 0.2f);
    AddAt(out,
          NoiseBurst({.length = 0.18, .attack = 0.02, .decay = 0.05, .cutoff = {900, 2800, 0.14}, .q = 1.2, .seed = 3}),
          0.0, 0.35f);
    return WithReverb(out, 0.3, 0.15, 0.2);
}

// Bounced back by a heavy enemy: a bump and a spring sagging down.
Samples Bumped()
{
    Samples out = Tone({.pitch = {150, 55, 0.08}, .attack = 0.001, .decay = 0.07, .length = 0.25});
    AddAt(out, Bell({.hz = 330, .decay = 0.06, .ratio = 1.41, .index = 2.5}), 0.0, 0.5f);
    AddAt(out,
          Tone({.pitch = {620, 200, 0.35},
                .wave = Wave::Pulse,
                .width = 0.3,
                .attack = 0.003,
                .decay = 0.16,
                .length = 0.55,
                .wobbleHz = 16,
                .wobbleDepth = 0.07,
                .cutoff = {2200, 700, 0.35},
                .q = 2.0}),
          0.02, 0.5f);
    return WithReverb(out, 0.3, 0.15, 0.25);
}

// The hero appears on the board: bells running up the scale into a chord.
Samples Enter()
{
    Samples out = BellRun({kD5, kE5, kFs5, kA5, kB5, kD6, kE6, kFs6, kA6, kB6, kD7}, 0.05, 0.18);
    for (int note : {kD6, kFs6, kA6})
        AddAt(out, IceBell(note, 0.35, 1.2), 0.55, 0.35f);
    AddAt(out,
          NoiseBurst({.length = 0.9,
                      .attack = 0.35,
                      .decay = 0.2,
                      .mode = Filter::Mode::HighPass,
                      .cutoff = {5000, 5000, 0},
                      .seed = 5}),
          0.0, 0.12f);
    return WithReverb(out, 0.55, 0.3, 0.6);
}

Samples SadNote(int note, double held, double release, double vibrato)
{
    return Held({.pitch = {NoteHz(note), NoteHz(note), 0},
                 .wave = Wave::Saw,
                 .attack = 0.02,
                 .decay = 2.0,
                 .wobbleHz = 5.5,
                 .wobbleDepth = vibrato,
                 .cutoff = {1900, 420, held + release},
                 .q = 1.4},
                held, release);
}

// Time ran out: "wah, wah, wah, waaah".
Samples OutOfTime()
{
    Samples out;
    const int fall[] = {kA4, kA4 - 1, kA4 - 2};
    for (int i = 0; i < 3; ++i)
        AddAt(out, SadNote(fall[i], 0.26, 0.03, 0.0), 0.32 * i);
    AddAt(out, SadNote(kFs4, 0.6, 0.25, 0.014), 0.96);
    return WithReverb(out, 0.45, 0.2, 0.5);
}

// An enemy (or the hero) is done for: a wobbling fall and a splash.
Samples Defeated()
{
    Samples out = Tone({.pitch = {880, 140, 0.42},
                        .wave = Wave::Pulse,
                        .attack = 0.003,
                        .decay = 0.25,
                        .length = 0.5,
                        .wobbleHz = 11,
                        .wobbleDepth = 0.06,
                        .cutoff = {3000, 500, 0.42},
                        .q = 1.5});
    AddAt(out, NoiseBurst({.length = 0.15, .decay = 0.04, .cutoff = {2500, 1200, 0.1}, .q = 0.8, .seed = 11}), 0.0,
          0.5f);
    AddAt(out, Splash(1.0, 13), 0.36, 0.9f);
    return WithReverb(out, 0.35, 0.18, 0.3);
}

// A mine goes off: a deep thump, a rushing roar that darkens, crackle and
// water raining back down.
Samples Explosion()
{
    Samples out = Tone({.pitch = {95, 32, 0.5}, .attack = 0.002, .decay = 0.45, .length = 1.6});
    AddAt(out,
          NoiseBurst({.length = 1.8,
                      .attack = 0.002,
                      .decay = 0.4,
                      .mode = Filter::Mode::LowPass,
                      .cutoff = {3500, 150, 0.9},
                      .q = 0.9,
                      .seed = 7}),
          0.0, 1.6f);
    Noise scatter(17);
    for (int i = 0; i < 26; ++i) {
        const Samples crack = NoiseBurst({.length = 0.012,
                                          .attack = 0.0005,
                                          .decay = 0.003,
                                          .mode = Filter::Mode::HighPass,
                                          .cutoff = {2000, 2000, 0},
                                          .seed = 100u + static_cast<std::uint32_t>(i)});
        AddAt(out, crack, scatter.Uniform(0.01, 0.6), static_cast<float>(scatter.Uniform(0.2, 0.6)));
    }
    AddAt(out, Splash(2.5, 19), 0.12, 0.4f);
    return WithReverb(out, 0.6, 0.3, 0.6);
}

// The quota is home: a bright fanfare up the D major chord and a ringing
// chord with sparkles.
Samples LevelComplete()
{
    Samples out;
    const int run[] = {kD5, kFs5, kA5, kD6};
    for (int i = 0; i < 4; ++i) {
        AddAt(out,
              Held({.pitch = {NoteHz(run[i]), NoteHz(run[i]), 0},
                    .wave = Wave::Pulse,
                    .width = 0.25,
                    .attack = 0.004,
                    .decay = 0.3,
                    .cutoff = {3000, 3000, 0}},
                   0.08, 0.02),
              0.1 * i, 0.45f);
        AddAt(out, IceBell(run[i] + 12, 0.2), 0.1 * i, 0.3f);
    }
    for (int note : {kD6, kFs6, kA6}) {
        AddAt(out,
              Held({.pitch = {NoteHz(note), NoteHz(note), 0},
                    .wave = Wave::Pulse,
                    .width = 0.25,
                    .attack = 0.01,
                    .decay = 1.0,
                    .wobbleHz = 6,
                    .wobbleDepth = 0.008,
                    .cutoff = {2600, 1200, 1.2}},
                   0.7, 0.2),
              0.45, 0.3f);
        AddAt(out, IceBell(note, 0.4, 1.2), 0.45, 0.35f);
    }
    AddAt(out,
          Tone({.pitch = {NoteHz(kD4 - 12), NoteHz(kD4 - 12), 0}, .wave = Wave::Triangle, .decay = 0.4, .length = 2.0}),
          0.45, 0.6f);
    AddAt(out, Sparkle(0.9, 10, 23), 0.5, 0.8f);
    return WithReverb(out, 0.5, 0.25, 0.6);
}

// Fish handed to the wife: a soft plop and a happy two-bell chime.
Samples Delivered()
{
    Samples out = Tone({.pitch = {200, 110, 0.05}, .attack = 0.002, .decay = 0.04, .length = 0.15});
    AddAt(out, IceBell(kA5, 0.25), 0.05, 0.7f);
    AddAt(out, IceBell(kD6, 0.3), 0.13, 0.7f);
    AddAt(out, Sparkle(0.3, 4, 29), 0.15, 0.6f);
    return WithReverb(out, 0.4, 0.2, 0.4);
}

} // namespace

std::vector<EffectRecipe> HeroEffects()
{
    return {
        {"WAVE_HeroeJump", 0.9f, -14.0, Jump}, // heard on every hop: kept light
        {"WAVE_HeroeBJump", 1.0f, -12.0, Bumped},    {"WAVE_HeroeEnter", 1.0f, -12.0, Enter},
        {"WAVE_HeroeDeath", 1.0f, -12.0, OutOfTime}, {"WAVE_DeadEnemy", 1.0f, -12.0, Defeated},
        {"WAVE_Explosion", 1.0f, -11.0, Explosion},  {"WAVE_LevelComplete", 1.0f, -12.0, LevelComplete},
        {"WAVE_PutFish", 1.0f, -12.0, Delivered},
    };
}
