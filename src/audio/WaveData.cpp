#include "audio/WaveData.h"
#include "audio/WaveImage.h"

#include "resources/File.h"

#include <memory>

constexpr std::size_t kMaxNameLength = 255;

bool CWAVEData::LoadFromBytes(std::string_view waveName, const void* bytes, std::size_t size)
{
    const std::vector<std::uint8_t> image = DecodeOggToWave(bytes, size);
    WaveHeader decoded;
    // The length is what was decoded: the chunk size only bounds it, and a
    // length taken from it would cut the end off short sounds.
    if (!ReadWaveHeader(image, &decoded) || decoded.dataSize == 0)
        return false;
    header = decoded;
    dataLength = decoded.dataSize;
    data.assign(image.begin() + kWaveHeaderSize, image.begin() + kWaveHeaderSize + dataLength);
    name = waveName.substr(0, kMaxNameLength);
    return true;
}

bool CWAVEData::LoadFromEntry(const CGFile& entry)
{
    return entry.data && entry.size > 0 && LoadFromBytes(entry.name, entry.data.get(), std::size_t(entry.size));
}

CWAVEData* MakeWaveFromEntry(CGFile& entry, int waveVolume)
{
    auto wave = std::make_unique<CWAVEData>();
    if (!wave->LoadFromEntry(entry))
        return nullptr;
    wave->volume = waveVolume;
    return wave.release();
}
