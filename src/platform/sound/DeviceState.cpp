/*
 * Keeps a sound output open for the mixer, and reopens it when it has gone or its rate changes.
 * Every method works under outputGuard, and takes the mixer's guard inside it only while mixer
 * state changes, never around closing or opening the output. When the output is found not to be
 * playing, every buffer the mixer holds is marked lost.
 */
#include "platform/sound/DeviceState.h"

SoundDeviceState::SoundDeviceState(ISoundOutput& output) : output(output) {}

SoundDeviceState::~SoundDeviceState()
{
    // An output that never opened, or failed to reopen, is not closed.
    if (open)
        output.Close();
}

bool SoundDeviceState::Open()
{
    std::lock_guard lock(outputGuard);
    open = output.Open(mixer, mixer.OutputRate());
    return open;
}

bool SoundDeviceState::CheckAlive()
{
    std::lock_guard lock(outputGuard);
    const bool alive = open && output.IsAlive();
    if (!alive) {
        std::lock_guard mixing(mixer.Guard());
        mixer.LoseAll();
    }
    return alive;
}

bool SoundDeviceState::Revive()
{
    std::lock_guard lock(outputGuard);
    if (open && output.IsAlive())
        return true;
    if (open)
        output.Close();
    open = output.Open(mixer, mixer.OutputRate());
    return open;
}

bool SoundDeviceState::ChangeRate(std::uint32_t rate)
{
    std::lock_guard lock(outputGuard);
    // Asking for the rate the output already plays at does nothing; at 44100, a request for 44100
    // keeps the output as it is.
    if (open && rate == mixer.OutputRate())
        return true;
    if (open)
        output.Close();
    {
        // The mixer's rate is changed only after the old output has been closed, and under the
        // mixer's guard.
        std::lock_guard mixing(mixer.Guard());
        mixer.SetOutputRate(rate);
    }
    open = output.Open(mixer, rate);
    return open;
}
