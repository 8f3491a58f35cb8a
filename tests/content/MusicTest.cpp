// The two pieces of music as the game's music thread decodes them: stereo
// at 22050 Hz, over a minute of music, unclipped at one loudness, and ending
// so that the game's early stop and restart make no click.
#include "SoundData.h"

#include "tools/databuilder/sound/Levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The game stops a piece about 1.1 to 2.3 s before its decoded end (it
// quits on the first tick after the decoder ran dry, with up to that much
// still queued); what is left of a piece is heard.
constexpr double kCutBeforeEnd = 2.5;
constexpr double kQuietestDb = -24.0, kLoudestDb = -14.0;
constexpr double kPeakLimitDb = -0.5;

class Music : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        sound = DecodeMusic(GetParam());
        ASSERT_EQ(sound.channels, 2);
        heardFrames = sound.Frames() - FramesOf(kCutBeforeEnd);
    }
    DecodedSound sound;
    std::size_t heardFrames = 0;
};

TEST_P(Music, IsStereoAtTheRateTheStreamBufferPlays) { EXPECT_EQ(sound.rate, 22050); }

TEST_P(Music, PlaysForAtLeastAMinuteBeforeTheGameCutsIt)
{
    EXPECT_GE(static_cast<double>(heardFrames) / sound.rate, 60.0);
}

TEST_P(Music, SitsInTheMusicLoudnessRangeWithoutClipping)
{
    const double loudness = GainDb(Rms(sound.samples, 2, 0, heardFrames));
    EXPECT_GE(loudness, kQuietestDb);
    EXPECT_LE(loudness, kLoudestDb);
    EXPECT_LT(GainDb(Peak(sound.samples)), kPeakLimitDb);
}

// Wherever the game cuts the end, it cuts silence.
TEST_P(Music, EndsInSilenceWhereTheGameCutsIt)
{
    EXPECT_LT(GainDb(Rms(sound.samples, 2, heardFrames, sound.Frames())), -60.0);
    const Samples tail(sound.samples.begin() + static_cast<std::ptrdiff_t>(2 * heardFrames), sound.samples.end());
    EXPECT_LT(GainDb(Peak(tail)), -50.0);
}

// When the piece starts again its first 10 ms meet its last at the same
// level, so the repeat has no click.
TEST_P(Music, RepeatsWithoutAClick)
{
    const std::size_t tenMs = FramesOf(0.01);
    const double first = Rms(sound.samples, 2, 0, tenMs);
    const double last = Rms(sound.samples, 2, sound.Frames() - tenMs, sound.Frames());
    EXPECT_LT(std::fabs(first - last), DbGain(-50.0));
}

// Music is heard from its first second: the piece does not open on a long
// silence that would stretch the gap of each repeat.
TEST_P(Music, StartsWithinTheFirstSecond) { EXPECT_GT(GainDb(Rms(sound.samples, 2, 0, FramesOf(1.0))), -40.0); }

INSTANTIATE_TEST_SUITE_P(Pieces, Music, testing::Values("MUSIC.OGG", "MUSICMENU.OGG"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

} // namespace
