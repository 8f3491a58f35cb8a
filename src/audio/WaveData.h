#pragma once
// CWAVEData: one sound effect decoded once into 16-bit PCM and kept until
// sound shuts down.
#include "audio/WaveImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CGFile;

class CWAVEData {
public:
    // Decodes an Ogg Vorbis sound and keeps its PCM under `name` (cut to 255
    // characters). False when it cannot be decoded or holds no samples; the
    // wave is left as it was then.
    bool LoadFromBytes(std::string_view name, const void* bytes, std::size_t size);
    // The same for an archive entry whose bytes are loaded.
    bool LoadFromEntry(const CGFile& entry);

    // The header of the decoded image (always 16-bit mono or stereo PCM).
    WaveHeader header;
    // The bytes of PCM actually decoded.
    std::uint32_t dataLength = 0;
    std::vector<std::uint8_t> data;
    std::string name;
    // 0 … 255, from the sound's definition.
    int volume = 255;
};

// A new wave decoded from a sound entry at `volume` 0 … 255, or null. This
// is how the sound definitions make their waves.
CWAVEData* MakeWaveFromEntry(CGFile& entry, int volume);
