/*
 * Implements a secondary buffer over a SoundVoice that the device's mixer reads on its own thread.
 * Construction attaches the voice and destruction detaches it, and every method that touches the
 * voice or the lock state takes the mixer's guard first, so the mixer never sees a half-changed
 * voice. Lock copies the requested span, wrapping round to the start, into lockCopy; Unlock checks
 * that the caller hands back those same pointers and copies the written bytes into the samples.
 * Positions convert between byte offsets and the voice's 32.32 frame position.
 */
#include "platform/sound/SoundBuffer.h"
#include "platform/sound/DeviceState.h"

#include <algorithm>
#include <cstring>

SoundBuffer::SoundBuffer(std::shared_ptr<SoundDeviceState> owner, const SoundBufferDesc& desc)
    : device(std::move(owner)), flags(desc.flags), size(desc.bufferBytes)
{
    // Samples are 16-bit words, so an odd byte count rounds up by one word to hold the last byte.
    voice.samples.assign((size + 1) / 2, 0);
    voice.channels = desc.format.channels;
    voice.sampleRate = desc.format.samplesPerSec;
    // Only whole frames play: 1001 bytes of stereo (blockAlign 4) give 501 words but 250 frames.
    voice.frames = size / desc.format.blockAlign;
    std::lock_guard lock(device->mixer.Guard());
    // Attaching also sets the voice's step from the mixer's current output rate.
    device->mixer.Attach(voice);
}

SoundBuffer::~SoundBuffer()
{
    std::lock_guard lock(device->mixer.Guard());
    device->mixer.Detach(voice);
}

bool SoundBuffer::Lock(std::uint32_t offset, std::uint32_t bytes, SoundLockRegions* regions, std::uint32_t lockFlags)
{
    if (!regions)
        return false;
    std::lock_guard lock(device->mixer.Guard());
    if (locked)
        return false;
    // The write cursor equals the play cursor, the byte offset of the current frame.
    if (lockFlags & SOUND_LOCK_FROM_WRITE_CURSOR)
        offset = voice.PlayCursor();
    if (lockFlags & SOUND_LOCK_ENTIRE_BUFFER)
        bytes = size;
    // Once the flags are applied, the span must start inside the buffer and be 1 to size bytes
    // long; it may still run past the end and wrap.
    if (offset >= size || bytes == 0 || bytes > size)
        return false;

    const auto* data = reinterpret_cast<const std::uint8_t*>(voice.samples.data());
    // Wrap example: size 1000, offset 800, bytes 400 give 200 bytes from offset 800 and a second
    // region of 200 bytes from offset 0, held back to back in lockCopy.
    const std::uint32_t firstBytes = std::min(bytes, size - offset);
    lockCopy.assign(data + offset, data + offset + firstBytes);
    lockCopy.insert(lockCopy.end(), data, data + (bytes - firstBytes));
    lockOffset = offset;
    locked = true;

    regions->first = lockCopy.data();
    regions->firstBytes = firstBytes;
    regions->second = firstBytes < bytes ? lockCopy.data() + firstBytes : nullptr;
    regions->secondBytes = bytes - firstBytes;
    return true;
}

bool SoundBuffer::Unlock(const SoundLockRegions& regions)
{
    std::lock_guard lock(device->mixer.Guard());
    if (!locked)
        return false;
    // Lock made lockCopy exactly `bytes` long, so firstMax equals Lock's firstBytes, where the
    // wrapped part begins.
    const std::uint32_t firstMax = std::min<std::uint32_t>(static_cast<std::uint32_t>(lockCopy.size()),
                                                           size - lockOffset);
    // Only the pointers Lock gave out are accepted; the sizes may be smaller than locked but not
    // larger, and only that much is written.
    const bool valid = regions.first == lockCopy.data() && regions.firstBytes <= firstMax &&
                       (regions.secondBytes == 0 || (regions.second == lockCopy.data() + firstMax &&
                                                     regions.secondBytes <= lockCopy.size() - firstMax));
    if (valid) {
        auto* data = reinterpret_cast<std::uint8_t*>(voice.samples.data());
        std::memcpy(data + lockOffset, lockCopy.data(), regions.firstBytes);
        // The wrapped part goes to the start of the buffer; with secondBytes 0 nothing is copied.
        std::memcpy(data, lockCopy.data() + firstMax, regions.secondBytes);
    }
    // A bad unlock still ends the lock, writing nothing.
    lockCopy.clear();
    // Frees the copy's memory, so an unlocked buffer holds only its samples.
    lockCopy.shrink_to_fit();
    locked = false;
    return valid;
}

bool SoundBuffer::Play(std::uint32_t playFlags)
{
    std::lock_guard lock(device->mixer.Guard());
    if (voice.lost)
        return false;
    voice.looping = (playFlags & SOUND_PLAY_LOOPING) != 0;
    voice.playing = true;
    return true;
}

bool SoundBuffer::Stop()
{
    std::lock_guard lock(device->mixer.Guard());
    voice.playing = false;
    return true;
}

bool SoundBuffer::SetCurrentPosition(std::uint32_t position)
{
    std::lock_guard lock(device->mixer.Guard());
    if (position >= size)
        return false;
    const std::uint32_t frame = position / (voice.channels * 2);
    // Byte positions drop to whole frames with the fraction cleared: stereo 402 is frame 100. The
    // min catches a position inside a trailing partial frame, and frames is at least 1 because the
    // device refuses buffers smaller than one frame.
    voice.position = std::uint64_t(std::min(frame, voice.frames - 1)) << 32;
    return true;
}

bool SoundBuffer::GetCurrentPosition(std::uint32_t* play, std::uint32_t* write)
{
    std::lock_guard lock(device->mixer.Guard());
    const std::uint32_t cursor = voice.PlayCursor();
    if (play)
        *play = cursor;
    if (write)
        *write = cursor;
    return true;
}

bool SoundBuffer::SetVolume(std::int32_t value)
{
    if (!(flags & SOUND_BUFFER_CTRL_VOLUME) || value < SOUND_VOLUME_MIN || value > SOUND_VOLUME_MAX)
        return false;
    // The gain is computed before the guard is taken; for example -600 gives 16423, about half of
    // unity.
    const std::int32_t gain = GainFromAttenuation(value);
    std::lock_guard lock(device->mixer.Guard());
    attenuation = value;
    voice.gain = gain;
    return true;
}

bool SoundBuffer::GetVolume(std::int32_t* value)
{
    if (!value || !(flags & SOUND_BUFFER_CTRL_VOLUME))
        return false;
    std::lock_guard lock(device->mixer.Guard());
    *value = attenuation;
    return true;
}

bool SoundBuffer::GetStatus(std::uint32_t* status)
{
    if (!status)
        return false;
    device->CheckAlive();
    std::lock_guard lock(device->mixer.Guard());
    *status = 0;
    // A lost buffer reports only LOST, never PLAYING, because LoseAll stops it and Play refuses
    // it.
    if (voice.lost)
        *status |= SOUND_STATUS_LOST;
    else if (voice.playing)
        *status |= SOUND_STATUS_PLAYING | (voice.looping ? SOUND_STATUS_LOOPING : 0);
    return true;
}

bool SoundBuffer::Restore()
{
    if (!device->Revive())
        return false;
    std::lock_guard lock(device->mixer.Guard());
    // Only the lost flag clears: samples, position and volume stay, and the buffer stays stopped
    // until Play.
    voice.lost = false;
    return true;
}
