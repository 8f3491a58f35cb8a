/*
 * Tests the parser for the text file of object definitions, one line at a time and as whole files.
 * ParseDefinitionLine sorts a line into Skipped, Invalid or Valid and fills an ObjectDefinition.
 * ParseDefinitions reads a file line by line into the global objectDefinitions and stops at the
 * first invalid line, showing a message box. FindDefinition, GetDefinitionClass and
 * LookUpDefinition then search that table by name without regard to case.
 */
#include "ResourceTest.h"

#include "platform/MessageBox.h"
#include "resources/DefinitionText.h"

#include <vector>

namespace {

// Nine fields separated by spaces: the third must be a float, the sixth and ninth integers, and
// the seventh a class keyword.
const char* const validLine = "Fish fish.xg 1.5 ice.dds none.dds 1 CLASS_ID_1 Extra 7";

struct LineCase {
    const char* what;
    std::string line;
    DefinitionLine expected;
};

TEST(DefinitionLineTest, LineRules)
{
    // Empty lines and tab-only lines are Skipped. A comment may follow tabs but not a space, and a
    // lone space is Invalid. Fields split on spaces only, so a tab between fields makes the line
    // Invalid. Leading and trailing spaces and a carriage return are dropped, and fields past the
    // ninth are ignored.
    const LineCase cases[] = {
        {"empty", "", DefinitionLine::Skipped},
        {"comment", "// platforms", DefinitionLine::Skipped},
        {"comment after a tab", "\t// platforms", DefinitionLine::Skipped},
        {"only tabs", "\t\t", DefinitionLine::Skipped},
        {"one space", " ", DefinitionLine::Invalid},
        {"comment after a space", " // platforms", DefinitionLine::Invalid},
        {"valid", validLine, DefinitionLine::Valid},
        {"two spaces between fields", "Fish  fish.xg 1.5 ice.dds none.dds 1 CLASS_ID_1 Extra 7", DefinitionLine::Valid},
        {"tab between fields", "Fish\tfish.xg 1.5 ice.dds none.dds 1 CLASS_ID_1 Extra 7", DefinitionLine::Invalid},
        {"leading and trailing blanks", "  Fish fish.xg 1.5 ice.dds none.dds 1 CLASS_ID_1 Extra 7 \r",
         DefinitionLine::Valid},
        {"eight fields", "Fish fish.xg 1.5 ice.dds none.dds 1 CLASS_ID_1 Extra", DefinitionLine::Invalid},
        {"ten fields", std::string(validLine) + " more", DefinitionLine::Valid},
        {"signed numbers", "Fish fish.xg +1.5 ice.dds none.dds -1 CLASS_ID_1 Extra +7", DefinitionLine::Valid},
        {"scale not a number", "Fish fish.xg big ice.dds none.dds 1 CLASS_ID_1 Extra 7", DefinitionLine::Invalid},
        {"scale with a tail", "Fish fish.xg 1.5f ice.dds none.dds 1 CLASS_ID_1 Extra 7", DefinitionLine::Invalid},
        {"scale not finite", "Fish fish.xg nan ice.dds none.dds 1 CLASS_ID_1 Extra 7", DefinitionLine::Invalid},
        {"transparent not an integer", "Fish fish.xg 1 ice.dds none.dds 0.5 CLASS_ID_1 Extra 7",
         DefinitionLine::Invalid},
        {"number out of range", "Fish fish.xg 1 ice.dds none.dds 1 CLASS_ID_1 Extra 99999999999",
         DefinitionLine::Invalid},
        {"word of 255 bytes", std::string(255, 'N') + " m 1 t t 0 c e 0", DefinitionLine::Valid},
        {"word of 256 bytes", std::string(256, 'N') + " m 1 t t 0 c e 0", DefinitionLine::Invalid},
    };
    // Numbers may carry a sign but must fill their whole field. The scale must be finite, integers
    // must be whole and fit (99999999999 does not fit in 32 bits), and a word may hold at most 255
    // bytes.
    for (const LineCase& test : cases) {
        ObjectDefinition definition;
        EXPECT_EQ(ParseDefinitionLine(test.line, definition), test.expected) << test.what;
    }
}

TEST(DefinitionLineTest, ColumnsAreStoredWithTheirCaseRules)
{
    ObjectDefinition definition;
    ASSERT_EQ(ParseDefinitionLine(validLine, definition), DefinitionLine::Valid);
    // Name and file fields are upper-cased, the extra text keeps its case, and CLASS_ID_1 becomes
    // 1.
    const ObjectDefinition expected{"FISH", "FISH.XG", 1.5f, "ICE.DDS", "NONE.DDS", 1, 1, "Extra", 7};
    EXPECT_EQ(definition, expected);
}

TEST(DefinitionLineTest, ClassKeywordsIgnoreCase)
{
    // Keywords compare without case: CLASS_ID_1 and CLASS_ID_6 give their digit, WAVE gives 200,
    // and ACTIVEPARTICLE_0 to _2 give 100 to 102. An unknown keyword such as CLASS_ID_7 or OBJECT
    // gives 0 and the line stays Valid.
    const std::pair<const char*, int> cases[] = {
        {"CLASS_ID_1", 1},
        {"class_id_6", 6},
        {"CLASS_ID_WAVE", 200},
        {"class_id_wave", 200},
        {"Class_Id_ActiveParticle_0", 100},
        {"CLASS_ID_ACTIVEPARTICLE_1", 101},
        {"CLASS_ID_ACTIVEPARTICLE_2", 102},
        {"CLASS_ID_7", 0},
        {"OBJECT", 0},
    };
    for (const auto& [keyword, classId] : cases) {
        ObjectDefinition definition;
        const std::string line = std::string("N m 1 t t 0 ") + keyword + " e 0";
        ASSERT_EQ(ParseDefinitionLine(line, definition), DefinitionLine::Valid) << keyword;
        EXPECT_EQ(definition.classId, classId) << keyword;
    }
}

class DefinitionFileTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // Each box is stored as "caption: text" so a test can compare both parts at once.
        SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption) { boxes.push_back(caption + ": " + text); });
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const ObjectDefinition& definition : objectDefinitions)
            names.push_back(definition.name);
        return names;
    }

    std::vector<std::string> boxes;
};

TEST_F(DefinitionFileTest, SkipsCommentsAndBlankLinesAndKeepsFileOrder)
{
    // Lines end in CRLF, the last line has no line end, and the tab-only line is skipped. B and b
    // both stay, upper-cased and in file order, because duplicates are not merged.
    dir.Write("defs.txt", "// header\r\n\r\nB m 1 t t 0 CLASS_ID_1 e 0\r\n\t\r\nA m 1 t t 0 CLASS_ID_2 e 0\r\n"
                          "b m 2 t t 0 CLASS_ID_3 e 0");
    EXPECT_TRUE(ParseDefinitions("defs.txt"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "B"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DefinitionFileTest, InvalidLineShowsTheBoxAndKeepsTheDefinitionsBeforeIt)
{
    // The second line is a single space, which is Invalid. Parsing returns false after A, B is
    // never read, and exactly one box appears.
    dir.Write("defs.txt", "A m 1 t t 0 CLASS_ID_1 e 0\n \nB m 1 t t 0 CLASS_ID_1 e 0\n");
    EXPECT_FALSE(ParseDefinitions("defs.txt"));
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(boxes, std::vector<std::string>{"Blad: Blad w pliku definicji obiektow"});
}

TEST_F(DefinitionFileTest, MissingFileFailsWithoutABox)
{
    // A missing file fails silently, unlike an invalid line.
    EXPECT_FALSE(ParseDefinitions("none.txt"));
    EXPECT_TRUE(objectDefinitions.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DefinitionFileTest, ByteFFEndsALine)
{
    // Byte 0xFF ends a line just as a newline does, including at the end of the file.
    dir.Write("defs.txt", "A m 1 t t 0 CLASS_ID_1 e 0\xFF"
                          "B m 1 t t 0 CLASS_ID_1 e 0\xFF");
    EXPECT_TRUE(ParseDefinitions("defs.txt"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

// The 1025th byte starts a new line: here it is the start of a definition
// hidden at the end of an over-long comment.
TEST_F(DefinitionFileTest, LineIsCutAfter1024Bytes)
{
    // "//" plus 1022 bytes fills exactly 1024, so the comment ends there and "A m 1 ..." is read
    // as its own line.
    dir.Write("defs.txt", "//" + std::string(1022, 'x') + "A m 1 t t 0 CLASS_ID_1 e 0\n");
    EXPECT_TRUE(ParseDefinitions("defs.txt"));
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
}

TEST_F(DefinitionFileTest, FindDefinitionIgnoresCase)
{
    dir.Write("defs.txt", "WaterPlane water.x 1 Water.dds none 0 CLASS_ID_6 e 0\nHero hero.xg 1 t t 0 CLASS_ID_1 e 0\n"
                          "HERO other.xg 1 t t 0 CLASS_ID_2 e 0\n");
    ASSERT_TRUE(ParseDefinitions("defs.txt"));
    // The search returns the index of the first case-insensitive match, or -1 when there is none.
    // For a missing name, GetDefinitionClass gives 0 and LookUpDefinition a null pointer.
    EXPECT_EQ(FindDefinition("waterplane"), 0);
    EXPECT_EQ(objectDefinitions[0].name, "WATERPLANE");
    EXPECT_EQ(FindDefinition("hero"), 1); // the first of a repeated name
    EXPECT_EQ(GetDefinitionClass("Hero"), 1);
    EXPECT_EQ(FindDefinition("missing"), -1);
    EXPECT_EQ(GetDefinitionClass("missing"), 0);
    EXPECT_EQ(LookUpDefinition("missing"), nullptr);
}

} // namespace
