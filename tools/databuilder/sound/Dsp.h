#pragma once
// Building blocks of the synthesised sounds: float samples at the game's
// 22050 Hz, a repeatable noise source, band-limited oscillators, a filter
// whose cutoff may move every sample, and envelope shapes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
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
inline float SineWave(double phase)
{
    // Folded into a quarter cycle either side of 0, where a short series is
    // exact to a few millionths: much cheaper than std::sin, and the sine is
    // most of the work of the whole music.
    double x = phase - std::floor(phase);
    if (x > 0.75)
        x -= 1.0;
    else if (x > 0.25)
        x = 0.5 - x;
    const double z = 2.0 * std::numbers::pi * x, z2 = z * z;
    return static_cast<float>(z * (1.0 - z2 / 6.0 * (1.0 - z2 / 20.0 * (1.0 - z2 / 42.0 * (1.0 - z2 / 72.0)))));
}
float TriangleWave(double phase);
float SawWave(double phase, double step);
float PulseWave(double phase, double step, double width);

// A resonant state-variable filter, stable while its cutoff moves.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };
    explicit Filter(Mode mode, double q = 0.707);
    float Process(float in, double cutoffHz)
    {
        if (cutoffHz != tunedTo_)
            Tune(cutoffHz);
        const double v3 = in - state2_;
        const double band = a1_ * state1_ + a2_ * v3;
        const double low = state2_ + a2_ * state1_ + a3_ * v3;
        state1_ = 2.0 * band - state1_;
        state2_ = 2.0 * low - state2_;
        switch (mode_) {
        case Mode::LowPass: return static_cast<float>(low);
        case Mode::BandPass: return static_cast<float>(band);
        case Mode::HighPass: return static_cast<float>(in - damping_ * band - low);
        }
        return 0.0f;
    }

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
    double At(double t) const { return time <= 0.0 || t >= time ? to : Between(t); }

private:
    double Between(double t) const;
};

// Rises linearly over `attack`, then falls with time constant `decay`;
// one value per sample.
class Strike {
public:
    Strike(double attack, double decay);
    float Next()
    {
        if (frame_ < attackFrames_)
            return static_cast<float>(frame_++) / static_cast<float>(attackFrames_);
        const double value = level_;
        level_ *= fall_;
        return static_cast<float>(value);
    }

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
