// The line reader of the text formats: where lines end, what happens to
// blanks, and when reading fails.
#include "scene/TextLines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Collects every line the reader yields, calling Line only after Next has returned true.
std::vector<std::string> AllLines(const std::string& text)
{
    TextLines lines(text);
    std::vector<std::string> result;
    while (lines.Next())
        result.push_back(lines.Line());
    return result;
}

// One split case: a description that also becomes the test name, the input text, and the lines
// expected in order.
struct LineCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
};

class TextLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(TextLinesTest, SplitsAndCleansLines) { EXPECT_EQ(AllLines(GetParam().text), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Rules, TextLinesTest,
    testing::Values(LineCase{"a final newline gives one more empty line", "a\nb\n", {"a", "b", ""}},
                    LineCase{"no final newline", "a\nb", {"a", "b"}},
                    LineCase{"empty file gives one empty line", "", {""}},
                    LineCase{"leading blanks dropped", " \t x", {"x"}},
                    LineCase{"tabs become spaces and runs become one", "a\t\tb  \t c", {"a b c"}},
                    LineCase{"trailing blank kept once", "a  ", {"a "}},
                    LineCase{"byte 0xFF ends a line", std::string("a\xFF") + "b", {"a", "b"}},
                    LineCase{"long lines are cut after 1024 bytes",
                             std::string(1030, 'x'),
                             {std::string(1024, 'x'), std::string(6, 'x')}}),
    [](const testing::TestParamInfo<LineCase>& info) {
        // gtest names allow only letters, digits and underscores, so every other character becomes
        // '_': "no final newline" gives no_final_newline; the cast keeps isalnum away from
        // negative char values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(TextLinesKeywords, CompareIgnoringCase)
{
    // Equals matches the whole line ignoring case, while BeginsWith only checks a prefix;
    // "MATERIALS 3" is shorter than "Materials 33", so that prefix fails.
    TextLines lines("frametransformmatrix {\nMATERIALS 3\n");
    ASSERT_TRUE(lines.Next());
    EXPECT_TRUE(lines.Equals("FrameTransformMatrix {"));
    EXPECT_FALSE(lines.Equals("FrameTransformMatrix"));
    ASSERT_TRUE(lines.Next());
    EXPECT_TRUE(lines.BeginsWith("Materials"));
    EXPECT_FALSE(lines.BeginsWith("Materials 33"));
}

TEST(TextLinesKeywords, SkippingStopsAtTheEndOfTheFile)
{
    // The lines are a, }, b and a final empty one; the first skip stops after }, and the second
    // consumes the rest without a match and leaves nothing for Next.
    TextLines lines("a\n}\nb\n");
    EXPECT_TRUE(lines.SkipUntilEquals("}"));
    EXPECT_FALSE(lines.SkipUntilEquals("}"));
    EXPECT_FALSE(lines.Next());
}

} // namespace
