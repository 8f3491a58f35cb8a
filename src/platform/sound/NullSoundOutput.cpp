/*
 * Stands in for a sound output that plays nothing. It lists a set number of devices, attaches to
 * at most one mixer at a time, and mixes samples only when Pump is called. SetGone acts as if the
 * device were lost: IsAlive turns false, Pump returns nothing and new opens fail. Every method
 * locks the same mutex.
 */
#include "platform/sound/NullSoundOutput.h"
#include "platform/sound/SoundMixer.h"

NullSoundOutput::NullSoundOutput(int devices, std::uint32_t caps) : devices(devices), caps(caps) {}

std::vector<SoundDeviceInfo> NullSoundOutput::ListDevices()
{
    std::vector<SoundDeviceInfo> list;
    // With no devices even the primary entry is left out; otherwise a primary driver entry comes
    // first, so 2 devices give 3 entries.
    if (devices <= 0)
        return list;
    list.push_back({false, "Primary Sound Driver", "null"});
    for (int i = 0; i < devices; ++i)
        list.push_back({true, "Null sound device", "null"});
    return list;
}

bool NullSoundOutput::Open(SoundMixer& target, std::uint32_t openRate)
{
    std::lock_guard lock(guard);
    // A second Open fails until Close has run, since only one mixer can be attached.
    if (devices <= 0 || gone || mixer)
        return false;
    mixer = &target;
    rate = openRate;
    return true;
}

void NullSoundOutput::Close()
{
    std::lock_guard lock(guard);
    mixer = nullptr;
    rate = 0;
}

bool NullSoundOutput::IsAlive()
{
    std::lock_guard lock(guard);
    return mixer && !gone;
}

std::vector<std::int16_t> NullSoundOutput::Pump(std::size_t frames)
{
    std::lock_guard lock(guard);
    std::vector<std::int16_t> out;
    if (!mixer || gone)
        return out;
    // Two samples per frame, so 256 frames give a vector of 512 values.
    out.resize(2 * frames);
    mixer->Mix(out.data(), frames);
    return out;
}

void NullSoundOutput::SetGone(bool isGone)
{
    std::lock_guard lock(guard);
    gone = isGone;
}

bool NullSoundOutput::IsOpen()
{
    std::lock_guard lock(guard);
    return mixer != nullptr;
}

std::uint32_t NullSoundOutput::OpenRate()
{
    std::lock_guard lock(guard);
    return rate;
}
