/*
 * Decodes named entries of the sound archive for the content tests. Entry looks a name up in
 * SoundArchive and records a test failure when it is absent. DecodeEffect loads an entry whole
 * through CWAVEData, while DecodeMusic opens it with OggReader and reads chunk by chunk until the
 * stream ends. Both turn 16-bit PCM into DecodedSound's float samples with FromPcm16. When the
 * entry is missing or will not open, they return a sound with zero channels and no samples.
 */
#include "SoundData.h"

#include "ContentData.h"

#include "audio/OggReader.h"
#include "audio/WaveData.h"
#include "tools/databuilder/sound/Levels.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const std::string* Entry(const std::string& name)
{
    const auto found = SoundArchive().find(name);
    if (found != SoundArchive().end())
        return &found->second;
    ADD_FAILURE() << name << " is not in the sound archive";
    return nullptr;
}

} // namespace

DecodedSound DecodeEffect(const std::string& entry)
{
    DecodedSound sound;
    const std::string* bytes = Entry(entry);
    CWAVEData wave;
    if (!bytes || !wave.LoadFromBytes(entry, bytes->data(), bytes->size())) {
        ADD_FAILURE() << entry << " does not decode as a wave";
        return sound;
    }
    sound.channels = wave.header.channels;
    sound.rate = static_cast<long>(wave.header.sampleRate);
    sound.samples = FromPcm16(reinterpret_cast<const std::int16_t*>(wave.data.data()), wave.dataLength / 2);
    return sound;
}

DecodedSound DecodeMusic(const std::string& entry)
{
    DecodedSound sound;
    const std::string* bytes = Entry(entry);
    OggReader reader;
    if (!bytes || !reader.Open(bytes->data(), bytes->size())) {
        ADD_FAILURE() << entry << " does not open as Ogg Vorbis";
        return sound;
    }
    sound.channels = reader.Channels();
    sound.rate = reader.SampleRate();
    std::array<std::int16_t, 8192> chunk;
    for (;;) {
        // The size passed is in bytes, 16384 for the 8192 samples, and the count returned is
        // halved into samples. A count of zero ends the stream; a negative count fails the test
        // but keeps what was already decoded.
        const long got = reader.Read(chunk.data(), static_cast<int>(sizeof chunk));
        if (got <= 0) {
            EXPECT_EQ(got, 0) << entry << " has a decoding error";
            break;
        }
        const Samples more = FromPcm16(chunk.data(), static_cast<std::size_t>(got) / 2);
        sound.samples.insert(sound.samples.end(), more.begin(), more.end());
    }
    return sound;
}
