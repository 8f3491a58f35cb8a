#pragma once
// Sound data, a null device and measurements shared by the audio tests.
#include "platform/WindowSystem.h"
#include "platform/sound/NullSoundOutput.h"
#include "platform/sound/SoundDevice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// An Ogg Vorbis sine tone of `frames` samples per channel.
std::vector<std::uint8_t> EncodeTone(std::size_t frames, int channels, long rate, double amplitude = 0.5,
                                     double frequency = 440.0);

// The largest magnitude among samples [from, to) of one channel of
// interleaved stereo.
int PeakOf(const std::vector<std::int16_t>& stereo, int channel, std::size_t from, std::size_t to);

// A null output with `devices` devices, installed for the life of the object.
class InstalledNullOutput {
public:
    explicit InstalledNullOutput(int devices = 1,
                                 std::uint32_t caps = SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT);
    ~InstalledNullOutput();
    NullSoundOutput output;
};

// A device on an installed null output, at the priority level.
struct NullDevice {
    NullDevice();
    InstalledNullOutput installed;
    PlatformWindow window;
    std::unique_ptr<SoundDevice> device;
};

// A stereo or mono 16-bit buffer of `frames` frames at `rate`, filled with
// `samples` (interleaved) and able to change its volume.
std::unique_ptr<SoundBuffer> MakeFilledBuffer(SoundDevice& device, int channels, std::uint32_t rate,
                                              const std::vector<std::int16_t>& samples);
