#pragma once
// CGWaveSound: one playable instance of a decoded wave, with a device buffer
// of its own.
#include "platform/sound/SoundBuffer.h"

#include <cstdint>
#include <memory>
#include <string>

class CWAVEData;

class CGWaveSound {
public:
    CGWaveSound() = default;
    virtual ~CGWaveSound();
    CGWaveSound(const CGWaveSound&) = delete;
    CGWaveSound& operator=(const CGWaveSound&) = delete;

    // Makes a buffer of the wave's format and fills it with the wave's PCM
    // less its last 250 bytes. False without a device, when the wave is no
    // longer than that, or when the buffer cannot be made or filled.
    bool Create(const CWAVEData& wave);
    // Stops and drops the buffer.
    void Release();
    // Plays once from the start: 0 without a buffer, 1 when sound is off or
    // the sound plays.
    int Play();
    // Stops and goes back to the start.
    void Stop();
    // The attenuation of entry `index` (kept within 0 … 255) of volumeTable.
    void SetVolume(int index);
    bool IsPlaying();

    SoundBuffer* Buffer() { return buffer.get(); }
    std::int32_t Attenuation() const { return attenuation; }
    const std::string& Name() const { return name; }

    // Nonzero: kept when it has stopped instead of being reaped.
    int keep = 0;
    // The wave's volume 0 … 255.
    int volume = 255;

private:
    std::int32_t attenuation = 0;
    std::unique_ptr<SoundBuffer> buffer;
    std::string name;
};
