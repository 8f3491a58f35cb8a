// Sounds decoded whole: the WAV image, the wave kept from it, and the
// buffer a playing instance gets.
#include "AudioTestSupport.h"

#include "audio/Sound.h"
#include "audio/WaveData.h"
#include "audio/WaveImage.h"
#include "audio/WaveSound.h"

#include "tools/oggencode/OggEncoder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Copies 4 bytes from offset at in host byte order. The caller must ensure that at + 4 does not
// pass the image's end.
std::uint32_t Get32(const std::vector<std::uint8_t>& image, std::size_t at)
{
    std::uint32_t value;
    std::memcpy(&value, image.data() + at, 4);
    return value;
}

} // namespace

struct PieceShape {
    int channels;
    std::size_t frames;
    long rate;
};

void PrintTo(const PieceShape& shape, std::ostream* out)
{
    *out << shape.channels << " channels, " << shape.frames << " frames at " << shape.rate << " Hz";
}

class DecodeOggToWaveTest : public testing::TestWithParam<PieceShape> {};

TEST_P(DecodeOggToWaveTest, GivesTheCanonicalHeaderAndEverySample)
{
    const PieceShape shape = GetParam();
    const auto piece = EncodeTone(shape.frames, shape.channels, shape.rate);
    const auto image = DecodeOggToWave(piece.data(), piece.size());
    ASSERT_GE(image.size(), kWaveHeaderSize);
    // Expected data bytes: 2 bytes per sample times channels times frames. For example, 2 × 2 ×
    // 1000 = 4000.
    const std::uint32_t bytes = 2 * shape.channels * shape.frames;
    EXPECT_EQ(std::memcmp(image.data(), "RIFF", 4), 0);
    // The RIFF size field counts 10000 more frames than the image holds. For 2 channels and 1000
    // frames it is 2 × 2 × 11000 + 37 = 44037.
    EXPECT_EQ(Get32(image, 4), 2 * shape.channels * (shape.frames + 10000) + 37);
    EXPECT_EQ(std::memcmp(image.data() + 8, "WAVEfmt ", 8), 0);
    WaveHeader header;
    ASSERT_TRUE(ReadWaveHeader(image, &header));
    EXPECT_EQ(header.formatTag, 1);
    EXPECT_EQ(header.channels, shape.channels);
    EXPECT_EQ(header.sampleRate, std::uint32_t(shape.rate));
    EXPECT_EQ(header.avgBytesPerSec, std::uint32_t(shape.rate * 2 * shape.channels));
    EXPECT_EQ(header.blockAlign, 2 * shape.channels);
    EXPECT_EQ(header.bitsPerSample, 16);
    EXPECT_EQ(header.dataSize, bytes);
    // The image holds only the header and the decoded samples, with no further chunks.
    EXPECT_EQ(image.size(), kWaveHeaderSize + bytes);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DecodeOggToWaveTest,
                         testing::Values(PieceShape{2, 22050, 22050}, PieceShape{2, 1000, 22050},
                                         PieceShape{1, 5000, 22050}, PieceShape{1, 30000, 11025},
                                         PieceShape{2, 44100, 44100}),
                         CaseName());

TEST(DecodeOggToWaveTest, DecodedSamplesAreTheTone)
{
    const auto piece = EncodeTone(22050, 2, 22050, 0.5);
    const auto image = DecodeOggToWave(piece.data(), piece.size());
    ASSERT_GT(image.size(), kWaveHeaderSize);
    std::vector<std::int16_t> samples((image.size() - kWaveHeaderSize) / 2);
    std::memcpy(samples.data(), image.data() + kWaveHeaderSize, samples.size() * 2);
    // Lossy coding keeps the level of a pure tone within a few percent.
    EXPECT_NEAR(PeakOf(samples, 0, 1000, 20000), 16384, 800);
    EXPECT_NEAR(PeakOf(samples, 1, 1000, 20000), 16384, 800);
}

struct BadPiece {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const BadPiece& piece, std::ostream* out) { *out << piece.what; }

class DecodeOggToWaveRefusalTest : public testing::TestWithParam<BadPiece> {};

TEST_P(DecodeOggToWaveRefusalTest, GivesNoImage)
{
    EXPECT_TRUE(DecodeOggToWave(GetParam().bytes.data(), GetParam().bytes.size()).empty()) << GetParam().what;
}

// Takes the vector by value, so the caller's bytes are left whole.
std::vector<std::uint8_t> FirstBytesOf(std::vector<std::uint8_t> bytes, std::size_t count)
{
    bytes.resize(count);
    return bytes;
}

// Covers no bytes, 500 copies of one byte value, a valid stream cut to 40 bytes, and a valid
// three-channel stream, which is refused for its channel count.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeOggToWaveRefusalTest,
    testing::Values(BadPiece{"empty", {}}, BadPiece{"not Ogg", std::vector<std::uint8_t>(500, 0x41)},
                    BadPiece{"headers cut short", FirstBytesOf(EncodeTone(5000, 2, 22050), 40)},
                    BadPiece{"three channels", EncodeOggVorbis(std::vector<std::int16_t>(3 * 4000, 100), 3, 22050)}),
    CaseName());

TEST(CWAVEDataTest, KeepsTheLengthActuallyDecoded)
{
    // 5000 mono samples: far less than the half second a length taken from
    // the chunk size would drop.
    const auto piece = EncodeTone(5000, 1, 22050);
    CWAVEData wave;
    ASSERT_TRUE(wave.LoadFromBytes("JUMP.OGG", piece.data(), piece.size()));
    // 5000 mono 16-bit frames give 10000 bytes. The RIFF field, 2 × (5000 + 10000) + 37 = 30037,
    // would imply more.
    EXPECT_EQ(wave.dataLength, 10000u);
    EXPECT_EQ(wave.data.size(), 10000u);
    EXPECT_EQ(wave.header.riffChunkSize, 2 * (5000u + 10000u) + 37);
    EXPECT_EQ(wave.header.channels, 1);
    EXPECT_EQ(wave.header.sampleRate, 22050u);
    EXPECT_EQ(wave.header.blockAlign, 2);
    EXPECT_EQ(wave.name, "JUMP.OGG");
    EXPECT_EQ(wave.volume, 255);
}

TEST(CWAVEDataTest, ALongNameIsCutAndAFailedLoadChangesNothing)
{
    const auto piece = EncodeTone(2000, 2, 22050);
    CWAVEData wave;
    ASSERT_TRUE(wave.LoadFromBytes(std::string(300, 'N'), piece.data(), piece.size()));
    // 300 characters are cut to 255, and 2000 stereo frames decode to 8000 bytes.
    EXPECT_EQ(wave.name.size(), 255u);
    EXPECT_EQ(wave.dataLength, 8000u);
    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(wave.LoadFromBytes("JUNK", junk, sizeof junk));
    // The three junk bytes fail to decode, and the earlier load's data stays in place.
    EXPECT_EQ(wave.dataLength, 8000u);
}

class CGWaveSoundCreateTest : public testing::Test {
protected:
    // Hands the null device to directSound, which CGWaveSound::Create uses. TearDown empties
    // directSound again, so later tests start with no device.
    void SetUp() override { directSound = std::move(null.device); }
    void TearDown() override { directSound.reset(); }

    // A stereo 16-bit wave whose bytes follow i × 7 cut to 8 bits. The pattern lets the buffer's
    // contents be compared byte for byte.
    static CWAVEData WaveOf(std::uint32_t bytes)
    {
        CWAVEData wave;
        wave.header.formatTag = 1;
        wave.header.channels = 2;
        wave.header.sampleRate = 22050;
        wave.header.blockAlign = 4;
        wave.header.bitsPerSample = 16;
        wave.dataLength = bytes;
        wave.data.assign(bytes, 0);
        for (std::uint32_t i = 0; i < bytes; ++i)
            wave.data[i] = static_cast<std::uint8_t>(i * 7);
        wave.name = "W";
        return wave;
    }

    NullDevice null;
};

TEST_F(CGWaveSoundCreateTest, BufferLeavesOutTheLast250Bytes)
{
    const CWAVEData wave = WaveOf(4000);
    CGWaveSound sound;
    ASSERT_TRUE(sound.Create(wave));
    ASSERT_NE(sound.Buffer(), nullptr);
    // 4000 - 250 = 3750 bytes.
    EXPECT_EQ(sound.Buffer()->Size(), 3750u);
    EXPECT_EQ(sound.Name(), "W");
    SoundLockRegions regions;
    // The entire-buffer flag makes the zero offset and length irrelevant.
    ASSERT_TRUE(sound.Buffer()->Lock(0, 0, &regions, SOUND_LOCK_ENTIRE_BUFFER));
    EXPECT_EQ(std::memcmp(regions.first, wave.data.data(), 3750), 0);
    sound.Buffer()->Unlock(regions);
}

TEST_F(CGWaveSoundCreateTest, AWaveOf250BytesOrLessGetsNoBuffer)
{
    // 250 bytes would leave an empty buffer. Sizes below 250 are refused as well.
    for (std::uint32_t bytes : {0u, 4u, 248u, 250u}) {
        CGWaveSound sound;
        EXPECT_FALSE(sound.Create(WaveOf(bytes))) << bytes;
        EXPECT_EQ(sound.Buffer(), nullptr);
    }
    CGWaveSound sound;
    // 254 bytes leaves 4 bytes, exactly one stereo frame.
    EXPECT_TRUE(sound.Create(WaveOf(254)));
}

TEST(CGWaveSoundTest, WithoutADeviceNothingIsMade)
{
    CWAVEData wave;
    const auto piece = EncodeTone(2000, 2, 22050);
    ASSERT_TRUE(wave.LoadFromBytes("X", piece.data(), piece.size()));
    CGWaveSound sound;
    // No fixture has set directSound here, so Create fails even though the wave loaded.
    EXPECT_FALSE(sound.Create(wave));
    EXPECT_FALSE(sound.IsPlaying());
}
