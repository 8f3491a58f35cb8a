// Decoding a 30-second stereo sound effect whole into a WAV image.
#include "audio/WaveImage.h"

#include "tools/oggencode/OggEncoder.h"
#include "tools/oggencode/Tone.h"

#include <benchmark/benchmark.h>

static void BM_DecodeOggToWave30sStereo(benchmark::State& state)
{
    constexpr long kRate = 22050;
    // Static, so the 661500 frames of the two-channel tone are encoded once, outside the timed
    // loop.
    static const auto piece = EncodeOggVorbis(MakeTone(440.0, 0.5, 30 * kRate, 2, kRate), 2, kRate);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto image = DecodeOggToWave(piece.data(), piece.size());
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["pcm_bytes"] = static_cast<double>(bytes);
    // Throughput multiplies the last image's size by the iterations, which holds when each decode
    // yields the same size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_DecodeOggToWave30sStereo)->Unit(benchmark::kMillisecond);
