#pragma once
// A secondary buffer: PCM of one format that the mixer plays once or looping
// from its play cursor. Locking hands out a private copy of the locked span;
// Unlock puts it into the buffer under the mixer's lock, so the game can fill
// a buffer while the mixer plays another part of it. Every operation is safe
// to call from any thread.
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class SoundDeviceState;

class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Results: true on success.
    // Locks `bytes` bytes from `offset` (or from the write cursor, or the whole
    // buffer, as `flags` say). One lock at a time.
    bool Lock(std::uint32_t offset, std::uint32_t bytes, SoundLockRegions* regions, std::uint32_t flags = 0);
    // Writes back the given sizes of the regions Lock returned.
    bool Unlock(const SoundLockRegions& regions);
    // SOUND_PLAY_LOOPING or 0. Fails on a lost buffer.
    bool Play(std::uint32_t flags);
    bool Stop();
    bool SetCurrentPosition(std::uint32_t position);
    // The write cursor is the play cursor: the mixer reads a buffer only under
    // its lock, so everything from the play cursor on may be written.
    bool GetCurrentPosition(std::uint32_t* play, std::uint32_t* write);
    // SOUND_VOLUME_MIN … SOUND_VOLUME_MAX; needs SOUND_BUFFER_CTRL_VOLUME.
    bool SetVolume(std::int32_t attenuation);
    bool GetVolume(std::int32_t* attenuation);
    // SOUND_STATUS_* bits.
    bool GetStatus(std::uint32_t* status);
    // Makes a lost buffer usable again (its contents are kept).
    bool Restore();

    std::uint32_t Size() const { return size; }

private:
    friend class SoundDevice;
    SoundBuffer(std::shared_ptr<SoundDeviceState> device, const SoundBufferDesc& desc);

    std::shared_ptr<SoundDeviceState> device;
    const std::uint32_t flags;
    const std::uint32_t size;
    SoundVoice voice;
    std::int32_t attenuation = SOUND_VOLUME_MAX;
    // The span handed out by Lock.
    std::vector<std::uint8_t> lockCopy;
    std::uint32_t lockOffset = 0;
    bool locked = false;
};
