#pragma once
// The software mixer: every playing buffer is resampled to the output rate,
// scaled by its gain and summed into 16-bit stereo. Mix runs on the output's
// own thread; everything a voice holds is guarded by the mixer's lock, which
// the buffers take for each of their operations.
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// Gains are Q15 fixed point: 32768 plays a sample unchanged.
constexpr std::int32_t kUnityGain = 32768;

// Gain of an attenuation in hundredths of a decibel: 10^(v/2000); the lowest
// attenuation is silence.
std::int32_t GainFromAttenuation(std::int32_t attenuation);

// The mixing state of one buffer.
struct SoundVoice {
    std::vector<std::int16_t> samples; // interleaved, little-endian 16-bit PCM
    std::uint32_t frames = 0;          // whole frames in it
    std::uint32_t channels = 1;
    std::uint32_t sampleRate = 0;
    std::uint64_t position = 0; // in frames, 32.32 fixed point
    std::uint64_t step = 0;     // frames advanced per output frame, 32.32
    std::int32_t gain = kUnityGain;
    bool playing = false;
    bool looping = false;
    bool lost = false;

    std::uint32_t PlayCursor() const;
};

class SoundMixer {
public:
    static constexpr std::uint32_t kDefaultRate = 22050;
    // Output frames mixed per pass; larger requests are mixed in passes.
    static constexpr std::size_t kPassFrames = 1024;

    std::mutex& Guard() { return guard; }

    // The calls below expect the guard to be held.
    void Attach(SoundVoice& voice);
    void Detach(SoundVoice& voice);
    std::uint32_t OutputRate() const { return outputRate; }
    void SetOutputRate(std::uint32_t rate);
    void UpdateStep(SoundVoice& voice) const;
    // The output went away: every voice stops and is lost.
    void LoseAll();

    // Fills `frames` interleaved stereo frames. Takes the guard; allocates nothing.
    void Mix(std::int16_t* out, std::size_t frames);

private:
    void MixPass(std::int16_t* out, std::size_t frames);

    std::mutex guard;
    std::vector<SoundVoice*> voices;
    std::array<std::int32_t, 2 * kPassFrames> accumulator{};
    std::uint32_t outputRate = kDefaultRate;
};
