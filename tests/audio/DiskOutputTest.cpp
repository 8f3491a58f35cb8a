// The SDL output, captured through SDL's disk driver: what the mixer plays
// reaches the device unchanged.
#include "AudioTestSupport.h"

#include "platform/sound/SoundMixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The mixing rate of the primary format and of the buffers. At 16-bit stereo one frame is 4 bytes,
// so the byte rate given below is kRate * 4 = 88200.
constexpr std::uint32_t kRate = 22050;

// Chooses SDL's disk driver writing to a file for the life of the object.
class DiskDriver {
public:
    // Each variable's current state is saved before it is overwritten, so the destructor can put
    // back exactly what was there. PlayAndCapture constructs this before creating the device,
    // since SDL reads these variables when it opens audio.
    explicit DiskDriver(const std::string& file)
    {
        Remember("SDL_AUDIODRIVER", driver);
        Remember("SDL_DISKAUDIOFILE", diskFile);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    ~DiskDriver()
    {
        Restore("SDL_AUDIODRIVER", driver);
        Restore("SDL_DISKAUDIOFILE", diskFile);
    }

private:
    // Keeps "unset" apart from "set to an empty string", so Restore can unset a variable instead
    // of leaving it set but empty.
    struct Saved {
        bool set = false;
        std::string value;
    };

    static void Remember(const char* name, Saved& saved)
    {
        const char* value = std::getenv(name);
        saved.set = value != nullptr;
        saved.value = value ? value : "";
    }

    static void Restore(const char* name, const Saved& saved)
    {
        if (saved.set)
            setenv(name, saved.value.c_str(), 1);
        else
            unsetenv(name);
    }

    Saved driver;
    Saved diskFile;
};

// Whole cycles of a cosine (so the first sample is not 0) at 0.8 of full scale.
std::vector<std::int16_t> CosineRing(std::size_t frames, int cycles)
{
    // Interleaved stereo: frame i is at 2 * i (left) and 2 * i + 1 (right), and both channels get
    // the same value.
    std::vector<std::int16_t> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // Because `cycles` whole periods fit exactly into `frames`, the sample after the last one
        // continues the wave, so a looping buffer wraps without a jump. For example,
        // CosineRing(2205, 44) is 44 periods in 0.1 s at 22050 Hz, a 440 Hz tone. 26214 is about
        // 0.8 of 32767.
        const double phase = 2.0 * std::numbers::pi * cycles * double(i) / double(frames);
        samples[2 * i] = samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(26214.0 * std::cos(phase)));
    }
    return samples;
}

class DiskOutputTest : public testing::Test {
protected:
    // Plays `ring` looping at `attenuation` for `duration` and returns the
    // stereo that reached the device, from the first sound on.
    std::vector<std::int16_t> PlayAndCapture(const std::vector<std::int16_t>& ring, std::int32_t attenuation,
                                             std::chrono::milliseconds duration)
    {
        // The raw capture lands in this case's temporary folder.
        const std::string file = dir / "out.raw";
        {
            // The inner scope ends the buffer, the device and the environment override before the
            // file is read back.
            DiskDriver disk(file);
            SetSoundOutput(nullptr);
            auto device = CreateSoundDevice();
            EXPECT_TRUE(device) << "the disk driver counts as a device";
            if (!device)
                return {};
            PlatformWindow window;
            device->SetCooperativeLevel(&window, SOUND_COOPERATIVE_PRIORITY);
            auto primary = device->CreatePrimaryBuffer();
            // PCM, 2 channels, 22050 Hz, 88200 bytes per second, 4-byte frames, 16 bits.
            EXPECT_TRUE(primary->SetFormat({SOUND_FORMAT_PCM, 2, kRate, kRate * 4, 4, 16}));
            auto buffer = MakeFilledBuffer(*device, 2, kRate, ring);
            EXPECT_TRUE(buffer);
            if (!buffer)
                return {};
            buffer->SetVolume(attenuation);
            buffer->Play(SOUND_PLAY_LOOPING);
            std::this_thread::sleep_for(duration);
            buffer->Stop();
        }
        // The file holds raw samples in native byte order. An odd trailing byte is dropped by the
        // division by 2.
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        // Leading zero samples are the silence written before the buffer started playing, so they
        // are skipped.
        std::size_t first = 0;
        while (first < samples.size() && samples[first] == 0)
            ++first;
        // Rounds down to an even index so the result starts on a left sample. For example, a first
        // non-zero at 7 becomes 6.
        first -= first % 2;
        return std::vector<std::int16_t>(samples.begin() + static_cast<std::ptrdiff_t>(first), samples.end());
    }

    TempDir dir;
};

} // namespace

TEST_F(DiskOutputTest, AToneAtMinus600ComesOutAtHalfAmplitude)
{
    // A 0.1 s, 440 Hz ring at -600, played for 0.4 s. Both channels must peak at half of 26214,
    // about 13107, within 1 %, over the first 4410 frames (0.2 s).
    const auto out = PlayAndCapture(CosineRing(2205, 44), -600, 400ms);
    ASSERT_GT(out.size(), 2u * 4410);
    const double ratio = PeakOf(out, 0, 0, 4410) / 26214.0;
    EXPECT_NEAR(ratio, 0.5, 0.01);
    EXPECT_NEAR(PeakOf(out, 1, 0, 4410) / 26214.0, 0.5, 0.01);
}

TEST_F(DiskOutputTest, ALoopingRingPlaysOnAcrossTheWrap)
{
    // A quarter-second ring played for over two of its rounds.
    const auto ring = CosineRing(5512, 50);
    // At attenuation 0 the output must equal the ring sample for sample. ring.size() is 2 * 5512,
    // so i % ring.size() walks the interleaved ring and wraps twice within the 2 * 5512 + 2000
    // frames compared.
    const auto out = PlayAndCapture(ring, 0, 700ms);
    const std::size_t frames = 2 * 5512 + 2000;
    ASSERT_GT(out.size(), 2 * frames);
    for (std::size_t i = 0; i < 2 * frames; ++i)
        ASSERT_EQ(out[i], ring[i % ring.size()]) << "sample " << i;
}
