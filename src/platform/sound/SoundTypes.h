#pragma once
// Formats, flags and limits of the sound device layer. It works the way the
// game expects a sound device to: PCM buffers that are locked and filled by
// byte offset, play cursors in bytes, volumes as attenuation in hundredths of
// a decibel.
#include <cstdint>
#include <string>

constexpr std::uint16_t SOUND_FORMAT_PCM = 1;

struct SoundFormat {
    std::uint16_t formatTag = SOUND_FORMAT_PCM;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// 16-bit PCM of `channels` channels at `rate` Hz.
constexpr SoundFormat Pcm16Format(std::uint16_t channels, std::uint32_t rate)
{
    const auto blockAlign = static_cast<std::uint16_t>(2 * channels);
    return SoundFormat{SOUND_FORMAT_PCM, channels, rate, rate * blockAlign, blockAlign, 16};
}

// Secondary buffer capabilities.
constexpr std::uint32_t SOUND_BUFFER_CTRL_VOLUME = 0x01;

struct SoundBufferDesc {
    std::uint32_t flags = 0;
    std::uint32_t bufferBytes = 0;
    SoundFormat format;
};

// Device capabilities.
constexpr std::uint32_t SOUND_CAPS_PRIMARY_STEREO = 0x01;
constexpr std::uint32_t SOUND_CAPS_PRIMARY_16BIT = 0x02;
// Only a general wave-output layer stands behind the device, no driver of its own.
constexpr std::uint32_t SOUND_CAPS_EMULATED_DRIVER = 0x04;

enum SoundCooperativeLevel { SOUND_COOPERATIVE_NORMAL = 1, SOUND_COOPERATIVE_PRIORITY = 2 };

// Play flags.
constexpr std::uint32_t SOUND_PLAY_LOOPING = 0x01;

// Lock flags.
constexpr std::uint32_t SOUND_LOCK_FROM_WRITE_CURSOR = 0x01;
constexpr std::uint32_t SOUND_LOCK_ENTIRE_BUFFER = 0x02;

// Buffer status bits.
constexpr std::uint32_t SOUND_STATUS_PLAYING = 0x01;
constexpr std::uint32_t SOUND_STATUS_LOST = 0x02;
constexpr std::uint32_t SOUND_STATUS_LOOPING = 0x04;

// Attenuation in hundredths of a decibel.
constexpr std::int32_t SOUND_VOLUME_MIN = -10000;
constexpr std::int32_t SOUND_VOLUME_MAX = 0;

// Sample rates a secondary buffer may have.
constexpr std::uint32_t SOUND_RATE_MIN = 100;
constexpr std::uint32_t SOUND_RATE_MAX = 200000;

// The largest buffer the layer makes.
constexpr std::uint32_t SOUND_BUFFER_MAX_BYTES = 0x0FFFFFFF;

// One or two regions of a locked buffer: the second is the part that wrapped
// round to the start, null when nothing wrapped.
struct SoundLockRegions {
    void* first = nullptr;
    std::uint32_t firstBytes = 0;
    void* second = nullptr;
    std::uint32_t secondBytes = 0;
};

// One entry of the device list. The default device comes first and has no
// identifier; every real device after it has one.
struct SoundDeviceInfo {
    bool hasIdentifier = false;
    std::string description;
    std::string module;
};
