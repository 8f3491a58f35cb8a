// The software mixer and the buffers it plays, pulled by hand through the
// null output.
#include "AudioTestSupport.h"

#include "platform/sound/SoundMixer.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>

namespace {

// Sample rate given to most buffers. The exact-sample tests, such as the looping ramp, expect each
// output frame to take one source frame, so the null output must run at this same rate until a
// primary buffer's SetFormat changes it.
constexpr std::uint32_t kRate = 22050;

// Gives frames × channels interleaved samples, all set to one value. For example, Constant(256, 1,
// 20000) is 256 samples, which is 512 bytes once copied into a buffer.
std::vector<std::int16_t> Constant(std::size_t frames, int channels, std::int16_t value)
{
    return std::vector<std::int16_t>(frames * channels, value);
}

// 0, 100, 200, … in every channel.
std::vector<std::int16_t> Ramp(std::size_t frames, int channels)
{
    // Frame i holds 100 × i in each channel, so a played frame's value shows which source frame it
    // came from. The value fits an int16 only up to frame 327, and these tests use at most 200
    // frames, whose largest value is 19900.
    std::vector<std::int16_t> samples(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = static_cast<std::int16_t>(100 * i);
    return samples;
}

// Each test gets its own null output and device. The tests then pull mixed frames by hand instead
// of waiting for a playback thread.
class SoundMixerTest : public testing::Test {
protected:
    NullDevice null;
    // Dereferences without a check. Only the gain test asserts that the device exists first.
    SoundDevice& device() { return *null.device; }
    // Returns interleaved stereo output, left then right. That is why the tests read out[2 * i]
    // for frame i's left channel and out[2 * i + 1] for its right.
    std::vector<std::int16_t> Pump(std::size_t frames) { return null.installed.output.Pump(frames); }
};

} // namespace

// attenuation is the value passed to SetVolume, and ratio is 10^(attenuation / 2000). For example,
// -600 gives 10^-0.3 ≈ 0.501187, and -2000 gives 0.1.
struct GainCase {
    std::int32_t attenuation;
    double ratio;
};

// Names each case by its attenuation in failure messages.
void PrintTo(const GainCase& c, std::ostream* out) { *out << c.attenuation; }

class SoundMixerGainTest : public SoundMixerTest, public testing::WithParamInterface<GainCase> {};

TEST_P(SoundMixerGainTest, ScalesByTenToTheAttenuationOverTwoThousand)
{
    ASSERT_TRUE(null.device);
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(256, 1, 20000));
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(buffer->SetVolume(GetParam().attenuation));
    ASSERT_TRUE(buffer->Play(SOUND_PLAY_LOOPING));
    // The buffer is 256 frames long and loops, so frame 50 is well inside the constant signal.
    // Both output channels carry the mono source.
    const auto out = Pump(100);
    // The tolerance of 1.0 also covers the -10000 case. There, 10^-5 × 20000 is 0.2, but the case
    // expects 0.
    const double expected = 20000 * GetParam().ratio;
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_NEAR(out[2 * 50 + channel], expected, 1.0) << "channel " << channel;
}

INSTANTIATE_TEST_SUITE_P(Attenuations, SoundMixerGainTest,
                         testing::Values(GainCase{0, 1.0}, GainCase{-600, 0.501187}, GainCase{-2000, 0.1},
                                         GainCase{-6000, 0.001}, GainCase{-10000, 0.0}),
                         CaseName());

// Shows how voices are summed per channel. The stereo buffer keeps its own left and right values,
// and the mono voices are added to both sides.
TEST_F(SoundMixerTest, StereoKeepsItsChannelsAndVoicesAddUpWithClipping)
{
    std::vector<std::int16_t> stereo(2 * 64);
    for (std::size_t i = 0; i < 64; ++i) {
        stereo[2 * i] = 1000;
        stereo[2 * i + 1] = -2000;
    }
    auto first = MakeFilledBuffer(device(), 2, kRate, stereo);
    auto second = MakeFilledBuffer(device(), 1, kRate, Constant(64, 1, 30000));
    ASSERT_TRUE(first && second);
    first->Play(SOUND_PLAY_LOOPING);
    auto out = Pump(10);
    // Index 10 is frame 5 left, and index 11 is frame 5 right.
    EXPECT_EQ(out[10], 1000);
    EXPECT_EQ(out[11], -2000);

    second->Play(SOUND_PLAY_LOOPING);
    out = Pump(10);
    // The stereo voice plus one mono voice: 1000 + 30000 = 31000 on the left, and -2000 + 30000 =
    // 28000 on the right.
    EXPECT_EQ(out[10], 31000);
    EXPECT_EQ(out[11], 28000);
    auto loud = MakeFilledBuffer(device(), 1, kRate, Constant(64, 1, 30000));
    loud->Play(SOUND_PLAY_LOOPING);
    out = Pump(10);
    // With a third voice the left sum would be 1000 + 30000 + 30000 = 61000. That is beyond the
    // int16 range, so it is held at 32767.
    EXPECT_EQ(out[10], 32767) << "the sum is clipped, not wrapped";
}

struct RateCase {
    std::uint32_t sourceRate;
    std::uint32_t outputRate;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.sourceRate << " Hz to " << c.outputRate << " Hz"; }

class SoundMixerRateTest : public SoundMixerTest, public testing::WithParamInterface<RateCase> {};

TEST_P(SoundMixerRateTest, ResamplesLinearlyToTheOutputRate)
{
    const RateCase rates = GetParam();
    // Changing the primary buffer's format reopens the null output at the new rate, which is what
    // the next check reads back.
    auto primary = device().CreatePrimaryBuffer();
    ASSERT_TRUE(primary->SetFormat(Pcm16Format(2, rates.outputRate)));
    EXPECT_EQ(null.installed.output.OpenRate(), rates.outputRate);

    // A 200-frame ramp played once. At the largest step, 2.0, the 40 output frames reach only
    // source frame 78, so the end is never hit.
    auto buffer = MakeFilledBuffer(device(), 1, rates.sourceRate, Ramp(200, 1));
    ASSERT_TRUE(buffer);
    buffer->Play(0);
    const auto out = Pump(40);
    // Each output frame advances the source by sourceRate / outputRate frames. Linear
    // interpolation of the ramp therefore gives 100 × step × i. For example, 11025 to 22050 has
    // step 0.5, so output frame 3 sits halfway between 100 and 200, at 150.
    const double step = double(rates.sourceRate) / rates.outputRate;
    for (std::size_t i = 0; i < 40; ++i)
        EXPECT_NEAR(out[2 * i], 100.0 * step * i, 1.5) << "output frame " << i;
}

// Covers equal rates, up-sampling by 2, down-sampling by 2, and an uneven ratio: 8000 to 22050
// gives a step of about 0.3628.
INSTANTIATE_TEST_SUITE_P(Rates, SoundMixerRateTest,
                         testing::Values(RateCase{22050, 22050}, RateCase{11025, 22050}, RateCase{44100, 22050},
                                         RateCase{22050, 44100}, RateCase{8000, 22050}),
                         CaseName());

TEST_F(SoundMixerTest, PlayingOnceStopsAtTheEndAndGoesBackToTheStart)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 5000));
    ASSERT_TRUE(buffer);
    buffer->Play(0);
    std::uint32_t status = 0;
    ASSERT_TRUE(buffer->GetStatus(&status));
    EXPECT_EQ(status, SOUND_STATUS_PLAYING);

    // 30 mono frames of 2 bytes each put the play cursor at byte 60. The write cursor reads the
    // same value.
    auto out = Pump(30);
    std::uint32_t play = 0, write = 0;
    buffer->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 30u * 2);
    EXPECT_EQ(write, play);

    // Only 70 of the 100 frames remain, so output frames 0 to 69 carry 5000 and frame 70 onward is
    // silence.
    out = Pump(100);
    EXPECT_EQ(out[2 * 69], 5000);
    EXPECT_EQ(out[2 * 70], 0) << "nothing after the end";
    buffer->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    // A buffer played once rewinds to 0 when it ends and clears its status. A second Play starts
    // it from the beginning.
    buffer->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 0u);
}

TEST_F(SoundMixerTest, LoopingPlaysOnAcrossTheEnd)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Ramp(100, 1));
    ASSERT_TRUE(buffer);
    buffer->Play(SOUND_PLAY_LOOPING);
    std::uint32_t status = 0;
    buffer->GetStatus(&status);
    EXPECT_EQ(status, SOUND_STATUS_PLAYING | SOUND_STATUS_LOOPING);
    // 250 frames wrap twice, so output frame i plays source frame i % 100.
    const auto out = Pump(250);
    for (std::size_t i = 0; i < 250; ++i)
        ASSERT_EQ(out[2 * i], 100 * static_cast<int>(i % 100)) << "frame " << i;
}

TEST_F(SoundMixerTest, StopHoldsThePositionAndPlayGoesOnFromIt)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Ramp(100, 1));
    buffer->Play(0);
    Pump(10);
    // After 10 frames the position is frame 10, and Stop keeps it there while the mixer outputs
    // silence.
    buffer->Stop();
    EXPECT_EQ(Pump(5)[0], 0);
    buffer->Play(0);
    // Playing again resumes at frame 10, whose value is 100 × 10.
    EXPECT_EQ(Pump(1)[0], 1000);
    // Positions are in bytes. Byte 40 is mono frame 20, which holds 2000.
    ASSERT_TRUE(buffer->SetCurrentPosition(40));
    EXPECT_EQ(Pump(1)[0], 2000);
    // The buffer is 200 bytes, so a position equal to or past its size is refused.
    EXPECT_FALSE(buffer->SetCurrentPosition(200)) << "beyond the buffer";
}

TEST_F(SoundMixerTest, LockThatWrapsGivesTwoRegionsWrittenAtTheEndAndTheStart)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 0));
    ASSERT_TRUE(buffer);
    SoundLockRegions regions;
    // Asks for 40 bytes from byte 180 of a 200-byte buffer. The first region is bytes 180 to 199
    // (20 bytes), and the rest wraps to bytes 0 to 19.
    ASSERT_TRUE(buffer->Lock(180, 40, &regions));
    EXPECT_EQ(regions.firstBytes, 20u);
    ASSERT_NE(regions.second, nullptr);
    EXPECT_EQ(regions.secondBytes, 20u);
    const std::vector<std::int16_t> ones(10, 1111), twos(10, 2222);
    std::memcpy(regions.first, ones.data(), 20);
    std::memcpy(regions.second, twos.data(), 20);
    ASSERT_TRUE(buffer->Unlock(regions));

    buffer->Play(SOUND_PLAY_LOOPING);
    const auto out = Pump(100);
    // The second region became frames 0 to 9, and the first region became frames 90 to 99. The
    // frames between keep their zeros.
    EXPECT_EQ(out[2 * 0], 2222);
    EXPECT_EQ(out[2 * 9], 2222);
    EXPECT_EQ(out[2 * 10], 0);
    EXPECT_EQ(out[2 * 89], 0);
    EXPECT_EQ(out[2 * 90], 1111);
    EXPECT_EQ(out[2 * 99], 1111);
}

TEST_F(SoundMixerTest, LockFromTheWriteCursorStartsAtThePlayCursor)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 0));
    buffer->Play(SOUND_PLAY_LOOPING);
    // After 25 frames the cursors are at byte 50. With the write-cursor flag the offset argument 0
    // is not used as the start, so the two samples land at frames 25 and 26, the next ones to
    // play.
    Pump(25);
    SoundLockRegions regions;
    ASSERT_TRUE(buffer->Lock(0, 4, &regions, SOUND_LOCK_FROM_WRITE_CURSOR));
    const std::int16_t values[] = {777, 888};
    std::memcpy(regions.first, values, 4);
    ASSERT_TRUE(buffer->Unlock(regions));
    const auto out = Pump(2);
    // out[0] and out[2] are the left channels of the two pumped frames.
    EXPECT_EQ(out[0], 777);
    EXPECT_EQ(out[2], 888);
}

struct BadLock {
    const char* what;
    std::uint32_t offset;
    std::uint32_t bytes;
};

void PrintTo(const BadLock& c, std::ostream* out) { *out << c.what; }

class SoundMixerBadLockTest : public SoundMixerTest, public testing::WithParamInterface<BadLock> {};

TEST_P(SoundMixerBadLockTest, IsRefused)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 0));
    SoundLockRegions regions;
    EXPECT_FALSE(buffer->Lock(GetParam().offset, GetParam().bytes, &regions)) << GetParam().what;
}

// With a 200-byte buffer, these cover an offset equal to the size, a zero length, and a length one
// byte over the size.
INSTANTIATE_TEST_SUITE_P(Cases, SoundMixerBadLockTest,
                         testing::Values(BadLock{"offset at the end", 200, 4}, BadLock{"no bytes", 0, 0},
                                         BadLock{"more than the buffer", 0, 201}),
                         CaseName());

TEST_F(SoundMixerTest, OnlyOneLockAtATimeAndAForeignUnlockWritesNothing)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 0));
    SoundLockRegions regions, again;
    ASSERT_TRUE(buffer->Lock(0, 8, &regions));
    // A second lock is refused while the first is still open, even for the same range.
    EXPECT_FALSE(buffer->Lock(0, 8, &again));
    std::memset(regions.first, 0x11, 8);
    std::int16_t elsewhere[4] = {};
    // Same sizes and second region, but a first pointer that was never handed out, so Unlock
    // refuses it.
    SoundLockRegions foreign = regions;
    foreign.first = elsewhere;
    EXPECT_FALSE(buffer->Unlock(foreign));
    // The refused unlock still ended the lock, so the 0x11 bytes written into the locked region
    // never reach the buffer and frame 0 plays 0.
    EXPECT_FALSE(buffer->Unlock(regions)) << "the bad unlock ended the lock";
    buffer->Play(0);
    EXPECT_EQ(Pump(1)[0], 0);
}

TEST_F(SoundMixerTest, VolumeNeedsTheCapabilityAndAnAttenuationInRange)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 0));
    // Attenuations must lie from -10000 to 0. Both 1 and -10001 fall outside that range.
    EXPECT_FALSE(buffer->SetVolume(1));
    EXPECT_FALSE(buffer->SetVolume(-10001));
    ASSERT_TRUE(buffer->SetVolume(-1234));
    std::int32_t volume = 0;
    ASSERT_TRUE(buffer->GetVolume(&volume));
    EXPECT_EQ(volume, -1234);

    // Unlike MakeFilledBuffer's buffers, this one is made from a desc whose other fields keep
    // their defaults. It is still created, but it refuses volume changes.
    SoundBufferDesc desc;
    desc.bufferBytes = 64;
    // Format tag, channels, rate, byte rate, block align and bits. For mono 16-bit, block align is
    // 2 and byte rate is rate × 2.
    desc.format = {SOUND_FORMAT_PCM, 1, kRate, kRate * 2, 2, 16};
    auto plain = device().CreateSoundBuffer(desc);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->SetVolume(-100));
}

struct BadBuffer {
    const char* what;
    SoundBufferDesc desc;
};

void PrintTo(const BadBuffer& c, std::ostream* out) { *out << c.what; }

class SoundDeviceBadBufferTest : public SoundMixerTest, public testing::WithParamInterface<BadBuffer> {};

TEST_P(SoundDeviceBadBufferTest, IsNotMade)
{
    EXPECT_EQ(device().CreateSoundBuffer(GetParam().desc), nullptr) << GetParam().what;
}

// Each case keeps its other fields consistent so that one rule fails. For example, "three
// channels" still has block align 6 and byte rate kRate × 6, and "smaller than a frame" has 2
// bytes for a 4-byte stereo frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundDeviceBadBufferTest,
    testing::Values(BadBuffer{"8-bit", {0, 64, {SOUND_FORMAT_PCM, 1, kRate, kRate, 1, 8}}},
                    BadBuffer{"three channels", {0, 64, {SOUND_FORMAT_PCM, 3, kRate, kRate * 6, 6, 16}}},
                    BadBuffer{"not PCM", {0, 64, {3, 1, kRate, kRate * 2, 2, 16}}},
                    BadBuffer{"rate too low", {0, 64, {SOUND_FORMAT_PCM, 1, 50, 100, 2, 16}}},
                    BadBuffer{"block align wrong", {0, 64, {SOUND_FORMAT_PCM, 2, kRate, kRate * 2, 2, 16}}},
                    BadBuffer{"byte rate wrong", {0, 64, {SOUND_FORMAT_PCM, 1, kRate, kRate, 2, 16}}},
                    BadBuffer{"smaller than a frame", {0, 2, {SOUND_FORMAT_PCM, 2, kRate, kRate * 4, 4, 16}}}),
    CaseName());

TEST(SoundDeviceTest, BuffersNeedACooperativeLevelAndTheFormatNeedsPriority)
{
    InstalledNullOutput installed;
    auto device = CreateSoundDevice();
    ASSERT_TRUE(device);
    SoundBufferDesc desc;
    desc.bufferBytes = 64;
    desc.format = {SOUND_FORMAT_PCM, 1, kRate, kRate * 2, 2, 16};
    // Before SetCooperativeLevel, neither secondary nor primary buffers are made.
    EXPECT_EQ(device->CreateSoundBuffer(desc), nullptr);
    EXPECT_EQ(device->CreatePrimaryBuffer(), nullptr);

    PlatformWindow window;
    EXPECT_FALSE(device->SetCooperativeLevel(nullptr, SOUND_COOPERATIVE_PRIORITY));
    ASSERT_TRUE(device->SetCooperativeLevel(&window, SOUND_COOPERATIVE_NORMAL));
    EXPECT_NE(device->CreateSoundBuffer(desc), nullptr);
    const SoundFormat format{SOUND_FORMAT_PCM, 2, 44100, 176400, 4, 16};
    // At the normal level a primary buffer is still handed out, but its format cannot be changed.
    EXPECT_FALSE(device->CreatePrimaryBuffer()->SetFormat(format));
    ASSERT_TRUE(device->SetCooperativeLevel(&window, SOUND_COOPERATIVE_PRIORITY));
    auto primary = device->CreatePrimaryBuffer();
    // The correct byte rate is 44100 × 4 = 176400.
    EXPECT_FALSE(primary->SetFormat({SOUND_FORMAT_PCM, 2, 44100, 44100, 4, 16})) << "byte rate wrong";
    EXPECT_TRUE(primary->SetFormat(format));
    EXPECT_EQ(installed.output.OpenRate(), 44100u);
}

TEST(SoundDeviceTest, ListsTheDefaultEntryAndEveryDevice)
{
    // For each device count, enumeration reports every device with an identifier, plus one default
    // entry without one when any device exists. The callback returns true each time so all entries
    // get counted.
    for (int devices : {0, 1, 3}) {
        InstalledNullOutput installed(devices);
        int withIdentifier = 0, withoutIdentifier = 0;
        EnumerateSoundDevices([&](const SoundDeviceInfo& info) {
            ++(info.hasIdentifier ? withIdentifier : withoutIdentifier);
            return true;
        });
        EXPECT_EQ(withIdentifier, devices);
        EXPECT_EQ(withoutIdentifier, devices ? 1 : 0);
        EXPECT_EQ(CreateSoundDevice() != nullptr, devices > 0);
    }
}

TEST(SoundDeviceTest, SdlDummyDriverCountsAsNoDevice)
{
    // The test main chooses the dummy driver unless the caller chose another.
    if (std::string(getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "") != "dummy")
        GTEST_SKIP() << "another audio driver was chosen";
    int devices = 0;
    // The comma expression counts the entry and then returns true.
    EnumerateSoundDevices([&](const SoundDeviceInfo&) { return ++devices, true; });
    EXPECT_EQ(devices, 0);
    EXPECT_EQ(CreateSoundDevice(), nullptr);
}

TEST_F(SoundMixerTest, ALostDeviceStopsBuffersUntilTheyAreRestored)
{
    auto buffer = MakeFilledBuffer(device(), 1, kRate, Constant(100, 1, 3000));
    buffer->Play(SOUND_PLAY_LOOPING);
    // Marking the output gone shows up at once in the status of a buffer that was playing. From
    // then on, Play and Restore fail.
    null.installed.output.SetGone(true);
    std::uint32_t status = 0;
    buffer->GetStatus(&status);
    EXPECT_EQ(status, SOUND_STATUS_LOST);
    EXPECT_FALSE(buffer->Play(0));
    EXPECT_FALSE(buffer->Restore()) << "the device is still gone";

    null.installed.output.SetGone(false);
    // Once the output is back, Restore succeeds but does not resume playback. The buffer must be
    // played again, and its samples are still there.
    ASSERT_TRUE(buffer->Restore());
    buffer->GetStatus(&status);
    EXPECT_EQ(status, 0u) << "restored, not playing";
    ASSERT_TRUE(buffer->Play(SOUND_PLAY_LOOPING));
    EXPECT_EQ(Pump(1)[0], 3000) << "the contents were kept";
}

TEST(SoundDeviceTest, ABufferOutlivingItsDeviceKeepsTheOutputUntilItGoes)
{
    InstalledNullOutput installed;
    std::unique_ptr<SoundBuffer> buffer;
    {
        PlatformWindow window;
        auto device = CreateSoundDevice();
        device->SetCooperativeLevel(&window, SOUND_COOPERATIVE_PRIORITY);
        // The window and device are destroyed at the end of this block, while the buffer lives on.
        buffer = MakeFilledBuffer(*device, 1, kRate, Constant(10, 1, 123));
    }
    ASSERT_TRUE(buffer);
    EXPECT_TRUE(installed.output.IsOpen());
    buffer->Play(SOUND_PLAY_LOOPING);
    EXPECT_EQ(installed.output.Pump(1)[0], 123);
    buffer.reset();
    // Releasing the last buffer is what closes the output.
    EXPECT_FALSE(installed.output.IsOpen());
}
