#pragma once
// What a sound device and its buffers share: the mixer and the output it
// plays to. Every buffer holds it, so a buffer that outlives its device stays
// safe to use.
#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundOutput.h"

#include <cstdint>
#include <mutex>

class SoundDeviceState {
public:
    explicit SoundDeviceState(ISoundOutput& output);
    ~SoundDeviceState();
    SoundDeviceState(const SoundDeviceState&) = delete;
    SoundDeviceState& operator=(const SoundDeviceState&) = delete;

    bool Open();
    // True while the output plays; once it has gone, every buffer is lost.
    bool CheckAlive();
    // Opens the output again when it has gone. True when it plays.
    bool Revive();
    // Reopens the output at another rate.
    bool ChangeRate(std::uint32_t rate);

    SoundMixer mixer;

private:
    // Taken before the mixer's guard and never while holding it: closing an
    // output waits for its thread, which may be waiting for the mixer.
    std::mutex outputGuard;
    ISoundOutput& output;
    bool open = false;
};
