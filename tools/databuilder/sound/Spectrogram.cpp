/*
 * Renders a clip as an image: a strip of per-column peak levels above a spectrogram with rows
 * spaced logarithmically in frequency, each column from a Hann-windowed FFT centred on that
 * column's samples. WriteSoundPreviews writes each clip's picture as PNG and its samples as 16-bit
 * PCM WAV, both named after the archive entry.
 */
#include "tools/databuilder/sound/Spectrogram.h"

#include "tools/databuilder/encode/PictureWriters.h"
#include "tools/databuilder/sound/Levels.h"

#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>

namespace {

constexpr int kWaveHeight = 64;
constexpr int kSpectrumHeight = 320;
constexpr double kLowHz = 40.0;
// The top row sits at the Nyquist frequency; kFloorDb maps to the darkest colour.
constexpr double kHighHz = kSampleRate / 2.0;
constexpr double kFloorDb = -90.0;

// In-place radix-2 transform; the size must be a power of two.
void Transform(std::vector<std::complex<double>>& data)
{
    const std::size_t n = data.size();
    // Bit-reversal reordering: j holds i with its bits reversed, advanced by clearing set top bits
    // and then setting the next, like adding one from the high end.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        // Each pass doubles the butterfly span; turn is the unit step e^(-2πi/length) that w
        // climbs through.
        const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = data[start + k], b = data[start + k + length / 2] * w;
                data[start + k] = a + b;
                data[start + k + length / 2] = a - b;
                w *= turn;
            }
        }
    }
}

Samples MonoOf(const SoundClip& clip)
{
    // A mono clip is returned as a copy of its samples; stereo frames are averaged.
    if (clip.channels == 1)
        return clip.samples;
    Samples mono(clip.samples.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (clip.samples[2 * i] + clip.samples[2 * i + 1]);
    return mono;
}

// Dark blue through cyan to white: the look of ice.
Colour IceColour(double level)
{
    // Two linear blends split at 0.5; levels outside 0 … 1 are clamped.
    const float t = Clamp01(static_cast<float>(level));
    if (t < 0.5f)
        return Mix(Hex(0x050A18), Hex(0x1E6FB0), t * 2.0f);
    return Mix(Hex(0x1E6FB0), Hex(0xF2FBFF), (t - 0.5f) * 2.0f);
}

// Level in dB of each frequency row for one window of the sound.
std::vector<double> Column(const Samples& mono, std::size_t centre, std::size_t size)
{
    std::vector<std::complex<double>> data(size);
    double windowSum = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        // The window sum later normalises the result: a sine of amplitude A gives a peak near A *
        // windowSum / 2, so 2|X| / windowSum reads close to A.
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / size);
        // The window is centred on `centre`; positions before the start or past the end read as
        // silence.
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(centre + i) - static_cast<std::ptrdiff_t>(size / 2);
        const float sample = at >= 0 && static_cast<std::size_t>(at) < mono.size() ? mono[static_cast<std::size_t>(at)]
                                                                                   : 0;
        data[i] = sample * window;
        windowSum += window;
    }
    Transform(data);
    std::vector<double> rows(kSpectrumHeight);
    for (int row = 0; row < kSpectrumHeight; ++row) {
        // Row 0 is the top and the highest frequency; rows are spaced evenly in log frequency from
        // kLowHz to kHighHz.
        const double fraction = 1.0 - (row + 0.5) / kSpectrumHeight;
        const double hz = kLowHz * std::pow(kHighHz / kLowHz, fraction);
        // Nearest FFT bin, capped at size / 2; with size 1024, a row at kSampleRate / 4 reads bin
        // 256.
        const auto bin = std::min(size / 2, static_cast<std::size_t>(std::lround(hz * size / kSampleRate)));
        rows[static_cast<std::size_t>(row)] = GainDb(2.0 * std::abs(data[bin]) / windowSum);
    }
    return rows;
}

int RowOf(double hz)
{
    // Inverse of the row mapping in Column, without its half-row offset, used to place the guide
    // lines.
    return static_cast<int>((1.0 - std::log(hz / kLowHz) / std::log(kHighHz / kLowHz)) * kSpectrumHeight);
}

std::string WaveFile(const SoundClip& clip)
{
    const std::vector<std::int16_t> pcm = ToPcm16(clip.samples);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto channels = static_cast<std::uint32_t>(clip.channels);
    bytes += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk, 8
    // of the data header, then the samples.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    // The fmt chunk: 16 bytes long, format 1 (integer PCM), channel count, frame rate, bytes a
    // second, bytes a frame, 16 bits a sample.
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    // The samples' raw bytes are appended as they sit in memory; put writes the header fields low
    // byte first.
    bytes.append(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    return bytes;
}

bool Write(const std::string& path, const std::string& bytes, std::string& error)
{
    if (WriteFileAtomically(path, bytes.data(), bytes.size()))
        return true;
    error = "cannot write " + path;
    return false;
}

} // namespace

Image Spectrogram(const SoundClip& clip)
{
    const Samples mono = MonoOf(clip);
    const bool music = clip.channels == 2;
    const std::size_t windowSize = music ? 2048 : 1024;
    // Music across 1400 columns; effects at least 3 ms a column, and a
    // short click still gets a picture wide enough to read.
    const std::size_t hop = music ? std::max<std::size_t>(1, mono.size() / 1400)
                                  : std::clamp<std::size_t>(mono.size() / 600, 8, 64);
    // At least one column; fewer than `hop` trailing samples get no column of their own.
    const int width = static_cast<int>(std::max<std::size_t>(1, mono.size() / hop));
    Image image(width, kWaveHeight + kSpectrumHeight, Hex(0x050A18));

    // The floor keeps a silent clip from dividing by zero.
    const float peak = std::max(Peak(mono), 1e-6f);
    for (int x = 0; x < width; ++x) {
        const std::size_t first = static_cast<std::size_t>(x) * hop;
        float top = 0.0f;
        for (std::size_t i = first; i < std::min(first + hop, mono.size()); ++i)
            top = std::max(top, std::fabs(mono[i]));
        // Scaled to at most kWaveHeight / 2 - 2 pixels either side of the centre line, so the
        // loudest column's bar ends two pixels short of each edge.
        const int half = static_cast<int>(top / peak * (kWaveHeight / 2 - 2));
        for (int y = kWaveHeight / 2 - half; y <= kWaveHeight / 2 + half; ++y)
            image.Set(x, y, Hex(0x9FD8FF));

        const std::vector<double> rows = Column(mono, first + hop / 2, windowSize);
        for (int row = 0; row < kSpectrumHeight; ++row)
            image.Set(x, kWaveHeight + row, IceColour((rows[static_cast<std::size_t>(row)] - kFloorDb) / -kFloorDb));
    }
    // Faint guides at 100 Hz, 1 kHz and 10 kHz, and every tenth of a second
    // (every ten seconds for music).
    for (double hz : {100.0, 1000.0, 10000.0}) {
        for (int x = 0; x < width; ++x)
            image.Blend(x, kWaveHeight + RowOf(hz), Hex(0xFFD27F), 0.35f);
    }
    const double tick = music ? 10.0 : 0.1;
    // Ticks are drawn only while their time falls inside the sound; x converts seconds to samples,
    // then to columns through hop.
    for (double t = tick; t * kSampleRate < static_cast<double>(mono.size()); t += tick) {
        const int x = static_cast<int>(t * kSampleRate / static_cast<double>(hop));
        for (int y = 0; y < kWaveHeight + kSpectrumHeight; ++y)
            image.Blend(x, y, Hex(0xFFD27F), 0.25f);
    }
    return image;
}

bool WriteSoundPreviews(const std::vector<SoundClip>& clips, const std::string& folder, std::string& error)
{
    const std::filesystem::path sounds = std::filesystem::path(folder) / "sounds";
    std::error_code ec;
    // An error is left in ec unchecked; a folder that cannot be made shows up as the first failed
    // write.
    std::filesystem::create_directories(sounds, ec);
    for (const SoundClip& clip : clips) {
        // Strips the extension, so "MUSIC.OGG" becomes "MUSIC"; with no dot rfind gives npos and
        // the whole name stays.
        const std::string stem = (sounds / clip.entry.substr(0, clip.entry.rfind('.'))).string();
        // The first failed write stops the loop with `error` naming that path; files already
        // written stay in place.
        if (!Write(stem + ".png", EncodePng(Spectrogram(clip), false), error) ||
            !Write(stem + ".wav", WaveFile(clip), error))
            return false;
    }
    return true;
}
