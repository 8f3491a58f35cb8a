// Sound start-up and the effects played by name.
#include "AudioTestSupport.h"

#include "audio/Effects.h"
#include "audio/Sound.h"
#include "audio/VolumeTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// 0.1 s and 2 s of stereo tone at half level.
const std::vector<std::uint8_t>& ShortPiece()
{
    // Encoded once per process and shared by every case. 2205 frames at 22050 Hz with the default
    // amplitude of 0.5 peak near 16384.
    static const auto piece = EncodeTone(2205, 2, 22050);
    return piece;
}

const std::vector<std::uint8_t>& LongPiece()
{
    static const auto piece = EncodeTone(44100, 2, 22050);
    return piece;
}

class EffectsTest : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        effectVolume = 255;
        // TimeOver has scale 0.5, which gives volume 127. Broken holds 300 bytes that are no Ogg
        // stream, and Absent holds none, so neither can be made into a wave.
        ASSERT_TRUE(StartSound({{"WAVE_TakeFish", "FISH.OGG", 1.0f, ShortPiece()},
                                {"WAVE_TimeOver", "TIME.OGG", 0.5f, LongPiece()},
                                {"WAVE_Broken", "BROKEN.OGG", 1.0f, std::vector<std::uint8_t>(300, 7)},
                                {"WAVE_Absent", "ABSENT.OGG", 1.0f, {}}}));
    }

    void TearDown() override
    {
        SoundTest::TearDown();
        // effectVolume is global and outlives the case, so it is reset after each case that
        // changes it.
        effectVolume = 255;
    }

    // Counts only the effects still playing. playingEffects also holds stopped effects until
    // UpdateEffects reaps them.
    int Playing()
    {
        int playing = 0;
        for (auto& sound : playingEffects)
            playing += sound->IsPlaying();
        return playing;
    }
};

} // namespace

struct DeviceCase {
    const char* what;
    int devices;
    std::uint32_t caps;
    bool soundOn;
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.what; }

class InitSoundTest : public testing::TestWithParam<DeviceCase> {};

TEST_P(InitSoundTest, NeedsADeviceWith16BitStereoAndADriverOfItsOwn)
{
    const DeviceCase c = GetParam();
    InstalledNullOutput installed(c.devices, c.caps);
    PlatformWindow window;
    EXPECT_EQ(InitSound(&window), c.soundOn) << c.what;
    EXPECT_EQ(soundEnabled, c.soundOn ? 1 : 0);
    // directSound is set only when sound comes on.
    EXPECT_EQ(directSound != nullptr, c.soundOn);
    if (c.soundOn)
        EXPECT_EQ(installed.output.OpenRate(), 22050u) << "the output is set to 22050 Hz";
    else
        EXPECT_FALSE(installed.output.IsOpen()) << "a refused device is released";
    // volumeTable is filled even when the device is refused.
    EXPECT_EQ(volumeTable[50], -2000) << "the table is built either way";
    ShutdownSound();
}

INSTANTIATE_TEST_SUITE_P(
    Devices, InitSoundTest,
    testing::Values(DeviceCase{"usable", 1, SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT, true},
                    DeviceCase{"no device", 0, SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT, false},
                    DeviceCase{"no 16-bit", 1, SOUND_CAPS_PRIMARY_STEREO, false},
                    DeviceCase{"no stereo", 1, SOUND_CAPS_PRIMARY_16BIT, false},
                    DeviceCase{"emulated driver", 2,
                               SOUND_CAPS_PRIMARY_STEREO | SOUND_CAPS_PRIMARY_16BIT | SOUND_CAPS_EMULATED_DRIVER,
                               false}),
    CaseName());

TEST_F(EffectsTest, PlaysTheNamedSoundAndCachesItsWave)
{
    EXPECT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    ASSERT_EQ(playingEffects.size(), 1u);
    EXPECT_TRUE(playingEffects[0]->IsPlaying());
    const CWAVEData* wave = waveMap.Find("WAVE_TakeFish");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->name, "FISH.OGG");
    // 2205 frames × 2 channels × 2 bytes = 8820 bytes.
    EXPECT_EQ(wave->dataLength, 4u * 2205);
    EXPECT_NEAR(PeakOf(Pump(1000), 0, 200, 1000), 16384, 1000);

    // The second play finds the cached wave: the map still holds one entry, at the same address.
    EXPECT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    EXPECT_EQ(waveMap.Size(), 1u);
    EXPECT_EQ(waveMap.Find("WAVE_TakeFish"), wave) << "decoded once";
}

TEST_F(EffectsTest, AtMostThirteenPlayAndReapingMakesRoomAgain)
{
    // Thirteen is the limit. A fourteenth play returns 1 but adds nothing.
    for (int i = 0; i < 13; ++i)
        ASSERT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    EXPECT_EQ(Playing(), 13);
    EXPECT_EQ(PlayEffect("WAVE_TakeFish"), 1) << "refused, yet reported as played";
    EXPECT_EQ(playingEffects.size(), 13u);

    UpdateEffects();
    EXPECT_EQ(playingEffects.size(), 13u) << "still playing";
    // 3000 frames outlast the 2205-frame piece, so all thirteen stop. They still fill the list
    // until UpdateEffects reaps them, so the next play is refused.
    Pump(3000);
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    EXPECT_EQ(playingEffects.size(), 13u) << "nothing reaped yet";

    UpdateEffects();
    EXPECT_TRUE(playingEffects.empty());
    EXPECT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    EXPECT_EQ(Playing(), 1);
}

struct EffectVolumeCase {
    int effectVolume;
    const char* sound; // TakeFish has scale 1.0 (volume 255), TimeOver 0.5 (127)
    std::int32_t attenuation;
};

void PrintTo(const EffectVolumeCase& c, std::ostream* out) { *out << "master " << c.effectVolume << ", " << c.sound; }

class EffectVolumeTest : public EffectsTest, public testing::WithParamInterface<EffectVolumeCase> {};

TEST_P(EffectVolumeTest, CombinesTheMasterAndTheSoundVolumeThroughTheTable)
{
    effectVolume = GetParam().effectVolume;
    ASSERT_EQ(PlayEffect(GetParam().sound), 1);
    ASSERT_EQ(playingEffects.size(), 1u);
    EXPECT_EQ(playingEffects[0]->Attenuation(), GetParam().attenuation);
    // Starts at 1, a value no case expects, so a GetVolume that writes nothing fails the
    // comparison.
    std::int32_t applied = 1;
    ASSERT_TRUE(playingEffects[0]->Buffer()->GetVolume(&applied));
    EXPECT_EQ(applied, GetParam().attenuation);
}

// In these cases the table entry is master × sound volume / 255 − 1. For example, 128 × 255 / 255
// − 1 = 127. A master of 0 gives -10000 instead.
INSTANTIATE_TEST_SUITE_P(Volumes, EffectVolumeTest,
                         testing::Values(EffectVolumeCase{0, "WAVE_TakeFish", -10000},
                                         EffectVolumeCase{255, "WAVE_TakeFish", 0},     // entry 254
                                         EffectVolumeCase{128, "WAVE_TakeFish", -1230}, // entry 127
                                         EffectVolumeCase{255, "WAVE_TimeOver", -1240}, // entry 126
                                         EffectVolumeCase{20, "WAVE_TakeFish", -6960}), // entry 19
                         CaseName());

TEST_F(EffectsTest, EffectVolumeZeroIsSilent)
{
    effectVolume = 0;
    ASSERT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    EXPECT_TRUE(playingEffects[0]->IsPlaying());
    // At master 0 the effect still counts as playing, but every pulled sample is 0.
    EXPECT_EQ(PeakOf(Pump(1000), 0, 0, 1000), 0);
}

TEST_F(EffectsTest, ASoundThatCannotBeMadeIsNotPlayedAndTriedAgain)
{
    // Each name is played twice. The second failure shows that a failed sound is tried again, and
    // waveMap stays empty.
    for (const char* name : {"WAVE_Broken", "WAVE_Absent", "WAVE_Undefined"}) {
        EXPECT_EQ(PlayEffect(name), 0) << name;
        EXPECT_EQ(PlayEffect(name), 0) << name;
    }
    EXPECT_TRUE(playingEffects.empty());
    EXPECT_EQ(waveMap.Size(), 0u);
}

TEST_F(EffectsTest, LoadEffectIntoPreparesWithoutPlaying)
{
    EXPECT_EQ(LoadEffectInto("WAVE_TimeOver", nullptr), 0);
    CGWaveSound warning;
    EXPECT_EQ(LoadEffectInto("WAVE_Undefined", &warning), 0);
    ASSERT_EQ(LoadEffectInto("WAVE_TimeOver", &warning), 1);
    EXPECT_FALSE(warning.IsPlaying());
    EXPECT_EQ(warning.volume, 127);
    // Scale 0.5 gives volume 127, and at master 255 that selects entry 126.
    EXPECT_EQ(warning.Attenuation(), volumeTable[126]);
    EXPECT_TRUE(playingEffects.empty());
    EXPECT_EQ(warning.Play(), 1);
    EXPECT_TRUE(warning.IsPlaying());
    warning.Stop();
    EXPECT_FALSE(warning.IsPlaying());
}

TEST_F(EffectsTest, StopAllKeepsTheEffectsUntilReapedAndDeleteAllDropsThem)
{
    PlayEffect("WAVE_TimeOver");
    PlayEffect("WAVE_TakeFish");
    StopAllEffects();
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(playingEffects.size(), 2u);
    PlayEffect("WAVE_TimeOver");
    // DeleteAllEffects also removes the TimeOver just started, and the pulled output is silent.
    DeleteAllEffects();
    EXPECT_TRUE(playingEffects.empty());
    EXPECT_EQ(PeakOf(Pump(100), 0, 0, 100), 0);
}

TEST_F(EffectsTest, AStoppedEffectMarkedKeepIsNotReaped)
{
    PlayEffect("WAVE_TakeFish");
    PlayEffect("WAVE_TakeFish");
    // Of the two stopped effects, only the one without keep is reaped.
    playingEffects[0]->keep = 1;
    StopAllEffects();
    UpdateEffects();
    ASSERT_EQ(playingEffects.size(), 1u);
    EXPECT_EQ(playingEffects[0]->keep, 1);
}

TEST_F(EffectsTest, LostBuffersAreRestoredOrReaped)
{
    PlayEffect("WAVE_TimeOver");
    // While the device is gone, restoring fails and the lost effect is reaped.
    null.output.SetGone(true);
    UpdateEffects();
    EXPECT_TRUE(playingEffects.empty()) << "the device is gone: restoring fails";

    null.output.SetGone(false);
    PlayEffect("WAVE_TimeOver");
    ASSERT_EQ(playingEffects.size(), 1u);
    std::uint32_t status = 0;
    // Setting the device gone marks the existing buffer lost. Once the device is back,
    // UpdateEffects restores the buffer and keeps the effect. The restored buffer no longer plays,
    // so the next update reaps it.
    null.output.SetGone(true);
    playingEffects[0]->Buffer()->GetStatus(&status);
    ASSERT_EQ(status, SOUND_STATUS_LOST);
    null.output.SetGone(false);
    UpdateEffects();
    ASSERT_EQ(playingEffects.size(), 1u) << "restored";
    playingEffects[0]->Buffer()->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    UpdateEffects();
    EXPECT_TRUE(playingEffects.empty()) << "no longer playing";
}

TEST_F(EffectsTest, WithSoundOffEverythingReportsSuccessAndDoesNothing)
{
    PlayEffect("WAVE_TimeOver");
    // After shutdown, every call below reports success without creating a buffer or a wave.
    ShutdownSound();
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(directSound, nullptr);
    EXPECT_TRUE(playingEffects.empty());
    EXPECT_EQ(waveMap.Size(), 0u);

    EXPECT_EQ(PlayEffect("WAVE_TakeFish"), 1);
    EXPECT_TRUE(playingEffects.empty());
    CGWaveSound sound;
    EXPECT_EQ(LoadEffectInto("WAVE_TakeFish", &sound), 1);
    EXPECT_EQ(sound.Buffer(), nullptr);
    EXPECT_EQ(sound.Play(), 1);
    UpdateEffects();
    StopAllEffects();
    DeleteAllEffects();
    EXPECT_EQ(waveMap.Size(), 0u);
}
