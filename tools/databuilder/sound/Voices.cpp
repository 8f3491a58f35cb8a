/*
 * Renders mono sound events into sample buffers, each starting at time 0 with its own fresh
 * filter, envelope and noise state. Tone advances an oscillator phase by a pitch glide with an
 * optional fading vibrato, can pass the result through a moving low-pass filter, and scales it by
 * a Strike envelope and a short end fade. Held and Bubble are preset Tones, Bell is a two-operator
 * FM voice, and NoiseBurst filters seeded noise. AddAt mixes any of these into a longer buffer.
 */
#include "tools/databuilder/sound/Voices.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

// Length of the closing fade in seconds, which is 10 ms.
constexpr double kEndFade = 0.010;

// Gain of the last 10 ms of a rendered event, so nothing ends in a step.
float EndFade(double t, double length)
{
    // Seconds left before the end: gain is 1 until 10 ms remain, then falls linearly. For length
    // 0.5 and t 0.495, left is 0.005 and the gain is 0.5; past the end it clamps to 0.
    const double left = length - t;
    return left >= kEndFade ? 1.0f : static_cast<float>(std::max(0.0, left / kEndFade));
}

float WaveAt(Wave wave, double phase, double step, double width)
{
    switch (wave) {
    case Wave::Sine: return SineWave(phase);
    case Wave::Triangle: return TriangleWave(phase);
    case Wave::Saw: return SawWave(phase, step);
    case Wave::Pulse: return PulseWave(phase, step, width);
    }
    // Reached only for a value outside the four enumerators.
    return 0.0f;
}

} // namespace

Samples Tone(const ToneShape& shape)
{
    Samples out(FramesOf(shape.length));
    Filter filter(Filter::Mode::LowPass, shape.q);
    Strike envelope(shape.attack, shape.decay);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kSampleTime;
        double wobble = 0.0;
        if (shape.wobbleDepth > 0.0) {
            wobble = shape.wobbleDepth * std::sin(2.0 * std::numbers::pi * shape.wobbleHz * t);
            if (shape.wobbleDecay > 0.0)
                wobble *= std::exp(-t / shape.wobbleDecay);
        }
        // Phase advance per sample, in cycles: pitch × kSampleTime. Wobble scales the frequency,
        // so a depth of 0.02 swings it by ±2%.
        const double step = shape.pitch.At(t) * (1.0 + wobble) * kSampleTime;
        float value = WaveAt(shape.wave, phase, step, shape.width);
        phase += step;
        // Phase is kept in [0, 1) so it does not lose precision over a long render.
        phase -= std::floor(phase);
        // The filter keeps its state from sample to sample and runs only when a cutoff glide is
        // set.
        if (shape.cutoff.from > 0.0)
            value = filter.Process(value, shape.cutoff.At(t));
        out[i] = value * envelope.Next() * EndFade(t, shape.length);
    }
    return out;
}

Samples Held(ToneShape shape, double held, double release)
{
    // exp(-4.6) ≈ 0.01, so the release falls by 40 dB before the render ends.
    shape.length = held + 4.6 * release;
    Samples sound = Tone(shape);
    Release(sound, held, release);
    return sound;
}

Samples Bell(const BellShape& shape)
{
    // exp(-6.9) ≈ 0.001, a 60 dB fall of the decay, plus 10 ms for the end fade.
    const double length = shape.length > 0.0 ? shape.length : shape.decay * 6.9 + 0.01;
    Samples out(FramesOf(length));
    const double step = shape.hz * kSampleTime;
    // The modulator turns as a unit vector, cheaper than a sine per sample.
    const std::complex<double> turn = std::polar(1.0, 2.0 * std::numbers::pi * step * shape.ratio);
    std::complex<double> modulator = 1.0;
    // Per-sample factor that gives the modulation index a time constant of 0.3 × decay, so
    // brightness fades faster than loudness.
    const double indexFall = std::exp(-kSampleTime / (0.3 * shape.decay));
    double index = shape.index;
    Strike envelope(0.0015, shape.decay);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // modulator.imag() is sin(2π·ratio·hz·t); dividing index × that by 2π turns radians of
        // modulation into cycles of phase.
        const double phase = step * static_cast<double>(i) + index * modulator.imag() / (2.0 * std::numbers::pi);
        out[i] = SineWave(phase) * envelope.Next() * EndFade(static_cast<double>(i) * kSampleTime, length);
        modulator *= turn;
        index *= indexFall;
    }
    return out;
}

Samples NoiseBurst(const NoiseShape& shape)
{
    Samples out(FramesOf(shape.length));
    Noise noise(shape.seed);
    Filter filter(shape.mode, shape.q);
    Strike envelope(shape.attack, shape.decay);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kSampleTime;
        out[i] = filter.Process(noise.Next(), shape.cutoff.At(t)) * envelope.Next() * EndFade(t, shape.length);
    }
    return out;
}

Samples Bubble(double hz, double length)
{
    // Pitch rises from hz to 2.2 × hz over the whole length, and the decay is a third of the
    // length.
    return Tone({.pitch = {hz, hz * 2.2, length}, .attack = 0.002, .decay = length / 3.0, .length = length});
}

void AddAt(Samples& into, const Samples& sound, double start, float gain)
{
    // The start time becomes a frame offset; `into` grows to fit but never shrinks, and
    // overlapping sounds are summed.
    const std::size_t first = FramesOf(start);
    if (into.size() < first + sound.size())
        into.resize(first + sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i)
        into[first + i] += sound[i] * gain;
}
