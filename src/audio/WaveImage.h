#pragma once
// Sound effects decoded whole into an in-memory WAV image: the canonical
// 44-byte header followed by 16-bit PCM.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kWaveHeaderSize = 44;

// Decodes a mono or stereo Ogg Vorbis sound. Empty when the bytes are not
// a seekable Ogg Vorbis stream, have another channel count, or claim more
// samples than a WAV image can hold.
std::vector<std::uint8_t> DecodeOggToWave(const void* bytes, std::size_t size);

// The header fields of an image made by DecodeOggToWave.
struct WaveHeader {
    std::uint32_t riffChunkSize = 0;
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataSize = 0;
};

// False when the image is shorter than a header.
bool ReadWaveHeader(const std::vector<std::uint8_t>& image, WaveHeader* header);
