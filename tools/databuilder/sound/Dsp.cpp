/*
 * Implements the sound primitives declared in Dsp.h. These are a linear congruential noise source,
 * oscillators that smooth their jumps with a polynomial correction, the filter's coefficient
 * tuning, glide and envelope curves, and conversions between MIDI notes, hertz and decibels.
 */
#include "tools/databuilder/sound/Dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::size_t FramesOf(double seconds)
{
    // Negative durations count as zero. 0.5 s rounds to 11025 frames.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

float Noise::Next()
{
    state_ = state_ * 1664525u + 1013904223u;
    // The state, read as a signed 32-bit value over 2^31, lies in [-1, 1).
    return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0f;
}

// Next is first mapped to [0, 1), so the result lies in [low, high).
double Noise::Uniform(double low, double high) { return low + (high - low) * (Next() * 0.5 + 0.5); }

float TriangleWave(double phase)
{
    const double x = phase - std::floor(phase);
    return static_cast<float>(x < 0.5 ? 4.0 * x - 1.0 : 3.0 - 4.0 * x);
}

namespace {

// The correction that rounds off a jump of 2 at phase 0 over one step.
double Blep(double phase, double step)
{
    if (phase < step) {
        const double t = phase / step;
        // Just after the jump the correction runs from -1 to 0, and just before it from 0 to 1.
        // Subtracting it pulls the saw's ±1 edges towards 0.
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

} // namespace

float SawWave(double phase, double step)
{
    const double x = Wrap(phase);
    return static_cast<float>(2.0 * x - 1.0 - Blep(x, step));
}

float PulseWave(double phase, double step, double width)
{
    const double x = Wrap(phase);
    double value = x < width ? 1.0 : -1.0;
    value += Blep(x, step);
    // The falling edge at `width` is the reverse jump, so its correction uses the phase shifted to
    // put that edge at 0.
    value -= Blep(Wrap(x + 1.0 - width), step);
    return static_cast<float>(value);
}

Filter::Filter(Mode mode, double q) : mode_(mode), damping_(1.0 / q) {}

void Filter::Tune(double cutoffHz)
{
    tunedTo_ = cutoffHz;
    // Clamping the cutoff to 10 Hz..0.45 of the rate keeps tan away from its pole at half the
    // rate.
    const double g = std::tan(std::numbers::pi * std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate) * kSampleTime);
    a1_ = 1.0 / (1.0 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

double Glide::Between(double t) const { return from * std::pow(to / from, std::max(0.0, t) / time); }

// At least one attack frame, so Next never divides by zero.
Strike::Strike(double attack, double decay)
    : attackFrames_(std::max<std::size_t>(1, FramesOf(attack))), fall_(std::exp(-kSampleTime / decay))
{
}

void Release(Samples& sound, double held, double release)
{
    const double fall = std::exp(-kSampleTime / release);
    double level = 1.0;
    for (std::size_t i = FramesOf(held); i < sound.size(); ++i) {
        sound[i] *= static_cast<float>(level);
        level *= fall;
    }
}

// Note 69 is 440 Hz, and each semitone multiplies the frequency by 2^(1/12).
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

float DbGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

// A gain of zero or less reads as -240 dB instead of infinity.
double GainDb(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }
