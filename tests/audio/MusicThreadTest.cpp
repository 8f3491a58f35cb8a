// The music thread: starting, stopping, volume, streaming through the ring
// and the worker ending by itself.
#include "AudioTestSupport.h"

#include "audio/MusicThread.h"
#include "audio/Sound.h"
#include "platform/sound/SoundMixer.h"

#include "tools/oggencode/OggEncoder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Stereo at 22050 Hz: 8 s and 1 s of tone, and 3 s at another pitch.
const std::vector<std::uint8_t>& LongPiece()
{
    // The 8 s piece outlasts the three-second ring, and the 1 s piece is under two seconds. The
    // third piece differs in level and pitch, so its sound could not pass for the first.
    static const auto piece = EncodeTone(8 * 22050, 2, 22050, 0.5, 440.0);
    return piece;
}

const std::vector<std::uint8_t>& ShortPiece()
{
    static const auto piece = EncodeTone(22050, 2, 22050, 0.5, 440.0);
    return piece;
}

const std::vector<std::uint8_t>& OtherPiece()
{
    static const auto piece = EncodeTone(3 * 22050, 2, 22050, 0.25, 660.0);
    return piece;
}

template <typename Predicate>
bool WaitUntil(Predicate done, std::chrono::milliseconds limit = 3000ms)
{
    // Polls every 2 ms up to the limit. The final check decides the result, so a condition met
    // right at the deadline still counts.
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end)
        std::this_thread::sleep_for(2ms);
    return done();
}

// The samples of `reference` from `from`, scaled as the mixer scales them.
std::vector<std::int16_t> Scaled(const std::vector<std::int16_t>& reference, std::size_t from, std::size_t count,
                                 std::int32_t attenuation)
{
    const std::int32_t gain = GainFromAttenuation(attenuation);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>((reference[from + i] * gain) >> 15);
    return out;
}

using MusicThreadTest = MusicTest;

} // namespace

TEST_F(MusicThreadTest, PlayingWhilePlayingReturnsOneAndChangesNothing)
{
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    EXPECT_EQ(music.IsRunning(), 1);
    EXPECT_EQ(music.PlayMusic(OtherPiece().data(), OtherPiece().size()), 1);
    EXPECT_EQ(music.IsRunning(), 1);
    const auto reference = DecodedSamples(LongPiece());
    // 1000 stereo frames are 2000 interleaved samples, all from the first piece at attenuation 0.
    EXPECT_EQ(Pump(1000), Scaled(reference, 0, 2000, 0)) << "the first piece plays on";
}

TEST_F(MusicThreadTest, StopEndsThePieceAndReportsWhenNothingPlays)
{
    // Stop returns 1 when nothing plays and 0 when it ended a piece.
    EXPECT_EQ(music.Stop(), 1) << "idle";
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    EXPECT_EQ(music.Stop(), 0);
    EXPECT_EQ(music.IsRunning(), 0);
    EXPECT_EQ(PeakOf(Pump(500), 0, 0, 500), 0) << "the buffer went with the worker";
    EXPECT_EQ(music.Stop(), 1);
    EXPECT_EQ(music.PlayMusic(OtherPiece().data(), OtherPiece().size()), 0) << "and it can start again";
}

struct MusicVolumeCase {
    std::int32_t given;
    std::int32_t stored;
};

void PrintTo(const MusicVolumeCase& c, std::ostream* out) { *out << c.given; }

class MusicVolumeTest : public MusicTest, public testing::WithParamInterface<MusicVolumeCase> {};

TEST_P(MusicVolumeTest, IsKeptWithinTheAttenuationRange)
{
    music.SetVolume(GetParam().given);
    EXPECT_EQ(music.Volume(), GetParam().stored);
}

// Given volumes are clamped into [-10000, 0]: 500 becomes 0, and -20000 becomes -10000.
INSTANTIATE_TEST_SUITE_P(Values, MusicVolumeTest,
                         testing::Values(MusicVolumeCase{500, 0}, MusicVolumeCase{-20000, -10000},
                                         MusicVolumeCase{0, 0}, MusicVolumeCase{-10000, -10000},
                                         MusicVolumeCase{-600, -600}),
                         CaseName());

TEST_F(MusicThreadTest, VolumeAppliesAtOnceAndToLaterPieces)
{
    const auto reference = DecodedSamples(LongPiece());
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    EXPECT_EQ(Pump(1000), Scaled(reference, 0, 2000, 0));
    music.SetVolume(-600);
    // The next 2000 samples continue from sample 2000 at -600, so the new volume takes effect
    // without restarting the piece.
    EXPECT_EQ(Pump(1000), Scaled(reference, 2000, 2000, -600));
    music.Stop();
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    // A new piece starts from sample 0 at the stored -600.
    EXPECT_EQ(Pump(1000), Scaled(reference, 0, 2000, -600));
}

TEST_F(MusicThreadTest, APieceShorterThanTwoSecondsEndsOnTheFirstTick)
{
    const auto start = Clock::now();
    ASSERT_EQ(music.PlayMusic(ShortPiece().data(), ShortPiece().size()), 0);
    ASSERT_TRUE(WaitUntil([&] { return music.IsRunning() == 0; }));
    const auto heard = Clock::now() - start;
    // Together with the next check, the piece must last at least 190 ms and end well before its
    // one second.
    EXPECT_GE(heard, 190ms);
    EXPECT_LT(heard, 1000ms) << "it ends before its one second is over";
    EXPECT_EQ(PeakOf(Pump(500), 0, 0, 500), 0) << "its buffer is gone";
    EXPECT_EQ(music.PlayMusic(ShortPiece().data(), ShortPiece().size()), 0) << "a new piece starts";
    EXPECT_EQ(music.IsRunning(), 1);
}

TEST_F(MusicThreadTest, StreamsThePieceAcrossTheRingWithoutAGap)
{
    const auto reference = DecodedSamples(LongPiece());
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    // Twice real time, so that the ring wraps within two seconds.
    OutputPump pump(null.output, 2.0);
    // Four seconds: past the three-second ring and several refills.
    const std::size_t frames = 4 * 22050;
    // At twice real time, 4 s of audio takes about 2 s to pull, so the 4000 ms limit leaves room.
    EXPECT_TRUE(WaitUntil([&] { return pump.Pulled() >= frames; }, 4000ms));
    const auto played = pump.Finish();
    const std::size_t samples = 2 * frames;
    ASSERT_GE(played.size(), samples);
    for (std::size_t i = 0; i < samples; ++i)
        ASSERT_EQ(played[i], reference[i]) << "sample " << i << " (" << i / 2 / 22050.0 << " s)";
    EXPECT_EQ(music.IsRunning(), 1);
}

TEST_F(MusicThreadTest, APieceThatIsNoMonoOrStereoOggVorbisIsNotStarted)
{
    // 4000 bytes of 0x5A are no Ogg stream, and the six-channel encode has too many channels. Both
    // are refused with 1.
    const std::vector<std::uint8_t> junk(4000, 0x5A);
    EXPECT_EQ(music.PlayMusic(junk.data(), junk.size()), 1);
    const auto surround = EncodeOggVorbis(std::vector<std::int16_t>(6 * 22050, 1000), 6, 22050);
    EXPECT_EQ(music.PlayMusic(surround.data(), surround.size()), 1);
    EXPECT_EQ(music.IsRunning(), 0);
}

TEST_F(MusicThreadTest, AMonoPiecePlaysAtItsOwnRateInBothChannels)
{
    // Longer than the two seconds of the pre-fill at 22050 Hz stereo, so it
    // is still playing when pulled.
    const auto piece = EncodeTone(12 * 11025, 1, 11025, 0.5, 441.0);
    ASSERT_EQ(music.PlayMusic(piece.data(), piece.size()), 0);
    const auto out = Pump(22050);
    int crossings = 0;
    for (std::size_t i = 1; i < 22050; ++i) {
        // Counts sign changes of the left channel over one second of 22050 Hz output. A 441 Hz
        // tone gives about 2 × 441 = 882, and playing it at twice its rate would double that.
        crossings += (out[2 * i - 2] < 0) != (out[2 * i] < 0);
        ASSERT_EQ(out[2 * i], out[2 * i + 1]);
    }
    EXPECT_NEAR(crossings, 2 * 441, 10) << "a 441 Hz tone stays 441 Hz";
    // Skips the first 2000 frames and expects about half of full scale.
    EXPECT_NEAR(PeakOf(out, 0, 2000, 22050), 16384, 1000);
}

TEST_F(MusicThreadTest, WithoutADeviceThePieceEndsOnTheFirstTick)
{
    // With the device shut down, PlayMusic still returns 0, but the worker must end by itself
    // within 1 s.
    ShutdownSound();
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    EXPECT_TRUE(WaitUntil([&] { return music.IsRunning() == 0; }, 1000ms));
}

TEST_F(MusicThreadTest, AfterTheDeviceCameBackThePiecePlaysOn)
{
    ASSERT_EQ(music.PlayMusic(LongPiece().data(), LongPiece().size()), 0);
    // The device is gone for half a second and then comes back. The output must come back loud,
    // above 10000 against a half-level peak near 16384.
    null.output.SetGone(true);
    std::this_thread::sleep_for(500ms);
    null.output.SetGone(false);
    // The next tick restores the buffer and plays it again.
    EXPECT_TRUE(WaitUntil([&] { return PeakOf(Pump(100), 0, 0, 100) > 10000; }, 1000ms));
    EXPECT_EQ(music.IsRunning(), 1);
}
