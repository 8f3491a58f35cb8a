/*
 * Measures mono or interleaved buffers in frames of `channels` samples, scales them to a target
 * loudness with a soft ceiling, trims quiet tails, and converts to and from 16-bit PCM.
 */
#include "tools/databuilder/sound/Levels.h"

#include <algorithm>
#include <cmath>

float Peak(const Samples& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

double Rms(const Samples& samples, int channels, std::size_t first, std::size_t last)
{
    // Frame indices become sample indices. The end is clamped to the buffer, so an empty or
    // out-of-range span returns 0.
    const std::size_t begin = first * channels, end = std::min(samples.size(), last * channels);
    if (end <= begin)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double LoudestRms(const Samples& samples, int channels, std::size_t windowFrames)
{
    const std::size_t frames = samples.size() / channels;
    if (frames <= windowFrames)
        return Rms(samples, channels, 0, frames);
    double loudest = 0.0;
    const std::size_t hop = std::max<std::size_t>(1, windowFrames / 4);
    // Only whole windows are measured. With 10000 frames and a 2000-frame window, the hop is 500
    // and windows start at 0, 500 … 8000.
    for (std::size_t first = 0; first + windowFrames <= frames; first += hop)
        loudest = std::max(loudest, Rms(samples, channels, first, first + windowFrames));
    return loudest;
}

std::size_t AudibleFrames(const Samples& samples, int channels, float fraction)
{
    const float threshold = Peak(samples) * fraction;
    // Scans backwards from the end. A silent buffer has a threshold of 0, so its last sample
    // counts and the full length is returned. An empty buffer returns 0.
    for (std::size_t i = samples.size(); i-- > 0;) {
        if (std::fabs(samples[i]) >= threshold)
            return i / channels + 1;
    }
    return 0;
}

void SetLoudness(Samples& samples, int channels, std::size_t windowFrames, double rmsDb, double ceilingDb)
{
    const double rms = LoudestRms(samples, channels, windowFrames);
    // A silent sound is left unchanged rather than divided by zero.
    if (rms <= 0.0)
        return;
    const float gain = static_cast<float>(DbGain(rmsDb) / rms);
    const float ceiling = DbGain(ceilingDb);
    // Below the knee the sound is untouched; above it, peaks bend smoothly
    // towards the ceiling and never pass it.
    const float knee = 0.7f * ceiling;
    for (float& s : samples) {
        const float v = s * gain;
        const float magnitude = std::fabs(v);
        if (magnitude <= knee) {
            s = v;
            continue;
        }
        // With a ceiling of 1.0 the knee is 0.7. A scaled value of 1.0 gives over = 1 and an
        // output of 0.7 + 0.3·tanh(1) ≈ 0.928. Outputs approach the ceiling without reaching it.
        const float over = (magnitude - knee) / (ceiling - knee);
        s = std::copysign(knee + (ceiling - knee) * std::tanh(over), v);
    }
}

void TrimTail(Samples& samples, float fraction, double fade)
{
    const std::size_t heard = AudibleFrames(samples, 1, fraction);
    const std::size_t fadeFrames = FramesOf(fade);
    samples.resize(std::min(samples.size(), heard + fadeFrames));
    // A linear ramp over the kept tail. With 4 fade frames it scales by 4/5 down to 1/5. If the
    // buffer ends before heard + fade, the ramp starts part of the way down.
    for (std::size_t i = heard; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(samples.size() - i) / static_cast<float>(fadeFrames + 1);
}

std::vector<std::int16_t> ToPcm16(const Samples& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

Samples FromPcm16(const std::int16_t* pcm, std::size_t count)
{
    Samples samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<float>(pcm[i]) / 32768.0f;
    return samples;
}
