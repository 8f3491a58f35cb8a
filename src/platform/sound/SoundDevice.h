#pragma once
// The sound device: lists the devices, opens the default one on the current
// output, and makes the primary buffer (which sets the output format) and
// the secondary buffers the game plays. Buffers may outlive the device.
#include "platform/WinTypes.h"
#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

class SoundDeviceState;

// Calls `callback` for every device of the current output, the default
// entry first, until it returns false.
void EnumerateSoundDevices(const std::function<bool(const SoundDeviceInfo&)>& callback);

// The primary buffer stands for the device's own output; its format sets
// the rate everything is mixed at.
class PrimarySoundBuffer {
public:
    // PCM, 1 or 2 channels, 8 or 16 bits, 8000 … 96000 Hz, with a block
    // align and byte rate that fit. Needs the priority cooperative level.
    bool SetFormat(const SoundFormat& format);

private:
    friend class SoundDevice;
    PrimarySoundBuffer(std::shared_ptr<SoundDeviceState> device, bool priority);

    std::shared_ptr<SoundDeviceState> device;
    bool priority;
};

class SoundDevice {
public:
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Needed before any buffer is made; `window` must exist.
    bool SetCooperativeLevel(HWND window, SoundCooperativeLevel level);
    // SOUND_CAPS_* of the device.
    std::uint32_t GetCaps() const;
    // Null before a cooperative level was set.
    std::unique_ptr<PrimarySoundBuffer> CreatePrimaryBuffer();
    // A stopped, silent buffer of 16-bit PCM, mono or stereo, at a rate of
    // SOUND_RATE_MIN … SOUND_RATE_MAX, holding at least one frame. Null when
    // the description is not one of those or no cooperative level was set.
    std::unique_ptr<SoundBuffer> CreateSoundBuffer(const SoundBufferDesc& desc);

private:
    friend std::unique_ptr<SoundDevice> CreateSoundDevice();
    SoundDevice(std::shared_ptr<SoundDeviceState> state, std::uint32_t caps);

    std::shared_ptr<SoundDeviceState> state;
    std::uint32_t caps;
    SoundCooperativeLevel level = SOUND_COOPERATIVE_NORMAL;
    bool levelSet = false;
};

// Opens the default device of the current output; null when there is none.
std::unique_ptr<SoundDevice> CreateSoundDevice();
