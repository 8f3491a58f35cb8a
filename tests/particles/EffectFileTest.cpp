// The particle-definition file: the writer and the reader agree, files that
// break the rules are refused whole, short files keep their complete
// records, and emitters find their records by name ignoring case.
#include "ParticleTest.h"

#include "platform/Files.h"
#include "render/particles/EffectFile.h"
#include "platform/LittleEndian.h"
#include "tools/particlewriters/EffectFileWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Two records of each kind and three emitters, every field away from its
// default; the curves carry marker values the patching cases below look for.
EffectFile RichFile()
{
    SimpleEffect a(2, 0.5f);
    a.emission.duration = 2.5f;
    a.emission.unused = 7;
    a.emission.shape = kShapeSphere;
    a.emission.extentX = 1.5f;
    a.emission.radius = 0.75f;
    a.emission.elevationMin = 10;
    a.emission.azimuthMax = 180;
    a.emission.scale = {0.5f, 1, 2, 1, 1, 1, 3, 9, 4};
    a.emission.lifeSpeedScale = 1.25f;
    a.emission.reserved[3] = 0xAB;
    // The three-point curve is written as its point count followed by x,value pairs, so the run
    // Int(3) Float(0) Float(0.777f) occurs once for the curve cases to patch, and 0.125f lands
    // right after the last point (1, 0.5f), which CurveNotEndingAtOne looks for.
    SetCurve(a.emission.curves[EC_OFFSET_Y], {{0, 0.777f}, {0.4f, -0.25f}, {1, 0.5f}}, 0.125f);
    a.emission.curves[EC_OFFSET_Y].name = {'r', 'i', 's', 'e'};
    a.particle.flags = kParticleAdditive | kParticleRandomFrames;
    a.particle.worldSpace = 0;
    a.particle.tilesX = 4;
    a.particle.tilesY = 2;
    a.particle.lastFrame = 7;
    a.particle.animationRate = 12;
    // Matched whole, with its length prefix, by TextureNameOf256.
    a.particle.textureName = "C:\\Effects\\SPARK.PNG";
    a.particle.depthOffset = -0.5f;
    a.particle.reserved[59] = 1;
    SetCurve(a.particle.curves[PC_ALPHA], {{0, 1}, {0.2f, 0.9f}, {1, 0}}, 0.3f);
    // "Sparks" occurs once in the bytes, so the name cases can swap it.
    a.emitter.name = "Sparks";
    a.emitter.flags = kEmitterOneShot | kEmitterRandomStartDelay;
    a.emitter.repeatDelay = 0.25f;
    a.emitter.startDelay = 0.5f;
    // The Int(777) marker used by NegativePoolSize, PoolTooLarge and the broken file on disk in
    // LoadingFromTheStartDirectory.
    a.emitter.poolSize = 777;
    // Lower case on purpose: the emission record is found under "BIRTH", so this link only works
    // if lookup ignores case.
    a.emitter.emissionName = "birth";

    // a.File() holds a's three records at index 0; b's are renamed before being appended at index
    // 1, so no two records of a kind share a name.
    EffectFile file = a.File();
    SimpleEffect b(1, 2);
    b.emission.name = "DRIFT";
    b.particle.name = "SMOKE";
    file.emissions.push_back(b.emission);
    file.particles.push_back(b.particle);
    // Points at b's records in lower case; EmittersFindTheirRecordsIgnoringCase expects this
    // second emitter to reach index 1 of both record lists.
    file.emitters.push_back({"Smoke", 2, 0, 0, 64, "drift", "smoke"});
    // Pairs a's emission with b's particle, each in a mixed case that matches neither stored name
    // exactly.
    file.emitters.push_back({"Mixed", 0, 1, 0, 0, "Birth", "sMOKE"});
    return file;
}

// A refused encode fails the calling test with the writer's message and returns whatever bytes
// holds.
std::string Encode(const EffectFile& file)
{
    std::string bytes, error;
    EXPECT_TRUE(EncodeEffectFile(file, bytes, error)) << error;
    return bytes;
}

// With the default npos, std::min leaves the whole string; a smaller size hands the reader only
// that prefix.
bool Read(const std::string& bytes, EffectFile& file, std::size_t size = std::string::npos)
{
    return ReadEffectFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::min(size, bytes.size()), file);
}

// Four little-endian bytes in the form the writer uses, so tests can find or patch a field with
// std::string::find and replace.
std::string Int(std::int32_t value)
{
    std::string bytes;
    AppendLittleEndian(bytes, value);
    return bytes;
}

std::string Float(float value)
{
    std::string bytes;
    AppendLittleEndian(bytes, value);
    return bytes;
}

// A name as the file stores it: an Int length, then the characters with no terminator.
std::string Named(const std::string& text) { return Int(static_cast<std::int32_t>(text.size())) + text; }

TEST(EffectFileTest, WhatIsWrittenReadsBackTheSame)
{
    const EffectFile written = RichFile();
    EffectFile read;
    ASSERT_TRUE(Read(Encode(written), read));
    // Equality covers every field, including the reserved bytes and the unused field set in
    // RichFile.
    EXPECT_EQ(read, written);
    // Resampled on reading.
    EXPECT_NEAR(read.emissions[0].curves[EC_OFFSET_Y].Evaluate(0.4f), -0.25f, 1e-5f);
}

TEST(EffectFileTest, AnEmptyFileHoldsNothing)
{
    // Prefilled, so the equality below shows that reading replaces the old contents rather than
    // adding to them.
    EffectFile read = RichFile();
    ASSERT_TRUE(Read("", read));
    EXPECT_EQ(read, EffectFile{});
}

// Every length short of the whole file keeps exactly the records complete
// before the cut, and never reads past it.
TEST(EffectFileTest, AShortFileKeepsItsCompleteRecords)
{
    const EffectFile whole = RichFile();
    const std::string bytes = Encode(whole);
    // The record count may only grow as the cut moves later; previousTotal holds the count of the
    // last, longest prefix.
    std::size_t previousTotal = 0;
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EffectFile read;
        // A copy of exactly `size` bytes, so a read past it is caught by the
        // address sanitizer.
        const std::string cut = bytes.substr(0, size);
        // A truncated file is never refused; it just yields fewer records.
        ASSERT_TRUE(Read(cut, read)) << size;
        ASSERT_LE(read.emissions.size(), whole.emissions.size());
        ASSERT_LE(read.particles.size(), whole.particles.size());
        for (std::size_t i = 0; i < read.emissions.size(); ++i)
            ASSERT_EQ(read.emissions[i], whole.emissions[i]);
        for (std::size_t i = 0; i < read.particles.size(); ++i)
            ASSERT_EQ(read.particles[i], whole.particles[i]);
        for (std::size_t i = 0; i < read.emitters.size(); ++i)
            ASSERT_EQ(read.emitters[i], whole.emitters[i]);
        const std::size_t total = read.emissions.size() + read.particles.size() + read.emitters.size();
        ASSERT_GE(total, previousTotal) << size;
        previousTotal = total;
    }
    // Two emissions, two particles and two of the three emitters: 6.
    EXPECT_EQ(previousTotal, 6u); // all but the last emitter, which needs the very last byte
}

// A valid file with one field changed in place.
struct BrokenCase {
    const char* name;
    std::string from;
    std::string to;
};

class BrokenFileTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFileTest, IsRefusedWhole)
{
    std::string bytes = Encode(RichFile());
    // The field is found by its encoded bytes, and the uniqueness check below makes sure the
    // replace changes that field and nothing else.
    const std::size_t at = bytes.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(GetParam().from, at + 1), std::string::npos) << "the marker must be unique";
    bytes.replace(at, GetParam().from.size(), GetParam().to);
    // Prefilled, so a refusal is seen to leave an empty file, not the old records or part of the
    // new ones.
    EffectFile read = RichFile();
    EXPECT_FALSE(Read(bytes, read));
    EXPECT_EQ(read, EffectFile{});
}

const float nan = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenFileTest,
    testing::Values(BrokenCase{"RecordNameOfSixteen", Named("BIRTH"), Named("BIRTHBIRTHBIRTH!")},
                    BrokenCase{"ParticleNameOfSixteen", Named("SMOKE"), Named("SMOKESMOKESMOKE!")},
                    BrokenCase{"EmitterNameOfSixtyFour", Named("Sparks"), Named(std::string(64, 'S'))},
                    BrokenCase{"ReferencedNameOfSixtyFour", Named("drift"), Named(std::string(64, 'd'))},
                    BrokenCase{"TextureNameOf256", Named("C:\\Effects\\SPARK.PNG"), Named(std::string(256, 't'))},
                    BrokenCase{"NegativeNameLength", Named("Sparks"), Int(-6) + "Sparks"},
                    BrokenCase{"CurveOfOnePoint", Int(3) + Float(0) + Float(0.777f), Int(1) + Float(0) + Float(0.777f)},
                    BrokenCase{"CurveOfNoPoints", Int(3) + Float(0) + Float(0.777f), Int(0) + Float(0) + Float(0.777f)},
                    BrokenCase{"CurveNotStartingAtZero", Float(0) + Float(0.777f), Float(0.25f) + Float(0.777f)},
                    BrokenCase{"CurveNotEndingAtOne", Float(1) + Float(0.5f) + Float(0.125f),
                               Float(0.9f) + Float(0.5f) + Float(0.125f)},
                    BrokenCase{"CurveGoingBack", Float(0.4f) + Float(-0.25f), Float(1.5f) + Float(-0.25f)},
                    BrokenCase{"NaNInACurve", Float(0.777f), Float(nan)},
                    BrokenCase{"InfiniteDuration", Float(2.5f), Float(infinity)},
                    BrokenCase{"NegativePoolSize", Int(777), Int(-1)},
                    BrokenCase{"PoolTooLarge", Int(777), Int(kMaxPoolSize + 1)}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The writer refuses what the reader would.
TEST(EffectFileTest, TheWriterRefusesWhatTheReaderWould)
{
    // bytes starts as "old" so the check shows the writer empties its output when it refuses.
    const auto refuses = [](const char* what, const std::function<void(EffectFile&)>& breakIt) {
        EffectFile file = RichFile();
        breakIt(file);
        std::string bytes = "old", error;
        EXPECT_FALSE(EncodeEffectFile(file, bytes, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_TRUE(bytes.empty()) << what;
    };
    refuses("record name", [](EffectFile& f) { f.emissions[1].name = std::string(16, 'n'); });
    refuses("emitter name", [](EffectFile& f) { f.emitters[0].particleName = std::string(64, 'n'); });
    refuses("texture name", [](EffectFile& f) { f.particles[0].textureName = std::string(256, 't'); });
    // One point is refused, as on reading, even though a curve must both start at 0 and end at 1.
    refuses("one point", [](EffectFile& f) { f.particles[1].curves[PC_RED].points.resize(1); });
    refuses("start", [](EffectFile& f) { f.particles[1].curves[PC_RED].points[0].x = 0.1f; });
    refuses("order", [](EffectFile& f) { f.emissions[0].curves[EC_OFFSET_Y].points[1].x = 1.1f; });
    refuses("number", [](EffectFile& f) { f.particles[0].depthOffset = nan; });
    refuses("variation", [](EffectFile& f) { f.particles[0].curves[PC_ALPHA].variation = infinity; });
    refuses("pool", [](EffectFile& f) { f.emitters[2].poolSize = -3; });
}

TEST(EffectFileTest, AFileOnDiskIsWrittenWhole)
{
    TempDir dir;
    std::string error;
    // Whatever file writing adds, the bytes on disk must equal the in-memory encoding.
    ASSERT_TRUE(WriteEffectFile(dir / "FX.PAR", RichFile(), error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir / "FX.PAR", bytes));
    EXPECT_EQ(bytes, Encode(RichFile()));
}

class EffectLoadTest : public ParticleTest {};

TEST_F(EffectLoadTest, EmittersFindTheirRecordsIgnoringCase)
{
    const auto effect = Make(RichFile());
    ASSERT_EQ(effect->emitters.size(), 3u);
    // emitters[1] is "Smoke", whose "drift" and "smoke" resolve to DRIFT and SMOKE at index 1 of
    // the record lists.
    EXPECT_EQ(effect->emitters[1]->emission, effect->emissionRecords[1].get());
    EXPECT_EQ(effect->emitters[1]->particle, effect->particleRecords[1].get());
    EXPECT_EQ(effect->FindParticleRecord("sMoKe"), effect->particleRecords[1].get());
    EXPECT_EQ(effect->FindEmissionRecord("nothing"), nullptr);
}

TEST_F(EffectLoadTest, AnEmitterWhoseRecordIsMissingIsDropped)
{
    // Emitters 0 and 2 each lose one record, which leaves only "Smoke".
    EffectFile file = RichFile();
    file.emitters[0].particleName = "NOSUCH";
    file.emitters[2].emissionName = "NOSUCH";
    const auto effect = Make(file);
    ASSERT_EQ(effect->emitters.size(), 1u);
    EXPECT_EQ(effect->emitters[0]->name, "Smoke");
}

TEST_F(EffectLoadTest, LoadingFromTheStartDirectory)
{
    // Stored in upper case with slashes; the load below asks for mixed case with backslashes and
    // still finds it.
    dir.Write("PARTICLES/FX.PAR", Encode(RichFile()));
    CGDynamicObject effect;
    ASSERT_TRUE(effect.LoadFromFile("Particles\\fx.par"));
    EXPECT_EQ(effect.emitters.size(), 3u);

    // A missing file, and a broken one, leave the effect empty.
    EXPECT_FALSE(effect.LoadFromFile("PARTICLES\\MISSING.PAR"));
    // A failed load also clears the emitters left from the successful load before it.
    EXPECT_TRUE(effect.emitters.empty());
    // Reloaded so the broken-file case starts from a full effect and its clearing can be seen.
    ASSERT_TRUE(effect.LoadFromFile("PARTICLES\\FX.PAR"));
    std::string broken = Encode(RichFile());
    // The pool size 777 turns into -1, which the reader refuses.
    broken.replace(broken.find(Int(777)), 4, Int(-1));
    dir.Write("PARTICLES/BROKEN.PAR", broken);
    EXPECT_FALSE(effect.LoadFromFile("PARTICLES\\BROKEN.PAR"));
    EXPECT_TRUE(effect.emitters.empty());
    EXPECT_TRUE(effect.particleRecords.empty());
}

} // namespace
