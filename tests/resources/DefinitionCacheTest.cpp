/*
 * Tests the binary definition cache and the startup path that chooses between the text file of
 * object definitions and its cache. A cache record stores each string as a 32-bit little-endian
 * length followed by its bytes, with floats and integers written little-endian between them.
 * EncodeDefinitionCache builds these bytes, WriteDefinitionCache writes them and
 * ReadDefinitionCache fills the global objectDefinitions. LoadObjectDefinitions parses the text
 * when it is present and rewrites the cache only when the cache no longer matches. It uses the
 * cache when there is no text and reports failures through the log and a message box handler set
 * in the fixture.
 */
#include "ResourceTest.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "resources/DefinitionCache.h"
#include "platform/LittleEndian.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

// The rows cover class numbers 0, 1, 200 and 102, a negative last number and the largest 32-bit
// one, so a round trip checks each kind of field.
const std::vector<ObjectDefinition> sampleTable{
    {"PLATFORM", "PLATFORM.XG", 1.25f, "ICE.DDS", "NONE", 0, 1, "Plain", 0},
    {"P_PLUSK", "PLUSK.PAR", 1.0f, "NONE", "NONE", 1, 0, "e", -3},
    {"WAVE_HEROEJUMP", "JUMP.OGG", 0.5f, "NONE", "NONE", 0, 200, "x", 12},
    {"SPARKLE", "ITEM.XG", 0.75f, "ITEM.DDS", "P_SPARK", 1, 102, "Glow", 2147483647},
};

// Bytes of one cache string, with any length field.
std::string CacheString(std::uint32_t length, const std::string& bytes)
{
    std::string out;
    // The length is written as given rather than taken from the bytes, so tests can build records
    // whose length field disagrees with what follows.
    AppendLittleEndian(out, length);
    return out + bytes;
}

class DefinitionCacheTest : public ResourceTest {
protected:
    // The test fails if encoding is refused, but the helper returns the bytes either way.
    std::string Encoded(const std::vector<ObjectDefinition>& table)
    {
        std::string bytes;
        EXPECT_TRUE(EncodeDefinitionCache(table, bytes));
        return bytes;
    }
};

TEST_F(DefinitionCacheTest, WrittenTableReadsBackTheSame)
{
    // The one-argument writer takes its table from the global objectDefinitions. The global is
    // cleared before reading so the comparison sees only what came back from the file.
    objectDefinitions = sampleTable;
    ASSERT_TRUE(WriteDefinitionCache("defs.oi"));
    objectDefinitions.clear();
    EXPECT_TRUE(ReadDefinitionCache("defs.oi"));
    EXPECT_EQ(objectDefinitions, sampleTable);
}

TEST_F(DefinitionCacheTest, RecordLayoutIsLengthPrefixedLittleEndian)
{
    // For "AB" the bytes are 02 00 00 00 'A' 'B', then "M" as 01 00 00 00 'M', then the 4-byte
    // float. All nine fields follow in initializer order, with no padding or record header.
    const std::string bytes = Encoded({{"AB", "M", 1.0f, "T", "U", 1, 200, "x", -2}});
    std::string expected = CacheString(2, "AB") + CacheString(1, "M");
    AppendLittleEndian(expected, 1.0f);
    expected += CacheString(1, "T") + CacheString(1, "U");
    AppendLittleEndian(expected, 1);
    AppendLittleEndian(expected, 200);
    expected += CacheString(1, "x");
    AppendLittleEndian(expected, -2);
    EXPECT_EQ(bytes, expected);
}

TEST_F(DefinitionCacheTest, ReaderUpperCasesNamesAndKeepsTheExtraText)
{
    // The strings are written in lower case, so the upper-casing seen after reading is done by the
    // reader. Only extraText keeps its case.
    dir.Write("defs.oi", Encoded({{"hero", "hero.xg", 1.0f, "a.dds", "b.dds", 0, 1, "MixedCase", 0}}));
    ASSERT_TRUE(ReadDefinitionCache("defs.oi"));
    ASSERT_EQ(objectDefinitions.size(), 1u);
    const ObjectDefinition expected{"HERO", "HERO.XG", 1.0f, "A.DDS", "B.DDS", 0, 1, "MixedCase", 0};
    EXPECT_EQ(objectDefinitions[0], expected);
}

TEST_F(DefinitionCacheTest, ReadingStopsAtTheFirstIncompleteRecord)
{
    const std::string firstTwo = Encoded({sampleTable[0], sampleTable[1]});
    const std::string third = Encoded({sampleTable[2]});
    const std::string fourth = Encoded({sampleTable[3]});
    // A damaged third record; a short one can only be at the end of the file.
    const std::string damaged[] = {
        third.substr(0, third.size() - 1),
        CacheString(0, "") + third.substr(4 + 14) + fourth,
        CacheString(256, std::string(256, 'N')) + third.substr(4 + 14) + fourth,
        CacheString(0xFFFFFFFFu, "N") + fourth,
    };
    // Each damaged tail follows two good records. The cases are: the third record missing its last
    // byte, a name length of 0, a name length of 256, and a name length of 0xFFFFFFFF. The 4 + 14
    // skips the length field and the 14 bytes of WAVE_HEROEJUMP, so the rest of that record
    // follows the bad name. Reading still succeeds with just the first two records, and the good
    // fourth record is never reached.
    for (const std::string& damage : damaged) {
        objectDefinitions.clear();
        dir.Write("defs.oi", firstTwo + damage);
        EXPECT_TRUE(ReadDefinitionCache("defs.oi"));
        EXPECT_EQ(objectDefinitions, std::vector<ObjectDefinition>(sampleTable.begin(), sampleTable.begin() + 2));
    }
}

// 255 bytes is read back whole, while the 256-byte length in the test above ends the table.
TEST_F(DefinitionCacheTest, StringOf255BytesIsRead)
{
    ObjectDefinition longName = sampleTable[0];
    longName.name = std::string(255, 'N');
    dir.Write("defs.oi", Encoded({longName}));
    ASSERT_TRUE(ReadDefinitionCache("defs.oi"));
    ASSERT_EQ(objectDefinitions.size(), 1u);
    EXPECT_EQ(objectDefinitions[0].name, longName.name);
}

TEST_F(DefinitionCacheTest, EmptyFileIsReadAndAMissingOneIsNot)
{
    // An empty cache counts as a good read of zero records, while a missing file fails. Neither
    // adds definitions.
    dir.Write("empty.oi", "");
    EXPECT_TRUE(ReadDefinitionCache("empty.oi"));
    EXPECT_FALSE(ReadDefinitionCache("none.oi"));
    EXPECT_TRUE(objectDefinitions.empty());
}

TEST_F(DefinitionCacheTest, WriterRefusesStringsTheReaderWouldNotGiveBack)
{
    // The reader would stop at an empty string or a 256-byte one, so encoding fails and the
    // two-argument writer fails without creating the file.
    for (const std::string& bad : {std::string(), std::string(256, 'x')}) {
        ObjectDefinition definition = sampleTable[0];
        definition.extraText = bad;
        std::string bytes;
        EXPECT_FALSE(EncodeDefinitionCache({definition}, bytes));
        EXPECT_FALSE(WriteDefinitionCache("bad.oi", {definition}));
        EXPECT_FALSE(FileExists("bad.oi"));
    }
}

class DefinitionStartupTest : public DefinitionCacheTest {
protected:
    void SetUp() override
    {
        DefinitionCacheTest::SetUp();
        // Message boxes are counted rather than shown, so tests can check whether one would have
        // appeared.
        SetMessageBoxHandler([this](const std::string&, const std::string&) { ++boxes; });
    }

    // Swaps the global table out, reads the cache file into the now-empty global, then swaps back.
    // The global ends up unchanged and the cache contents are returned.
    std::vector<ObjectDefinition> CacheOnDisk()
    {
        std::vector<ObjectDefinition> loaded;
        loaded.swap(objectDefinitions);
        EXPECT_TRUE(ReadDefinitionCache(definitionCachePath));
        loaded.swap(objectDefinitions);
        return loaded;
    }

    int boxes = 0;
};

TEST_F(DefinitionStartupTest, ACacheThatNoLongerHoldsTheTextsDefinitionsIsMadeAgain)
{
    // A cache made from an older text, or a cut-down one: the text wins.
    for (const std::string& stale : {Encoded({sampleTable[0]}), Encoded({sampleTable[0]}).substr(0, 66)}) {
        // The whole record of sampleTable[0] is 71 bytes (12+15+4+11+8+4+4+9+4). Cutting it to 66
        // bytes ends inside "Plain", so the cut cache reads as empty. In both cases the text's
        // OTHER definition replaces the cache and is written back.
        objectDefinitions.clear();
        dir.Write("ObjectsInfo/ObjectsInfo.oi", stale);
        dir.Write("ObjectsInfo/ObjectsInfo.txt", "OTHER m 1 t t 0 CLASS_ID_1 e 0\n");
        LoadObjectDefinitions();
        // CLASS_ID_1 gives class 1, and every string except "e" is upper-cased.
        const std::vector<ObjectDefinition> expected{{"OTHER", "M", 1.0f, "T", "T", 0, 1, "e", 0}};
        EXPECT_EQ(objectDefinitions, expected);
        EXPECT_EQ(CacheOnDisk(), expected);
    }
}

TEST_F(DefinitionStartupTest, ACacheHoldingTheTextsDefinitionsIsLeftAlone)
{
    // The text differs in case and spacing and carries a comment, yet it parses to the same
    // definition the cache holds.
    dir.Write("ObjectsInfo/ObjectsInfo.txt", "// the same definition\nOther  m 1.0 t t 0 class_id_1 e 0\n");
    const std::string cache = dir.Write("ObjectsInfo/ObjectsInfo.oi",
                                        Encoded({{"OTHER", "M", 1.0f, "T", "T", 0, 1, "e", 0}}));
    // The cache's write time is set a day back. Finding it unchanged after loading shows the file
    // was not rewritten.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(cache, old);
    LoadObjectDefinitions();
    ASSERT_EQ(objectDefinitions.size(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(cache), old);
}

TEST_F(DefinitionStartupTest, WithoutTheTextTheCacheIsUsed)
{
    dir.Write("ObjectsInfo/ObjectsInfo.oi", Encoded(sampleTable));
    LoadObjectDefinitions();
    EXPECT_EQ(objectDefinitions, sampleTable);
}

TEST_F(DefinitionStartupTest, WithoutACacheTheTextIsParsedAndCachedWithClassNumbers)
{
    dir.Write("ObjectsInfo/ObjectsInfo.txt", "Wave_Jump jump.ogg 0.5 none none 0 class_id_wave x 12\n");
    LoadObjectDefinitions();
    // class_id_wave maps to 200, and the names and file fields are upper-cased before caching.
    const std::vector<ObjectDefinition> expected{{"WAVE_JUMP", "JUMP.OGG", 0.5f, "NONE", "NONE", 0, 200, "x", 12}};
    EXPECT_EQ(objectDefinitions, expected);
    EXPECT_EQ(CacheOnDisk(), expected);
}

TEST_F(DefinitionStartupTest, AnInvalidLineIsLoggedWithItsFileAndLineAndNeverCached)
{
    const std::string text = "A m 1 t t 0 CLASS_ID_1 e 0\n// fine\nbroken line\nB m 1 t t 0 CLASS_ID_1 e 0\n";
    for (const bool earlierCache : {false, true}) {
        SCOPED_TRACE(earlierCache ? "a cache of an earlier text" : "no cache");
        objectDefinitions.clear();
        boxes = 0;
        std::filesystem::remove_all(dir.Path() / "ObjectsInfo");
        if (earlierCache)
            dir.Write("ObjectsInfo/ObjectsInfo.oi", Encoded(sampleTable));
        dir.Write("ObjectsInfo/ObjectsInfo.txt", text);
        LogCapture log;
        LoadObjectDefinitions();
        EXPECT_EQ(boxes, 1);
        // Parsing stops at the broken line, so only A is loaded even when a cache exists; the
        // cache is not used in its place.
        ASSERT_EQ(objectDefinitions.size(), 1u);
        EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::StartsWith(
                                     "error definitions: \"./ObjectsInfo/ObjectsInfo.txt\" line 3: ")));
        // An earlier cache stays as it was, and otherwise none is created, so a text with an error
        // never reaches the cache.
        if (earlierCache)
            EXPECT_EQ(CacheOnDisk(), sampleTable);
        else
            EXPECT_FALSE(FileExists(definitionCachePath));
    }
}

TEST_F(DefinitionStartupTest, WithNeitherTextNorCacheBothAreNamedAndNothingIsWritten)
{
    // The folder exists but holds neither file. The only report is one log line naming both paths,
    // with no box.
    std::filesystem::create_directory(dir.Path() / "ObjectsInfo");
    LogCapture log;
    LoadObjectDefinitions();
    EXPECT_TRUE(objectDefinitions.empty());
    EXPECT_FALSE(FileExists(definitionCachePath));
    EXPECT_THAT(log.Lines(), testing::ElementsAre("error definitions: neither \"./ObjectsInfo/ObjectsInfo.txt\" nor "
                                                  "\"./ObjectsInfo/ObjectsInfo.oi\" can be read: nothing can be made"));
    EXPECT_EQ(boxes, 0);
}

} // namespace
