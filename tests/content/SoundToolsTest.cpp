// The builder's own sound tools: the level measures the other sound tests
// rely on, the levelling of a sound, the score notation, and the
// spectrogram's frequency axis.
#include "tools/databuilder/sound/Levels.h"
#include "tools/databuilder/sound/Score.h"
#include "tools/databuilder/sound/Spectrogram.h"
#include "tools/databuilder/sound/Voices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// The tone has no attack and a decay of 1e9, far beyond any length used here, so its level stays
// flat for the whole test; each sample is then scaled by amplitude.
Samples Sine(double hz, double seconds, float amplitude)
{
    Samples sine = Tone({.pitch = {hz, hz, 0}, .attack = 0.0, .decay = 1e9, .length = seconds});
    for (float& s : sine)
        s *= amplitude;
    return sine;
}

TEST(SoundLevels, MeasureASineAtThreeDecibelsBelowItsPeak)
{
    const Samples sine = Sine(1000, 1.0, 0.5f);
    // Worked levels: a peak of 0.5 is 20·log10(0.5) = −6.02 dB, and a sine's RMS is peak/√2 ≈
    // 0.354, or −9.03 dB, which is 3 dB lower.
    EXPECT_NEAR(GainDb(Peak(sine)), -6.02, 0.05);
    EXPECT_NEAR(GainDb(LoudestRms(sine, 1, FramesOf(0.1))), -9.03, 0.05);
}

TEST(SoundLevels, LoudestWindowFindsAShortBurstInSilence)
{
    Samples sound(FramesOf(2.0), 0.0f);
    const Samples burst = Sine(500, 0.1, 1.0f);
    // The full-scale 0.1 s burst has RMS 1/√2, about −3 dB, in the window that covers it; 1 dB of
    // tolerance allows for windows that straddle it.
    AddAt(sound, burst, 1.3);
    EXPECT_NEAR(GainDb(LoudestRms(sound, 1, FramesOf(0.1))), -3.0, 1.0);
    // Over the whole 2 s the burst's energy is spread thin: 0.5 × 0.1 / 2 = 0.025, which is about
    // −16 dB and so under −15.
    EXPECT_LT(GainDb(Rms(sound, 1, 0, sound.size())), -15.0);
}

TEST(SoundLevels, AudibleLengthEndsWhereTheSoundFallsBelowTheFraction)
{
    Samples sound(FramesOf(1.0), 0.0f);
    sound[100] = 1.0f;
    sound[5000] = 0.02f;  // heard at 1 %
    sound[9000] = 0.005f; // not heard
    // With the peak at 1.0, the 0.02 sample is above 1 % and the 0.005 sample is below, so the
    // length runs through index 5000, which is 5001 frames.
    EXPECT_EQ(AudibleFrames(sound, 1, 0.01f), 5001u);
}

TEST(SoundLevels, SetLoudnessReachesTheTargetAndKeepsPeaksUnderTheCeiling)
{
    // A 0.01 sine is about −43 dB RMS, so reaching −15 dB needs roughly 28 dB of gain.
    Samples quiet = Sine(440, 0.5, 0.01f);
    SetLoudness(quiet, 1, FramesOf(0.1), -15.0, -1.0);
    EXPECT_NEAR(GainDb(LoudestRms(quiet, 1, FramesOf(0.1))), -15.0, 0.1);

    // A spiky sound asked to be loud is rounded off below the ceiling.
    Samples spiky(FramesOf(0.5), 0.0f);
    // One full-scale click every 200 samples has a tiny RMS against its peak, so plain gain toward
    // −12 dB would drive the peaks far past −1 dB; the test wants them just under the ceiling, not
    // pulled down below −3 dB.
    for (std::size_t i = 0; i < spiky.size(); i += 200)
        spiky[i] = 1.0f;
    SetLoudness(spiky, 1, FramesOf(0.1), -12.0, -1.0);
    EXPECT_LE(Peak(spiky), DbGain(-1.0));
    EXPECT_GT(Peak(spiky), DbGain(-3.0));
}

TEST(SoundLevels, TrimTailCutsTheInaudibleRingAndFadesOut)
{
    Samples sound = Bell({.hz = 880, .decay = 0.1, .length = 2.0});
    // The 2 s ring must be cut to between 0.4 and 0.6 s, and its last sample must be close to
    // silence because of the 0.02 fade.
    TrimTail(sound, DbGain(-40.0), 0.02);
    EXPECT_LT(static_cast<double>(sound.size()) / kSampleRate, 0.6);
    EXPECT_GT(static_cast<double>(sound.size()) / kSampleRate, 0.4);
    EXPECT_LT(std::fabs(sound.back()), 0.001f);
}

TEST(Score, LineReadsNotesRestsAndLengths)
{
    // Trace: A4 starts at beat 8 and lasts 0.5; the rest adds 1 and yields no note, so C#5 starts
    // at 9.5, lasts 1.5, and Bb3 starts at 11. Pitches are MIDI numbers with A4 = 69, and every
    // note takes the velocity 0.5.
    const Part part = Line("A4:0.5 r:1 C#5:1.5 Bb3:2", 8.0, 0.5f);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ(part[0].pitch, 69);
    EXPECT_DOUBLE_EQ(part[0].beat, 8.0);
    EXPECT_DOUBLE_EQ(part[0].beats, 0.5);
    EXPECT_EQ(part[1].pitch, 73);
    EXPECT_DOUBLE_EQ(part[1].beat, 9.5);
    EXPECT_EQ(part[2].pitch, 58);
    EXPECT_DOUBLE_EQ(part[2].beat, 11.0);
    EXPECT_FLOAT_EQ(part[2].velocity, 0.5f);
}

TEST(Score, LineRefusesWhatIsNotANote)
{
    // In turn: H is not a note letter, the length after the colon is missing, and the length is
    // not a number.
    EXPECT_THROW(Line("H4:1", 0), std::invalid_argument);
    EXPECT_THROW(Line("A4", 0), std::invalid_argument);
    EXPECT_THROW(Line("A4:x", 0), std::invalid_argument);
}

TEST(Score, ChordsAreVoicedUpwardsWithTheirBassBelow)
{
    // A/C# is an A chord over a C# bass. Each voicing here puts the chord tones in the octave
    // above the floor: A from 57 gives A3 C#4 E4, Gmaj7 from 60 gives D4 F#4 G4 B4. The bass is
    // the first such note at or above 38: C#3 = 49 and F#2 = 42. Cdim is a quality Chords refuses.
    const std::vector<Chord> chords = Chords("A/C# Gmaj7 F#m");
    ASSERT_EQ(chords.size(), 3u);
    EXPECT_EQ(Voicing(chords[0], 57), (std::vector<int>{57, 61, 64})); // A3 C#4 E4
    EXPECT_EQ(BassNote(chords[0], 38), 49);                            // C#3
    EXPECT_EQ(Voicing(chords[1], 60), (std::vector<int>{62, 66, 67, 71}));
    EXPECT_EQ(BassNote(chords[2], 38), 42);
    EXPECT_THROW(Chords("Cdim"), std::invalid_argument);
}

TEST(Score, HitsMarkSixteenStepsPerBar)
{
    // Step 4 lands one beat after step 0, so a step is a quarter beat and a bar is four beats. The
    // two marks repeat in the next bar, four beats on, giving four hits; an 'o' hits at half
    // velocity.
    const Part hits = Hits("x...o...........", 2, 2, 36);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_DOUBLE_EQ(hits[0].beat, 8.0);
    EXPECT_DOUBLE_EQ(hits[1].beat, 9.0);
    EXPECT_FLOAT_EQ(hits[1].velocity, 0.5f);
    EXPECT_DOUBLE_EQ(hits[2].beat, 12.0);
}

// The spectrogram is brightest in the row of the tone it shows.
TEST(Spectrogram, ShowsAToneAtItsFrequency)
{
    for (double hz : {200.0, 1000.0, 5000.0}) {
        const Image picture = Spectrogram({"TONE.OGG", 1, Sine(hz, 0.5, 0.5f)});
        // The middle column is well inside the 0.5 s tone, away from its start and end.
        const int x = picture.Width() / 2;
        int brightest = 0;
        float best = -1.0f;
        for (int y = 0; y < picture.Height(); ++y) {
            const Colour c = picture.At(x, y);
            // Below the waveform strip on top.
            if (y >= 64 && c.r + c.g + c.b > best) {
                best = c.r + c.g + c.b;
                brightest = y;
            }
        }
        // The frequency axis is logarithmic, with 40 Hz at the bottom and 11025 Hz at the top of
        // 320 rows below the 64-row strip. For 1000 Hz: ln 25 / ln 275.6 ≈ 0.573, so the row is 64
        // + 0.427 × 320 ≈ 201.
        const double expected = 64 + (1.0 - std::log(hz / 40.0) / std::log(11025.0 / 40.0)) * 320;
        EXPECT_NEAR(brightest, expected, 6) << hz << " Hz";
    }
}

} // namespace
