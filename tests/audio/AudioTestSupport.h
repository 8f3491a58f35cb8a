#pragma once
// Sound data, a null device and measurements shared by the audio tests.
#include "audio/MusicThread.h"
#include "platform/WindowSystem.h"
#include "platform/sound/NullSoundOutput.h"
#include "platform/sound/SoundDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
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

// The PCM that DecodeOggToWave makes of a piece.
std::vector<std::int16_t> DecodedSamples(const std::vector<std::uint8_t>& piece);

// Each case runs in a private working folder on a null device with one
// device; resource and platform state start and end empty. StartSound
// writes the sound archive and definitions given, then runs InitSound.
class SoundTest : public testing::Test {
protected:
    struct Sound {
        std::string definition;
        std::string entry;
        float scale;
        std::vector<std::uint8_t> bytes;
    };

    void SetUp() override;
    void TearDown() override;
    bool StartSound(const std::vector<Sound>& sounds);
    std::vector<std::int16_t> Pump(std::size_t frames) { return null.output.Pump(frames); }

    TempDir dir;
    InstalledNullOutput null;
    PlatformWindow window;

private:
    std::filesystem::path previousFolder;
};

// Sound started without sounds, and a music thread of the case's own that
// is stopped before sound shuts down.
class MusicTest : public SoundTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CGMusicThread music;
};

// Pulls the mixed output on a thread of its own at `speed` times real time,
// as a sound card would, keeping what it pulled.
class OutputPump {
public:
    OutputPump(NullSoundOutput& output, double speed);
    ~OutputPump();
    // Ends the pulling and hands over the interleaved stereo pulled so far.
    std::vector<std::int16_t> Finish();
    // Frames pulled so far.
    std::size_t Pulled() const { return pulledFrames.load(); }

private:
    NullSoundOutput& output;
    std::atomic<bool> pumping{true};
    std::atomic<std::size_t> pulledFrames{0};
    std::vector<std::int16_t> pulled;
    std::thread thread;
};
