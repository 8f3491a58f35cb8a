/*
 * Decodes a whole Ogg Vorbis sound into an in-memory WAV image and reads its header back.
 * DecodeOggToWave derives a byte budget from the stated sample total. It decodes 16 KiB pieces
 * until the budget fills or the stream ends, then writes the 44-byte header over the image's
 * reserved front. ReadWaveHeader picks the same offsets back out. The header's data size is the
 * length actually decoded, while its RIFF size is derived from the budget.
 */
#include "audio/WaveImage.h"
#include "audio/OggReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

// The decoding may run this many samples per channel past the stated total.
constexpr std::int64_t kSpareSamples = 10000;
// Reserved up front; a larger sound grows the image as it decodes, so a
// stream that claims a huge length costs only what it really holds.
constexpr std::int64_t kMaxReserve = 64 << 20;

// Least significant byte first, as every WAV field is little-endian.
void Put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t value)
{
    Put16(at, static_cast<std::uint16_t>(value));
    Put16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t Get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

std::uint32_t Get32(const std::uint8_t* at) { return Get16(at) | std::uint32_t(Get16(at + 2)) << 16; }

void WriteHeader(std::uint8_t* at, std::uint32_t budget, int channels, long rate, std::uint32_t dataSize)
{
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::memcpy(at, "RIFF", 4);
    Put32(at + 4, budget + 37);
    std::memcpy(at + 8, "WAVEfmt ", 8);
    Put32(at + 16, 16);
    Put16(at + 20, 1);
    Put16(at + 22, static_cast<std::uint16_t>(channels));
    Put32(at + 24, static_cast<std::uint32_t>(rate));
    Put32(at + 28, static_cast<std::uint32_t>(rate) * blockAlign);
    Put16(at + 32, blockAlign);
    Put16(at + 34, 16);
    std::memcpy(at + 36, "data", 4);
    Put32(at + 40, dataSize);
}

} // namespace

std::vector<std::uint8_t> DecodeOggToWave(const void* bytes, std::size_t size)
{
    OggReader reader;
    if (!reader.Open(bytes, size))
        return {};
    const int channels = reader.Channels();
    if (channels != 1 && channels != 2)
        return {};
    // Two bytes per sample per channel: a stereo sound stating 22050 samples gets
    // 2·2·(22050+10000) = 128,200 bytes.
    const std::int64_t budget = 2 * channels * (reader.TotalSamples() + kSpareSamples);
    // The chunk size (budget + 37) and the data length are 32-bit fields.
    if (budget > std::numeric_limits<std::int32_t>::max() - std::int64_t(kWaveHeaderSize))
        return {};

    // The image starts as 44 zero bytes that WriteHeader overwrites at the end; PCM is appended
    // after them.
    std::vector<std::uint8_t> image(kWaveHeaderSize);
    // Capped at 64 MiB, so a claimed length only reserves up to that much.
    image.reserve(kWaveHeaderSize + static_cast<std::size_t>(std::min(budget, kMaxReserve)));
    std::array<std::uint8_t, 16384> chunk;
    std::int64_t decoded = 0;
    while (decoded < budget) {
        // Never more than the 16384-byte chunk or the budget left, so the PCM never exceeds the
        // budget and the cast to int cannot overflow.
        const auto room = static_cast<int>(std::min<std::int64_t>(budget - decoded, chunk.size()));
        const long got = reader.Read(chunk.data(), room);
        // The end (0) and a decoding error (negative) both stop decoding; the PCM decoded so far
        // is kept.
        if (got <= 0)
            break;
        image.insert(image.end(), chunk.data(), chunk.data() + got);
        decoded += got;
    }
    // The header goes last because the decoded length is known only now, and `image.data()` is
    // taken after the inserts that may have moved the storage.
    WriteHeader(image.data(), static_cast<std::uint32_t>(budget), channels, reader.SampleRate(),
                static_cast<std::uint32_t>(decoded));
    return image;
}

bool ReadWaveHeader(const std::vector<std::uint8_t>& image, WaveHeader* header)
{
    // Checks only the length; the tags are not compared.
    if (image.size() < kWaveHeaderSize)
        return false;
    const std::uint8_t* at = image.data();
    header->riffChunkSize = Get32(at + 4);
    header->formatTag = Get16(at + 20);
    header->channels = Get16(at + 22);
    header->sampleRate = Get32(at + 24);
    header->avgBytesPerSec = Get32(at + 28);
    header->blockAlign = Get16(at + 32);
    header->bitsPerSample = Get16(at + 34);
    header->dataSize = Get32(at + 40);
    return true;
}
