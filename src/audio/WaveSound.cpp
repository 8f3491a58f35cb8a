/*
 * Gives a decoded wave its own volume-controlled device buffer and plays it. Create fills the
 * buffer once from the wave's PCM, Play rewinds and plays it once, and SetVolume maps an index
 * through volumeTable. Without a buffer, Play returns 0 and the other calls do nothing to the
 * device.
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
    // The name is set before the checks, so even a failed Create carries the wave's name.
    name = wave.name;
    if (!directSound || wave.dataLength <= kTailBytes || wave.data.size() < wave.dataLength)
        return false;

    SoundBufferDesc desc;
    desc.flags = SOUND_BUFFER_CTRL_VOLUME;
    // A wave of 10,250 bytes gets a 10,000-byte buffer; the check above ensures the result is at
    // least 1.
    desc.bufferBytes = wave.dataLength - kTailBytes;
    // Any channel count above one is treated as stereo.
    desc.format = Pcm16Format(wave.header.channels > 1 ? 2 : 1, wave.header.sampleRate);
    buffer = directSound->CreateSoundBuffer(desc);
    if (!buffer)
        return false;

    SoundLockRegions regions;
    if (!buffer->Lock(0, 0, &regions, SOUND_LOCK_FROM_WRITE_CURSOR | SOUND_LOCK_ENTIRE_BUFFER)) {
        buffer.reset();
        return false;
    }
    // The whole buffer is locked, so the two regions together span it; the source is contiguous,
    // and the second region continues where the first ended.
    std::memcpy(regions.first, wave.data.data(), regions.firstBytes);
    if (regions.second)
        std::memcpy(regions.second, wave.data.data() + regions.firstBytes, regions.secondBytes);
    if (!buffer->Unlock(regions)) {
        buffer.reset();
        return false;
    }
    // Attenuation restarts at 0 for the new buffer.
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
    if (!soundEnabled)
        return 1;
    if (!buffer)
        return 0;
    // Rewinding first makes each Play start from the top, even while an earlier play is still
    // sounding.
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
    attenuation = volumeTable[std::clamp(index, 0, 255)];
    if (buffer)
        buffer->SetVolume(attenuation);
}

bool CGWaveSound::IsPlaying()
{
    std::uint32_t status = 0;
    return buffer && buffer->GetStatus(&status) && (status & SOUND_STATUS_PLAYING);
}
