/*
 * Implements the software mixer. Mix, called from the output's thread, takes the guard and splits
 * the request into passes of at most kPassFrames, so the fixed accumulator is enough. Each pass
 * sums every playing voice into 32-bit stereo and clamps the result to 16 bits. Each voice keeps a
 * 32.32 position advanced by a step, which is recomputed from its rate and the output rate
 * whenever it is attached or the rate changes.
 */
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundTypes.h"

#include <algorithm>
#include <bit>
#include <cmath>

static_assert(std::endian::native == std::endian::little,
              "buffers hold little-endian PCM and are mixed as native 16-bit words");

namespace {

constexpr int kFractionBits = 15; // of the interpolation weight

// Adds `frames` output frames of one voice into the stereo accumulator,
// interpolating linearly between neighbouring source frames.
template <std::uint32_t Channels>
void MixVoice(SoundVoice& voice, std::int32_t* accumulator, std::size_t frames)
{
    const std::int16_t* samples = voice.samples.data();
    // end is one past the last frame in 32.32; reaching it ends or wraps the voice.
    const std::uint64_t end = std::uint64_t(voice.frames) << 32;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto index = static_cast<std::uint32_t>(voice.position >> 32);
        // The weight is the top 15 bits of the fraction: half way (0x80000000) gives 16384,
        // landing midway between a and b. (b - a) * weight stays below 2^31 for any pair of 16-bit
        // samples.
        const auto weight = static_cast<std::int32_t>((voice.position >> (32 - kFractionBits)) &
                                                      ((1u << kFractionBits) - 1));
        // The neighbour of the last frame is the first when looping, else itself.
        std::uint32_t next = index + 1;
        if (next >= voice.frames)
            next = voice.looping ? 0 : index;
        std::int32_t left = 0;
        std::int32_t right = 0;
        for (std::uint32_t c = 0; c < Channels; ++c) {
            const std::int32_t a = samples[index * Channels + c];
            const std::int32_t b = samples[next * Channels + c];
            // The value is then scaled by the Q15 gain: 32768 leaves it unchanged and 16423 about
            // halves it.
            const std::int32_t value = a + (((b - a) * weight) >> kFractionBits);
            (c == 0 ? left : right) = (value * voice.gain) >> 15;
        }
        // Mono is copied to both sides.
        if (Channels == 1)
            right = left;
        accumulator[2 * i] += left;
        accumulator[2 * i + 1] += right;

        voice.position += voice.step;
        if (voice.position >= end) {
            // A one-shot voice stops and rewinds when it reaches its end, adding nothing to the
            // rest of this pass.
            if (!voice.looping) {
                voice.playing = false;
                voice.position = 0;
                return;
            }
            // A looping voice wraps by remainder, which stays in range even when one step spans
            // more than the whole buffer.
            voice.position %= end;
        }
    }
}

} // namespace

std::int32_t GainFromAttenuation(std::int32_t attenuation)
{
    if (attenuation <= SOUND_VOLUME_MIN)
        return 0;
    if (attenuation >= SOUND_VOLUME_MAX)
        return kUnityGain;
    // Example: -2000 gives 10^-1, so 32768 * 0.1 rounds to 3277.
    return static_cast<std::int32_t>(std::lround(kUnityGain * std::pow(10.0, attenuation / 2000.0)));
}

std::uint32_t SoundVoice::PlayCursor() const
{
    const auto frame = static_cast<std::uint32_t>(position >> 32);
    // Example: stereo frame 100 is byte 400; the fraction is dropped.
    return frame * channels * 2;
}

void SoundMixer::Attach(SoundVoice& voice)
{
    UpdateStep(voice);
    voices.push_back(&voice);
}

void SoundMixer::Detach(SoundVoice& voice)
{
    voices.erase(std::remove(voices.begin(), voices.end(), &voice), voices.end());
}

void SoundMixer::SetOutputRate(std::uint32_t rate)
{
    outputRate = rate;
    for (SoundVoice* voice : voices)
        UpdateStep(*voice);
}

void SoundMixer::UpdateStep(SoundVoice& voice) const
{
    // Example: 11025 Hz into 22050 gives 0.5 (0x80000000) per output frame, and 44100 Hz gives 2.
    voice.step = (std::uint64_t(voice.sampleRate) << 32) / outputRate;
}

void SoundMixer::LoseAll()
{
    for (SoundVoice* voice : voices) {
        voice->playing = false;
        voice->lost = true;
    }
}

void SoundMixer::Mix(std::int16_t* out, std::size_t frames)
{
    std::lock_guard lock(guard);
    while (frames > 0) {
        // Example: 2500 frames go in passes of 1024, 1024 and 452.
        const std::size_t pass = std::min(frames, kPassFrames);
        MixPass(out, pass);
        out += 2 * pass;
        frames -= pass;
    }
}

void SoundMixer::MixPass(std::int16_t* out, std::size_t frames)
{
    std::fill_n(accumulator.begin(), 2 * frames, 0);
    for (SoundVoice* voice : voices) {
        // Silent voices advance too, so that they end on time.
        if (!voice->playing || voice->frames == 0)
            continue;
        if (voice->channels == 2)
            MixVoice<2>(*voice, accumulator.data(), frames);
        else
            MixVoice<1>(*voice, accumulator.data(), frames);
    }
    for (std::size_t i = 0; i < 2 * frames; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(accumulator[i], -32768, 32767));
}
