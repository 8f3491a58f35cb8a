#pragma once
// Building blocks of the synthesised sounds: float samples at the game's
// 22050 Hz, a repeatable noise source, band-limited oscillators, a filter
// whose cutoff may move every sample, and envelope shapes.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 22050;
constexpr double kSampleTime = 1.0 / kSampleRate;

// Mono samples, or stereo frames interleaved left, right; full scale is ±1.
using Samples = std::vector<float>;

std::size_t FramesOf(double seconds);

// White noise from a fixed seed, so every build makes the same numbers.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state_(seed) {}
    float Next(); // -1 … 1
    double Uniform(double low, double high);

private:
    std::uint32_t state_;
};

// Waveforms of a phase in cycles (0 ≤ phase < 1). Saw and pulse smooth their
// jumps over `step`, the phase advance of one sample, so high notes do not
// fold back into the audible range.
float SineWave(double phase);
float TriangleWave(double phase);
float SawWave(double phase, double step);
float PulseWave(double phase, double step, double width);

// A resonant state-variable filter, stable while its cutoff moves.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };
    explicit Filter(Mode mode, double q = 0.707);
    float Process(float in, double cutoffHz);

private:
    void Tune(double cutoffHz);

    Mode mode_;
    double damping_;
    double state1_ = 0, state2_ = 0;
    double tunedTo_ = -1, a1_ = 0, a2_ = 0, a3_ = 0;
};

// A value gliding exponentially from `from` to `to` over `time` seconds and
// staying there; `from` and `to` must be positive.
struct Glide {
    double from = 0, to = 0, time = 0;
    double At(double t) const;
};

// Rises linearly over `attack`, then falls with time constant `decay`;
// one value per sample.
class Strike {
public:
    Strike(double attack, double decay);
    float Next();

private:
    std::size_t frame_ = 0, attackFrames_;
    double level_ = 1.0, fall_;
};

// Multiplies the sound by 1 up to `held` seconds and then by a fall with
// time constant `release`.
void Release(Samples& sound, double held, double release);

double NoteHz(double midiNote);
float DbGain(double db);
double GainDb(double gain);
