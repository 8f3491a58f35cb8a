/*
 * Tests the resource writing tools against the game's readers. Archives packed by WriteFolderFile
 * are read back through CGFolderFile, and definition tables written as text are parsed back
 * through ParseDefinitions. Names or fields the readers could not handle must be refused.
 * EntryPathInFolder and ExtractEntry are checked to keep extracted entries inside the output
 * folder, including through symbolic links. Each fixture test runs in the temporary working
 * folder, so relative output names land there.
 */
#include "ResourceTest.h"

#include "resources/DefinitionText.h"
#include "resources/FolderFile.h"
#include "tools/resourcewriters/DefinitionTextWriter.h"
#include "tools/resourcewriters/EntryExtraction.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using WritersTest = ResourceTest;

// Reads the whole file as raw bytes into a string.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WritersTest, PackedArchiveReadsBackEntryForEntry)
{
    // Byte values 0 to 255 and then 0 to 43, so NUL and high bytes must survive the round trip.
    std::string binary(300, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i);
    // Covers an empty payload, a 255-character name and a backslash inside a name.
    const std::vector<FolderFileEntry> entries{{"L1.JPG", "jpeg"},
                                               {"EMPTY", ""},
                                               {std::string(255, 'N'), binary},
                                               {"sub\\file.dds", "dds"}};
    std::string error;
    ASSERT_TRUE(WriteFolderFile("out.ff", entries, error)) << error;
    // Both reading modes must give identical bytes: with keepData 1 bytes are kept at Open, with 0
    // GetFile reads them on request.
    for (int keepData : {0, 1}) {
        CGFolderFile archive;
        archive.keepData = keepData;
        ASSERT_TRUE(archive.Open("out.ff"));
        EXPECT_EQ(archive.entries.Size(), entries.size());
        for (const FolderFileEntry& entry : entries) {
            CGFile* read = archive.GetFile(entry.name);
            ASSERT_NE(read, nullptr) << entry.name;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->data.get()),
                                  static_cast<std::size_t>(read->size)),
                      entry.data);
        }
    }
}

TEST_F(WritersTest, PackerRefusesNamesTheReaderCannotFind)
{
    // Empty, 256-character and embedded-NUL names are each refused. The encoder refuses even after
    // a good entry with an error message, and the writer leaves no file behind.
    for (const std::string& name : {std::string(), std::string(256, 'N'), std::string("A\0B", 3)}) {
        std::string bytes;
        std::string error;
        EXPECT_FALSE(EncodeFolderFile({{"GOOD", "x"}, {name, "y"}}, bytes, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(WriteFolderFile("bad.ff", {{name, "y"}}, error));
        EXPECT_FALSE(fs::exists("bad.ff"));
    }
}

TEST_F(WritersTest, DefinitionTextReadsBackTheSameTable)
{
    // Rows cover a tiny float, a third, extreme and negative integers, and class ids 0, 1, 6, 102
    // and 200; all must read back equal.
    const std::vector<ObjectDefinition> table{
        {"PLATFORM", "PLATFORM.XG", 1.25f, "ICE.DDS", "NONE", 0, 1, "Plain", 0},
        {"P_PLUSK", "PLUSK.PAR", 0.1f, "NONE", "NONE", 1, 0, "e", -3},
        {"WAVE_HEROEJUMP", "JUMP.OGG", 0.5f, "NONE", "NONE", 0, 200, "x", 12},
        {"SPARKLE", "ITEM.XG", 3.0e-7f, "ITEM.DDS", "P_SPARK", 1, 102, "Glow", 2147483647},
        {"TINY", "T.X", 1.0f / 3.0f, "A", "B", -1, 6, "z", -2147483647 - 1},
    };
    std::string error;
    ASSERT_TRUE(WriteDefinitionText("defs.txt", table, error)) << error;
    ASSERT_TRUE(ParseDefinitions("defs.txt"));
    // Equality requires every float to be written with enough digits to parse back to exactly the
    // same value; for example, 1.0f/3.0f.
    EXPECT_EQ(objectDefinitions, table);
}

TEST_F(WritersTest, DefinitionTextUpperCasesWhatTheReaderUpperCases)
{
    std::string text;
    std::string error;
    ASSERT_TRUE(FormatDefinitionText({{"Hero", "hero.xg", 1.0f, "a.dds", "b.dds", 0, 1, "Extra", 5}}, text, error));
    dir.Write("defs.txt", text);
    ASSERT_TRUE(ParseDefinitions("defs.txt"));
    // Name, mesh and both texture fields come back upper-cased, while the extra text keeps its
    // case.
    const ObjectDefinition expected{"HERO", "HERO.XG", 1.0f, "A.DDS", "B.DDS", 0, 1, "Extra", 5};
    EXPECT_EQ(objectDefinitions, std::vector<ObjectDefinition>{expected});
}

TEST_F(WritersTest, DefinitionTextRefusesWhatCannotBeReadBack)
{
    const ObjectDefinition good{"A", "M", 1.0f, "T", "U", 0, 1, "e", 0};
    // Eight copies of a good row, each broken one way. Pairing each with a good row shows one bad
    // row refuses the whole table.
    std::vector<ObjectDefinition> bad(8, good);
    bad[0].name = "";
    bad[1].meshFile = "two words";
    bad[2].texture1 = "tab\there";
    bad[3].extraText = std::string(256, 'x');
    bad[4].name = "//COMMENT";
    bad[5].scale = std::numeric_limits<float>::infinity();
    // Class id 7 is among the values the formatter refuses.
    bad[6].classId = 7;
    // No single field exceeds 255 characters here, yet the row is refused, so the limit applies to
    // the row as a whole.
    bad[7].texture2 = std::string(255, 'T');
    bad[7].texture1 = std::string(255, 'T');
    bad[7].meshFile = std::string(255, 'T');
    bad[7].extraText = std::string(255, 'T');
    for (const ObjectDefinition& definition : bad) {
        std::string text;
        std::string error;
        EXPECT_FALSE(FormatDefinitionText({good, definition}, text, error)) << definition.name;
        EXPECT_FALSE(error.empty());
    }
}

struct NameCase {
    const char* name;
    const char* relative; // null: refused
};

TEST(EntryPathTest, NamesLeavingTheFolderAreRefused)
{
    // Backslashes become separators. Empty names, absolute paths, dot and dot-dot parts, doubled
    // separators and trailing separators are refused, while a name that merely starts with two
    // dots is accepted.
    const NameCase cases[] = {
        {"L1.JPG", "L1.JPG"}, {"Textures\\ice.dds", "Textures/ice.dds"},
        {"a/b/c", "a/b/c"},   {"..x", "..x"},
        {"", nullptr},        {"/etc/passwd", nullptr},
        {"\\abs", nullptr},   {"..", nullptr},
        {"../up", nullptr},   {"a\\..\\..\\up", nullptr},
        {"a/../b", nullptr},  {"./a", nullptr},
        {"a//b", nullptr},    {"dir/", nullptr},
    };
    for (const NameCase& test : cases) {
        fs::path relative;
        const bool accepted = EntryPathInFolder(test.name, relative);
        EXPECT_EQ(accepted, test.relative != nullptr) << test.name;
        // The relative path is compared only for names that were accepted.
        if (accepted && test.relative) {
            EXPECT_EQ(relative, fs::path(test.relative)) << test.name;
        }
    }
}

TEST_F(WritersTest, ExtractionWritesInsideTheFolderOnly)
{
    const fs::path out = dir.Path() / "out";
    fs::create_directory(out);
    std::string error;
    ASSERT_TRUE(ExtractEntry(out, "Textures\\ice.dds", "ice", 3, error)) << error;
    EXPECT_EQ(FileText(out / "Textures" / "ice.dds"), "ice");
    // The dot-dot part would leave out, so extraction is refused, nothing appears beside out, and
    // the error says so.
    EXPECT_FALSE(ExtractEntry(out, "..\\escaped", "x", 1, error));
    EXPECT_FALSE(fs::exists(dir.Path() / "escaped"));
    EXPECT_NE(error.find("refused"), std::string::npos);
}

TEST_F(WritersTest, ExtractionDoesNotFollowLinksOutOfTheFolder)
{
    const fs::path out = dir.Path() / "out";
    const fs::path outside = dir.Path() / "outside";
    fs::create_directories(out);
    fs::create_directories(outside);
    // A directory link and a file link inside out both point outside it; extracting through either
    // must fail and leave outside empty.
    fs::create_directory_symlink(outside, out / "link");
    fs::create_symlink(outside / "target", out / "file");
    std::string error;
    EXPECT_FALSE(ExtractEntry(out, "link\\x", "x", 1, error));
    EXPECT_FALSE(ExtractEntry(out, "file", "x", 1, error));
    EXPECT_TRUE(fs::is_empty(outside));
}

} // namespace
