#pragma once
// The output for no device. By default it lists no device, so the game finds
// no sound and stays silent. Tests may give it a device with chosen
// capabilities and pull the mixed output by hand, or make the device go away.
#include "platform/sound/SoundOutput.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class NullSoundOutput final : public ISoundOutput {
public:
    // `devices` devices with an identifier (after the default entry) and
    // SOUND_CAPS_* `caps`.
    explicit NullSoundOutput(int devices = 0,
                             std::uint32_t caps = SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT);

    std::vector<SoundDeviceInfo> ListDevices() override;
    std::uint32_t Caps() override { return caps; }
    bool Open(SoundMixer& mixer, std::uint32_t rate) override;
    void Close() override;
    bool IsAlive() override;

    // Mixes `frames` stereo frames now and returns them; empty when closed.
    std::vector<std::int16_t> Pump(std::size_t frames);
    // The device disappears (true) or may be opened again (false).
    void SetGone(bool gone);
    bool IsOpen();
    std::uint32_t OpenRate();

private:
    std::mutex guard; // Pump may run on a thread standing in for the device's
    int devices;
    std::uint32_t caps;
    SoundMixer* mixer = nullptr;
    std::uint32_t rate = 0;
    bool gone = false;
};
