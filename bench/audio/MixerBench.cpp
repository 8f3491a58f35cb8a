// The mixer's cost for one second of 22050 Hz output with 13 effects
// playing: mono and stereo, at the output rate and at rates it resamples,
// in passes of 512 frames as the audio thread asks for them.
#include "platform/sound/SoundMixer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

static void BM_MixOneSecondWithThirteenEffects(benchmark::State& state)
{
    constexpr std::uint32_t kRates[] = {22050, 11025, 44100, 32000};
    SoundMixer mixer;
    std::array<SoundVoice, 13> voices;
    {
        std::lock_guard lock(mixer.Guard());
        for (std::size_t i = 0; i < voices.size(); ++i) {
            SoundVoice& voice = voices[i];
            voice.channels = i % 2 ? 2 : 1;
            voice.sampleRate = kRates[i % 4];
            voice.frames = 2 * voice.sampleRate;
            voice.samples.assign(voice.frames * voice.channels, static_cast<std::int16_t>(1000 + i));
            voice.gain = GainFromAttenuation(-static_cast<std::int32_t>(100 * i));
            voice.looping = true;
            voice.playing = true;
            mixer.Attach(voice);
        }
    }
    constexpr std::size_t kPass = 512;
    std::vector<std::int16_t> out(2 * kPass);
    for (auto _ : state) {
        for (std::size_t frames = 0; frames < SoundMixer::kDefaultRate; frames += kPass)
            mixer.Mix(out.data(), kPass);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("one iteration = one second of output");
}
BENCHMARK(BM_MixOneSecondWithThirteenEffects)->Unit(benchmark::kMicrosecond);
