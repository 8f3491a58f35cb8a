#include "AudioTestSupport.h"

#include "tools/oggencode/OggEncoder.h"
#include "tools/oggencode/Tone.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::vector<std::uint8_t> EncodeTone(std::size_t frames, int channels, long rate, double amplitude, double frequency)
{
    return EncodeOggVorbis(MakeTone(frequency, amplitude, frames, channels, rate), channels, rate);
}

int PeakOf(const std::vector<std::int16_t>& stereo, int channel, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < to && 2 * i + 1 < stereo.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(stereo[2 * i + channel])));
    return peak;
}

InstalledNullOutput::InstalledNullOutput(int devices, std::uint32_t caps) : output(devices, caps)
{
    SetSoundOutput(&output);
}

InstalledNullOutput::~InstalledNullOutput() { SetSoundOutput(nullptr); }

NullDevice::NullDevice() : device(CreateSoundDevice())
{
    if (device)
        device->SetCooperativeLevel(&window, SOUND_COOPERATIVE_PRIORITY);
}

std::unique_ptr<SoundBuffer> MakeFilledBuffer(SoundDevice& device, int channels, std::uint32_t rate,
                                              const std::vector<std::int16_t>& samples)
{
    SoundBufferDesc desc;
    desc.flags = SOUND_BUFFER_CTRL_VOLUME;
    desc.bufferBytes = static_cast<std::uint32_t>(samples.size() * 2);
    desc.format.channels = static_cast<std::uint16_t>(channels);
    desc.format.samplesPerSec = rate;
    desc.format.bitsPerSample = 16;
    desc.format.blockAlign = static_cast<std::uint16_t>(2 * channels);
    desc.format.avgBytesPerSec = rate * desc.format.blockAlign;
    auto buffer = device.CreateSoundBuffer(desc);
    SoundLockRegions regions;
    if (!buffer || !buffer->Lock(0, 0, &regions, SOUND_LOCK_ENTIRE_BUFFER))
        return nullptr;
    std::memcpy(regions.first, samples.data(), regions.firstBytes);
    buffer->Unlock(regions);
    return buffer;
}
