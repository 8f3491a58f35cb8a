#pragma once
// What stands behind the sound device: a place the mixed stereo goes to. Two
// exist: SDL audio (a real device, or SDL's disk driver for capturing) and the
// null output (no device; tests may make it pretend to have one and pull the
// mixed output themselves).
#include "platform/sound/SoundTypes.h"

#include <cstdint>
#include <vector>

class SoundMixer;

class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;
    // The devices that could play, the default first; empty without a device.
    virtual std::vector<SoundDeviceInfo> ListDevices() = 0;
    // SOUND_CAPS_* of the default device.
    virtual std::uint32_t Caps() = 0;
    // Starts pulling 16-bit stereo at `rate` Hz from the mixer. False when no
    // device can be opened or one is open already.
    virtual bool Open(SoundMixer& mixer, std::uint32_t rate) = 0;
    virtual void Close() = 0;
    // False once the open device has gone away (unplugged, server ended).
    virtual bool IsAlive() = 0;
};

ISoundOutput& SdlSoundOutput();

// nullptr restores the SDL output. The caller keeps ownership.
void SetSoundOutput(ISoundOutput* output);
ISoundOutput& CurrentSoundOutput();
