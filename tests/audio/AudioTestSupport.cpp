/*
 * Helpers shared by the sound tests. They make Ogg Vorbis tones and decode them back to 16-bit
 * samples, measure peaks in interleaved stereo output, and install a null sound output, device and
 * filled buffers for a test's lifetime. SoundTest runs each test in a temporary folder and builds
 * Sound/SOUND.ff from the given sounds before starting the sound system; MusicTest starts it with
 * none. OutputPump pulls mixed output from the null output on a thread, paced by the wall clock.
 */
#include "AudioTestSupport.h"

#include "audio/Sound.h"
#include "audio/WaveImage.h"
#include "platform/PlatformState.h"
#include "platform/sound/SoundMixer.h"
#include "resources/ObjectDefinitions.h"
#include "resources/ResourceState.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include "tools/oggencode/OggEncoder.h"
#include "tools/oggencode/Tone.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

std::vector<std::uint8_t> EncodeTone(std::size_t frames, int channels, long rate, double amplitude, double frequency)
{
    return EncodeOggVorbis(MakeTone(frequency, amplitude, frames, channels, rate), channels, rate);
}

// Samples are interleaved stereo, so frame i's channel c is at index 2i+c. The loop stops at the
// vector's end even if to is larger, and an empty range gives 0.
int PeakOf(const std::vector<std::int16_t>& stereo, int channel, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < to && 2 * i + 1 < stereo.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(stereo[2 * i + channel])));
    return peak;
}

// Installs a pointer to the member output; the destructor removes it, so this object must outlive
// every use of the sound output.
InstalledNullOutput::InstalledNullOutput(int devices, std::uint32_t caps) : output(devices, caps)
{
    SetSoundOutput(&output);
}

InstalledNullOutput::~InstalledNullOutput() { SetSoundOutput(nullptr); }

// device may be null when creation fails; the cooperative level is set only on a created device.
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
    // Two bytes per 16-bit sample; for example, 100 stereo frames are 200 samples and 400 bytes.
    desc.bufferBytes = static_cast<std::uint32_t>(samples.size() * 2);
    desc.format = Pcm16Format(static_cast<std::uint16_t>(channels), rate);
    auto buffer = device.CreateSoundBuffer(desc);
    SoundLockRegions regions;
    // Returns nullptr if the buffer cannot be created or locked, so callers must check.
    if (!buffer || !buffer->Lock(0, 0, &regions, SOUND_LOCK_ENTIRE_BUFFER))
        return nullptr;
    std::memcpy(regions.first, samples.data(), regions.firstBytes);
    buffer->Unlock(regions);
    return buffer;
}

std::vector<std::int16_t> DecodedSamples(const std::vector<std::uint8_t>& piece)
{
    const std::vector<std::uint8_t> image = DecodeOggToWave(piece.data(), piece.size());
    // The decoded image starts with a wave header. Everything after it is read as 16-bit samples,
    // with an odd trailing byte dropped; an image no longer than the header gives no samples.
    std::vector<std::int16_t> samples(image.size() > kWaveHeaderSize ? (image.size() - kWaveHeaderSize) / 2 : 0);
    if (!samples.empty())
        std::memcpy(samples.data(), image.data() + kWaveHeaderSize, samples.size() * 2);
    return samples;
}

void SoundTest::SetUp()
{
    ResetPlatformState();
    ResetResourceState();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
}

void SoundTest::TearDown()
{
    // Sound is shut down while still in the temporary folder, before the working folder and global
    // state are restored.
    ShutdownSound();
    std::filesystem::current_path(previousFolder);
    ResetResourceState();
    ResetPlatformState();
}

// Each sound becomes one entry of Sound/SOUND.ff. Sounds with a definition name also get a wave
// object definition pointing at that entry. The result is whether InitSound succeeds; a failed
// file write is reported as a test failure instead.
bool SoundTest::StartSound(const std::vector<Sound>& sounds)
{
    std::vector<FolderFileEntry> entries;
    for (const Sound& sound : sounds) {
        entries.push_back({sound.entry, std::string(sound.bytes.begin(), sound.bytes.end())});
        if (!sound.definition.empty())
            objectDefinitions.push_back(
                {sound.definition, sound.entry, sound.scale, "NONE", "NONE", 0, CLASS_ID_WAVE, "e", 0});
    }
    std::string error;
    std::filesystem::create_directories(dir.Path() / "Sound");
    EXPECT_TRUE(WriteFolderFile((dir.Path() / "Sound" / "SOUND.ff").string(), entries, error)) << error;
    return InitSound(&window);
}

void MusicTest::SetUp()
{
    SoundTest::SetUp();
    ASSERT_TRUE(StartSound({}));
}

void MusicTest::TearDown()
{
    // Music is stopped before the sound system it plays through is shut down.
    music.Stop();
    SoundTest::TearDown();
}

OutputPump::OutputPump(NullSoundOutput& output, double speed) : output(output)
{
    // Every 5 ms, the thread computes how many frames are due since start at speed times the
    // default rate, and pulls only the difference. At speed 2, for example, half a second makes
    // one second's worth of frames due. pulledFrames can be read while it runs; pulled only after
    // Finish.
    thread = std::thread([this, speed] {
        const auto start = std::chrono::steady_clock::now();
        std::size_t frames = 0;
        while (pumping.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            const auto due = static_cast<std::size_t>(elapsed.count() * speed * SoundMixer::kDefaultRate);
            const std::vector<std::int16_t> out = this->output.Pump(due - frames);
            pulled.insert(pulled.end(), out.begin(), out.end());
            frames = due;
            pulledFrames.store(frames);
        }
    });
}

OutputPump::~OutputPump() { Finish(); }

// Clearing the flag ends the loop, and joining the thread makes pulled safe to hand out. The
// destructor calls this, so the thread is always joined.
std::vector<std::int16_t> OutputPump::Finish()
{
    pumping.store(false);
    if (thread.joinable())
        thread.join();
    return std::move(pulled);
}
