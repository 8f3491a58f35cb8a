// The sound effects as the game hears them: decoded by its own wave loader,
// unclipped, at one loudness, as long as their events, and whole within
// the part of the wave the game plays.
#include "SoundData.h"

#include "tools/databuilder/sound/EffectRecipes.h"
#include "tools/databuilder/sound/Levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The loudness of every effect (RMS of its loudest 100 ms, dBFS) lies in
// this range; no sample comes near full scale.
constexpr double kQuietestDb = -20.0, kLoudestDb = -10.0;
constexpr double kPeakLimitDb = -0.5;
// How long a sound is heard: until it has fallen 40 dB below its peak.
constexpr float kHeardFraction = 0.01f;
// The game plays a decoded effect without its last 250 bytes.
constexpr std::size_t kLeftOutFrames = 125;

struct EffectCase {
    const char* name;
    double shortest, longest; // seconds heard
};

// Clicks must be over before the next key repeat; a hop before the next
// hop (a move takes 660 ms); a push within its 440 ms and a little ring;
// the level's end fanfare between one and three seconds.
const EffectCase kEffects[] = {
    {"WAVE_Interface1", 0.02, 0.15}, {"WAVE_Interface2", 0.02, 0.15},  {"WAVE_Interface3", 0.02, 0.15},
    {"WAVE_TimeOver", 0.3, 1.0},     {"WAVE_HeroeJump", 0.1, 0.6},     {"WAVE_HeroeBJump", 0.2, 0.8},
    {"WAVE_HeroeEnter", 0.5, 2.5},   {"WAVE_HeroeDeath", 1.0, 3.0},    {"WAVE_DeadEnemy", 0.3, 1.5},
    {"WAVE_Explosion", 0.8, 2.5},    {"WAVE_LevelComplete", 1.0, 3.0}, {"WAVE_PutFish", 0.3, 2.0},
    {"WAVE_TakeFish", 0.1, 0.8},     {"WAVE_TakeMarlin", 0.2, 1.5},    {"WAVE_TakeBonus", 0.3, 2.0},
    {"WAVE_TakeBonus_AL", 0.3, 2.0}, {"WAVE_TakeBonus_FM", 0.3, 2.0},  {"WAVE_TakeBonus_SH", 0.5, 2.5},
    {"WAVE_TakeBonus_VH", 0.3, 2.0}, {"WAVE_TakeBonus_SS", 0.5, 2.5},  {"WAVE_TakeBonus_MF", 0.3, 2.0},
    {"WAVE_TakeBonus_SD", 0.3, 2.0}, {"WAVE_TakeBonus_LD", 0.3, 2.5},
};

class EffectSound : public testing::TestWithParam<EffectCase> {
protected:
    void SetUp() override
    {
        sound = DecodeEffect(SoundEntryName(GetParam().name));
        ASSERT_GT(sound.Frames(), kLeftOutFrames);
    }
    DecodedSound sound;
};

TEST_P(EffectSound, IsMonoAtTheGamesRate)
{
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, 22050);
}

TEST_P(EffectSound, SitsInTheSharedLoudnessRangeWithoutClipping)
{
    const double loudness = GainDb(LoudestRms(sound.samples, 1, FramesOf(0.1)));
    EXPECT_GE(loudness, kQuietestDb);
    EXPECT_LE(loudness, kLoudestDb);
    EXPECT_LT(GainDb(Peak(sound.samples)), kPeakLimitDb);
}

TEST_P(EffectSound, LastsAsLongAsItsEvent)
{
    const double heard = static_cast<double>(AudibleFrames(sound.samples, 1, kHeardFraction)) / sound.rate;
    EXPECT_GE(heard, GetParam().shortest);
    EXPECT_LE(heard, GetParam().longest);
}

TEST_P(EffectSound, LosesOnlySilenceWhereTheGameCutsItsEnd)
{
    const Samples end(sound.samples.end() - kLeftOutFrames, sound.samples.end());
    EXPECT_LT(GainDb(Peak(end)), -50.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectSound, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectCase>& info) {
                             return std::string(info.param.name + 5);
                         });

TEST(EffectSounds, EveryRecipeHasALengthToMeet)
{
    for (const EffectRecipe& recipe : EffectRecipes()) {
        const bool listed = std::any_of(std::begin(kEffects), std::end(kEffects),
                                        [&](const EffectCase& c) { return std::string(c.name) == recipe.name; });
        EXPECT_TRUE(listed) << recipe.name;
    }
    EXPECT_EQ(EffectRecipes().size(), std::size(kEffects));
}

// The time warning loops: the played part (all but the last 125 frames) is
// exactly one second; it has rung out before it starts again, and the join
// is no step in the wave.
TEST(EffectSounds, TimeWarningLoopsOnTheSecondWithoutASeam)
{
    const DecodedSound sound = DecodeEffect("TIMEOVER.OGG");
    ASSERT_EQ(sound.Frames(), 22050 + kLeftOutFrames);
    const std::size_t played = sound.Frames() - kLeftOutFrames;
    const std::size_t tenMs = FramesOf(0.01);
    EXPECT_LT(GainDb(Rms(sound.samples, 1, played - tenMs, played)), -50.0);
    EXPECT_GT(GainDb(Rms(sound.samples, 1, 0, tenMs)), -30.0) << "the loop starts with its tick";
    EXPECT_LT(std::fabs(sound.samples[played - 1] - sound.samples[0]), 0.01f);
}

} // namespace
