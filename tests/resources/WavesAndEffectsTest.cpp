/*
 * Tests how sounds and particle effects are made from object definitions, using local CWAVEData
 * and CGDynamicObject classes that record what the resource code asked for. WaveTest packs a sound
 * archive with a good entry and an undecodable one, defines rows of class CLASS_ID_WAVE plus one
 * of class 1, and registers MakeWave as the decoder. VolumeFromScale's truncation and clamping are
 * checked separately. EffectTest installs hooks that load, look up, store, copy and launch effects
 * while counting loads in a global record. This lets each test see whether a prototype was loaded,
 * reused or skipped.
 */
#include "ResourceTest.h"

#include "resources/Archives.h"
#include "resources/Effects.h"
#include "resources/ObjectDefinitions.h"
#include "resources/Waves.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

// Stand-ins for the audio and particle classes, which this suite does not
// link: they record what the resource code asked for.
class CWAVEData {
public:
    // The entry bytes the decoder was given.
    std::string bytes;
    // Volume passed to the decoder, derived from the definition's scale.
    int volume = 0;
};

class CGDynamicObject {
public:
    std::string file;
    std::string name;
    // Set only on objects made by the copy hook, so tests can tell handed-out copies from freshly
    // loaded effects.
    bool isCopy = false;
    float x = 0, y = 0, z = 0;
    // Set by the launch hook together with the position.
    bool launched = false;
};

namespace {

class WaveTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // JUMP.OGG carries real bytes, and BAD.OGG holds the exact text MakeWave refuses.
        dir.Write("Sound/SOUND.ff", Archive({{"JUMP.OGG", "ogg-bytes"}, {"BAD.OGG", "bad"}}));
        // NOT_A_WAVE names a valid entry but has class 1, so only its class can refuse it;
        // WAVE_MISSING names an entry the archive lacks.
        objectDefinitions = {
            {"WAVE_HEROEJUMP", "JUMP.OGG", 0.5f, "NONE", "NONE", 0, CLASS_ID_WAVE, "e", 0},
            {"WAVE_BROKEN", "BAD.OGG", 1.0f, "NONE", "NONE", 0, CLASS_ID_WAVE, "e", 0},
            {"WAVE_MISSING", "NONE.OGG", 1.0f, "NONE", "NONE", 0, CLASS_ID_WAVE, "e", 0},
            {"NOT_A_WAVE", "JUMP.OGG", 1.0f, "NONE", "NONE", 0, 1, "e", 0},
        };
        SetWaveMaker(&MakeWave);
    }

    void TearDown() override
    {
        ResourceTest::TearDown();
        // waves owns every CWAVEData made, so clearing it frees them and empties the list for the
        // next test.
        waves.clear();
    }

    // Fails on "bad", like a decoder on bytes that are no sound.
    static CWAVEData* MakeWave(CGFile& entry, int volume)
    {
        // Copies entry.size bytes from the entry's buffer.
        std::string bytes(reinterpret_cast<const char*>(entry.data.get()), static_cast<std::size_t>(entry.size));
        if (bytes == "bad")
            return nullptr;
        // The returned raw pointer stays valid until TearDown clears waves.
        waves.push_back(std::make_unique<CWAVEData>(CWAVEData{bytes, volume}));
        return waves.back().get();
    }

    static inline std::vector<std::unique_ptr<CWAVEData>> waves;
};

TEST_F(WaveTest, WaveIsMadeFromTheSoundEntryWithTheDefinitionVolume)
{
    OpenSoundArchive();
    // The lowercase name still finds WAVE_HEROEJUMP, and scale 0.5 gives 0.5*255 = 127.5,
    // truncated to 127.
    const CWAVEData* wave = CreateWave("wave_heroejump");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->bytes, "ogg-bytes");
    EXPECT_EQ(wave->volume, 127);
}

TEST_F(WaveTest, EntryBytesAreReleasedOnlyWhenTheArchiveReadsOnRequest)
{
    for (int keepData : {0, 1}) {
        // The same archive is opened again in each mode, and keepData must be set before Open.
        soundArchive.keepData = keepData;
        soundArchive.Open(soundArchivePath);
        for (const char* name : {"WAVE_HEROEJUMP", "WAVE_BROKEN"}) {
            CreateWave(name);
            const CGFile* entry = soundArchive.entries.Find(objectDefinitions[FindDefinition(name)].meshFile);
            // After CreateWave, entry bytes remain only with keepData 1. With 0, they are gone
            // whether decoding worked (HEROEJUMP) or failed (BROKEN).
            EXPECT_EQ(entry->data != nullptr, keepData == 1) << name << " keepData " << keepData;
        }
    }
}

TEST_F(WaveTest, MissingPiecesGiveNoWave)
{
    OpenSoundArchive();
    EXPECT_EQ(CreateWave("WAVE_NOSUCH"), nullptr);  // no definition
    EXPECT_EQ(CreateWave("NOT_A_WAVE"), nullptr);   // not a sound definition
    EXPECT_EQ(CreateWave("WAVE_MISSING"), nullptr); // no entry
    EXPECT_EQ(CreateWave("WAVE_BROKEN"), nullptr);  // not decodable
    SetWaveMaker(nullptr);
    EXPECT_EQ(CreateWave("WAVE_HEROEJUMP"), nullptr); // no audio code registered
    EXPECT_TRUE(waves.empty());
}

TEST(WaveVolumeTest, VolumeIsTheIntegerPartOfScaleTimes255WithinTheByte)
{
    // 0.999*255 = 254.7 truncates to 254, and 0.004*255 = 1.02 gives 1. Scales above 1 and
    // infinity clamp to 255, while negatives and NaN give 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 127},
        {1.0f, 255},
        {0.0f, 0},
        {0.999f, 254},
        {0.004f, 1},
        {2.0f, 255},
        {-0.5f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const auto& [scale, volume] : cases)
        EXPECT_EQ(VolumeFromScale(scale), volume) << scale;
}

// What the stand-in particle code did.
struct EffectRecord {
    // Prototypes stored by the hook, keyed by the name CreateEffect was given, and owned here.
    std::map<std::string, std::unique_ptr<CGDynamicObject>> prototypes;
    // Copies made by the copy hook, owned here so the tests can hold raw pointers.
    std::vector<std::unique_ptr<CGDynamicObject>> made;
    // Number of calls to the load hook.
    int loads = 0;
};
// The hooks capture nothing, so they share their records through this global.
EffectRecord state;

class EffectTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        objectDefinitions = {
            {"P_PLUSK", "PLUSK.PAR", 1.0f, "NONE", "NONE", 0, 0, "e", 0},
            {"P_BROKEN", "MISSING.PAR", 1.0f, "NONE", "NONE", 0, 0, "e", 0},
        };
        SetEffectHooks(hooks);
        // Both the hooks and the record are fresh for every test.
        state = EffectRecord();
    }

    void TearDown() override
    {
        ResourceTest::TearDown();
        state = EffectRecord();
    }

    // Takes the effect by value and stores a heap copy in state.made, returning a pointer owned
    // there.
    static CGDynamicObject* Keep(CGDynamicObject effect)
    {
        state.made.push_back(std::make_unique<CGDynamicObject>(effect));
        return state.made.back().get();
    }

    // In order, the hooks: load an effect file under a name, find a stored prototype, store one,
    // copy a prototype, and place and start an effect.
    static constexpr EffectHooks hooks{
        [](const std::string& file, const std::string& name) -> CGDynamicObject* {
            ++state.loads;
            // MISSING.PAR fails to load, which is how P_BROKEN produces nothing.
            return file == "MISSING.PAR" ? nullptr : new CGDynamicObject{file, name};
        },
        [](const std::string& name) -> CGDynamicObject* {
            const auto found = state.prototypes.find(name);
            return found == state.prototypes.end() ? nullptr : found->second.get();
        },
        [](const std::string& name, CGDynamicObject* prototype) { state.prototypes[name].reset(prototype); },
        [](const CGDynamicObject& prototype) {
            CGDynamicObject copy = prototype;
            copy.isCopy = true;
            return Keep(copy);
        },
        [](CGDynamicObject* effect, float x, float y, float z) {
            effect->x = x;
            effect->y = y;
            effect->z = z;
            effect->launched = true;
        },
    };
};

TEST_F(EffectTest, PrototypeIsLoadedOnceAndCopiesAreHandedOut)
{
    CGDynamicObject* first = CreateEffect("P_PLUSK");
    CGDynamicObject* second = CreateEffect("P_PLUSK");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isCopy);
    EXPECT_EQ(first->file, "PLUSK.PAR");
    EXPECT_EQ(first->name, "P_PLUSK");
    // Two calls make one load: the second effect is copied from the stored prototype.
    EXPECT_EQ(state.loads, 1);
    EXPECT_EQ(state.prototypes.size(), 1u);
}

// The definition is found ignoring case, the prototype is kept under the
// name exactly as asked for.
TEST_F(EffectTest, PrototypeIsKeptUnderTheNameAsGiven)
{
    ASSERT_NE(CreateEffect("p_plusk"), nullptr);
    ASSERT_NE(CreateEffect("P_PLUSK"), nullptr);
    // Prototypes are keyed by the exact name given, so a second spelling loads again and stores a
    // second prototype.
    EXPECT_EQ(state.loads, 2);
    EXPECT_EQ(state.prototypes.count("p_plusk"), 1u);
    EXPECT_EQ(state.prototypes.count("P_PLUSK"), 1u);
}

TEST_F(EffectTest, UnknownOrUnloadableEffectGivesNothing)
{
    EXPECT_EQ(CreateEffect("P_NOSUCH"), nullptr);
    EXPECT_EQ(CreateEffect("P_BROKEN"), nullptr);
    EXPECT_EQ(CreateEffectAt("P_BROKEN", 1, 2, 3), nullptr);
    EXPECT_EQ(CreateEffectFromDefinition("P_NOSUCH"), nullptr);
    // Failed loads store no prototype and make no copy.
    EXPECT_TRUE(state.prototypes.empty());
    EXPECT_TRUE(state.made.empty());
}

TEST_F(EffectTest, EffectAtIsPlacedAndStarted)
{
    CGDynamicObject* effect = CreateEffectAt("P_PLUSK", 64.0f, 0.5f, 128.0f);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->launched);
    EXPECT_EQ(effect->x, 64.0f);
    EXPECT_EQ(effect->y, 0.5f);
    EXPECT_EQ(effect->z, 128.0f);
}

TEST_F(EffectTest, EffectFromDefinitionIsLoadedFreshEachTime)
{
    // Each call loads afresh and hands back the object itself, owned by the caller here, never a
    // copy or a stored prototype.
    std::unique_ptr<CGDynamicObject> first(CreateEffectFromDefinition("p_plusk"));
    std::unique_ptr<CGDynamicObject> second(CreateEffectFromDefinition("P_PLUSK"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isCopy);
    EXPECT_EQ(first->file, "PLUSK.PAR");
    EXPECT_EQ(state.loads, 2);
    EXPECT_TRUE(state.prototypes.empty());
}

TEST_F(EffectTest, WithoutParticleCodeNoEffectIsMade)
{
    // With empty hooks, every creator returns null instead of calling through.
    SetEffectHooks({});
    EXPECT_EQ(CreateEffect("P_PLUSK"), nullptr);
    EXPECT_EQ(CreateEffectAt("P_PLUSK", 0, 0, 0), nullptr);
    EXPECT_EQ(CreateEffectFromDefinition("P_PLUSK"), nullptr);
}

} // namespace
