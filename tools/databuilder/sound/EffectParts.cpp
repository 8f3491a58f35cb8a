/*
 * Builds sounds shared by several effects out of the Voices primitives. Each is mixed into an
 * output with AddAt, given a start time in seconds and a gain. The random parts use Noise seeded
 * by the caller, so one seed always rebuilds the same sound.
 */
#include "tools/databuilder/sound/EffectParts.h"

#include <array>

Samples IceBell(int note, double decay, double index)
{
    return Bell({.hz = NoteHz(note), .decay = decay, .index = index});
}

Samples BellRun(std::initializer_list<int> notes, double spacing, double decay)
{
    Samples out;
    double at = 0.0;
    for (int note : notes) {
        AddAt(out, IceBell(note, decay), at, 0.7f);
        at += spacing;
    }
    return out;
}

Samples Sparkle(double span, int count, std::uint32_t seed)
{
    static constexpr std::array<int, 7> high{kA6, kB6, kD7, kE7, kFs7, kA7, kA7 + 2};
    Noise noise(seed);
    Samples out;
    for (int i = 0; i < count; ++i) {
        const double at = noise.Uniform(0.0, span);
        // Truncating a value below 6.999 picks one of the seven entries.
        const int note = high[static_cast<std::size_t>(noise.Uniform(0.0, 6.999))];
        AddAt(out, Bell({.hz = NoteHz(note), .decay = noise.Uniform(0.04, 0.09), .ratio = 3.5, .index = 1.0}), at,
              static_cast<float>(noise.Uniform(0.15, 0.35)));
    }
    return out;
}

Samples Splash(double size, std::uint32_t seed)
{
    Samples out = NoiseBurst({.length = 0.35 * size + 0.1,
                              .attack = 0.004,
                              .decay = 0.1 * size,
                              .mode = Filter::Mode::BandPass,
                              .cutoff = {3200, 700, 0.3 * size},
                              .q = 0.8,
                              .seed = seed});
    // Seeding with seed + 101 gives the bubbles their own sequence of numbers.
    Noise noise(seed + 101);
    // Size 1 gives 7 bubbles and size 2 gives 10. Each starts between 0.05 s and 0.3·size + 0.1 s.
    for (int i = 0; i < 4 + static_cast<int>(3 * size); ++i)
        AddAt(out, Bubble(noise.Uniform(450, 1100), noise.Uniform(0.03, 0.06)), noise.Uniform(0.05, 0.3 * size + 0.1),
              static_cast<float>(noise.Uniform(0.2, 0.4)));
    return out;
}

Samples Bloop(double fromHz, double toHz, double length)
{
    // The pitch pair runs from fromHz to toHz over 60% of the length.
    return Tone({.pitch = {fromHz, toHz, length * 0.6}, .attack = 0.003, .decay = length / 3.0, .length = length});
}
