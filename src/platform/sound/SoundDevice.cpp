/*
 * Sets up the device layer on the current output. CreateSoundDevice opens a shared
 * SoundDeviceState, and the device hands that state to every primary and secondary buffer it
 * makes, so buffers keep it alive after the device is gone. A cooperative level must be set before
 * either kind of buffer is made, and only the priority level lets the primary buffer change the
 * mix rate.
 */
#include "platform/sound/SoundDevice.h"
#include "platform/sound/DeviceState.h"

void EnumerateSoundDevices(const std::function<bool(const SoundDeviceInfo&)>& callback)
{
    // The list is fetched once; returning false from the callback skips the remaining entries.
    for (const SoundDeviceInfo& device : CurrentSoundOutput().ListDevices())
        if (!callback(device))
            return;
}

PrimarySoundBuffer::PrimarySoundBuffer(std::shared_ptr<SoundDeviceState> device, bool priority)
    : device(std::move(device)), priority(priority)
{
}

bool PrimarySoundBuffer::SetFormat(const SoundFormat& format)
{
    // Only samplesPerSec reaches the device; channels and bit depth are only checked. For example,
    // 44100 Hz 16-bit stereo needs blockAlign 4 and avgBytesPerSec 176400.
    const bool valid = format.formatTag == SOUND_FORMAT_PCM && (format.channels == 1 || format.channels == 2) &&
                       (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSec >= 8000 &&
                       format.samplesPerSec <= 96000 &&
                       format.blockAlign == format.channels * format.bitsPerSample / 8 &&
                       format.avgBytesPerSec == format.samplesPerSec * format.blockAlign;
    // The mix is always 16-bit stereo; the format chooses its rate.
    return priority && valid && device->ChangeRate(format.samplesPerSec);
}

SoundDevice::SoundDevice(std::shared_ptr<SoundDeviceState> state, std::uint32_t caps)
    : state(std::move(state)), caps(caps)
{
}

SoundDevice::~SoundDevice() = default;

bool SoundDevice::SetCooperativeLevel(HWND window, SoundCooperativeLevel newLevel)
{
    if (!window || (newLevel != SOUND_COOPERATIVE_NORMAL && newLevel != SOUND_COOPERATIVE_PRIORITY))
        return false;
    // The level may be changed later; a primary buffer keeps the priority flag it was made with.
    level = newLevel;
    levelSet = true;
    return true;
}

std::uint32_t SoundDevice::GetCaps() const { return caps; }

std::unique_ptr<PrimarySoundBuffer> SoundDevice::CreatePrimaryBuffer()
{
    if (!levelSet)
        return nullptr;
    return std::unique_ptr<PrimarySoundBuffer>(new PrimarySoundBuffer(state, level == SOUND_COOPERATIVE_PRIORITY));
}

std::unique_ptr<SoundBuffer> SoundDevice::CreateSoundBuffer(const SoundBufferDesc& desc)
{
    const SoundFormat& format = desc.format;
    // Secondary buffers must be 16-bit because the mixer reads them as 16-bit words; bufferBytes
    // of at least blockAlign guarantees one whole frame.
    const bool valid = format.formatTag == SOUND_FORMAT_PCM && (format.channels == 1 || format.channels == 2) &&
                       format.bitsPerSample == 16 && format.blockAlign == format.channels * 2 &&
                       format.samplesPerSec >= SOUND_RATE_MIN && format.samplesPerSec <= SOUND_RATE_MAX &&
                       format.avgBytesPerSec == format.samplesPerSec * format.blockAlign &&
                       desc.bufferBytes >= format.blockAlign && desc.bufferBytes <= SOUND_BUFFER_MAX_BYTES;
    if (!levelSet || !valid)
        return nullptr;
    return std::unique_ptr<SoundBuffer>(new SoundBuffer(state, desc));
}

std::unique_ptr<SoundDevice> CreateSoundDevice()
{
    ISoundOutput& output = CurrentSoundOutput();
    auto state = std::make_shared<SoundDeviceState>(output);
    if (!state->Open())
        return nullptr;
    // The caps reported are the output's.
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state), output.Caps()));
}
