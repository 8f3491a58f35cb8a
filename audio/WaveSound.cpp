/*
 * Wraps one volume-controlled buffer of the sound device around a decoded wave. Create copies the
 * wave's samples, less its last kTailBytes, into a new buffer; Play, Stop, SetVolume and IsPlaying
 * then act on that buffer. Create first releases any earlier buffer and leaves none behind when a
 * step fails, though the name is taken either way.
 */
#include "audio/WaveSound.h"
#include "audio/Sound.h"
#include "audio/VolumeTable.h"
#include "audio/WaveData.h"

#include <algorithm>
#include <cstring>

// The buffer leaves out the end of the decoded wave.
constexpr std::uint32_t kTailBytes = 250;

CGWaveSound::~CGWaveSound() = default;

bool CGWaveSound::Create(const CWAVEData& wave)
{
    Release();
    name = wave.name;
    // Needs a device, more than kTailBytes of wave, and samples covering dataLength. A 1000-byte
    // wave gives a 750-byte buffer.
    if (!directSound || wave.dataLength <= kTailBytes || wave.data.size() < wave.dataLength)
        return false;

    description.length = wave.dataLength - kTailBytes;
    description.sampleRate = wave.sampleRate;
    // More than two channels are treated as stereo.
    description.channels = wave.channels > 1 ? 2 : 1;
    description.bitsPerSample = wave.bitsPerSample;
    // For example 22050 Hz with 4-byte blocks gives 88200 bytes per second.
    description.bytesPerSec = wave.sampleRate * wave.blockAlign;

    SoundBufferDesc desc;
    desc.flags = SOUND_BUFFER_CTRL_VOLUME;
    desc.bufferBytes = description.length;
    desc.format.channels = description.channels;
    desc.format.samplesPerSec = description.sampleRate;
    desc.format.bitsPerSample = description.bitsPerSample;
    desc.format.blockAlign = wave.blockAlign;
    desc.format.avgBytesPerSec = description.bytesPerSec;
    buffer = directSound->CreateSoundBuffer(desc);
    if (!buffer)
        return false;

    SoundLockRegions regions;
    if (!buffer->Lock(0, 0, &regions, SOUND_LOCK_FROM_WRITE_CURSOR | SOUND_LOCK_ENTIRE_BUFFER)) {
        buffer.reset();
        return false;
    }
    // The lock may return the buffer as two regions, and the second continues where the first
    // ended in the wave.
    std::memcpy(regions.first, wave.data.data(), regions.firstBytes);
    if (regions.second)
        std::memcpy(regions.second, wave.data.data() + regions.firstBytes, regions.secondBytes);
    if (!buffer->Unlock(regions)) {
        buffer.reset();
        return false;
    }
    // Create returns with attenuation 0 even after an earlier SetVolume.
    attenuation = 0;
    return true;
}

void CGWaveSound::Release()
{
    if (buffer)
        buffer->Stop();
    buffer.reset();
}

int CGWaveSound::Play()
{
    // With sound switched off, reports success without playing.
    if (!soundEnabled)
        return 1;
    if (!buffer)
        return 0;
    buffer->SetCurrentPosition(0);
    return buffer->Play(0) ? 1 : 0;
}

void CGWaveSound::Stop()
{
    if (!buffer)
        return;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
}

void CGWaveSound::SetVolume(int index)
{
    // The index is clamped to the table, so 300 uses entry 255. The value is stored even without a
    // buffer.
    attenuation = volumeTable[std::clamp(index, 0, 255)];
    if (buffer)
        buffer->SetVolume(attenuation);
}

bool CGWaveSound::IsPlaying()
{
    std::uint32_t status = 0;
    return buffer && buffer->GetStatus(&status) && (status & SOUND_STATUS_PLAYING);
}
