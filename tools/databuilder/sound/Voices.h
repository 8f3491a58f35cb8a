#pragma once
// The gestures every sound of the game is made of: pitched tones with
// glides, wobble and a moving filter; glassy FM bells; filtered noise
// bursts; water bubbles. Each renders one mono event from time 0.
#include "tools/databuilder/sound/Dsp.h"

enum class Wave { Sine, Triangle, Saw, Pulse };

struct ToneShape {
    Glide pitch; // Hz
    Wave wave = Wave::Sine;
    double width = 0.5;    // of a pulse wave
    double attack = 0.004; // envelope (Strike)
    double decay = 0.2;
    double length = 0.5;    // seconds rendered; the last 10 ms fade out
    double wobbleHz = 0;    // vibrato rate
    double wobbleDepth = 0; // vibrato depth as a fraction of the pitch
    double wobbleDecay = 0; // time constant of the vibrato's fading, 0 = steady
    Glide cutoff{};         // low-pass cutoff in Hz; none while `from` is 0
    double q = 0.707;
};
Samples Tone(const ToneShape& shape);

// A tone held for `held` seconds, then let go with time constant `release`;
// it rings on until 40 dB down (the shape's own length is not used).
Samples Held(ToneShape shape, double held, double release);

// Frequency modulation with an inharmonic ratio gives the cold, glassy ring;
// the brightness (modulation index) dies away faster than the note.
struct BellShape {
    double hz = 880;
    double decay = 0.4;
    double ratio = 3.5;
    double index = 1.6;
    double length = 0; // 0: long enough for the ring to fall by 60 dB
};
Samples Bell(const BellShape& shape);

struct NoiseShape {
    double length = 0.2;
    double attack = 0.002;
    double decay = 0.08;
    Filter::Mode mode = Filter::Mode::BandPass;
    Glide cutoff{1000, 1000, 0};
    double q = 1.0;
    std::uint32_t seed = 1;
};
Samples NoiseBurst(const NoiseShape& shape);

// A water drop: a short sine whose pitch rises as the bubble closes.
Samples Bubble(double hz, double length);

// Adds `sound` × `gain` into `into` from `start` seconds, growing it.
void AddAt(Samples& into, const Samples& sound, double start, float gain = 1.0f);
