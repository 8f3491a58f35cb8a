// The glyph pictures of the text widgets: the widgets draw a row of square
// cells a cell every three fifths of its width, so a character's ink must
// stay in the middle three fifths or it runs into its neighbours.
#include "ContentData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> InkedGlyphs()
{
    std::vector<std::string> names;
    for (char c = '0'; c <= '9'; ++c)
        names.push_back(std::string(1, c));
    for (char c = 'A'; c <= 'Z'; ++c)
        names.push_back(std::string(1, c));
    for (const char* symbol : {"11", "12", "13"})
        names.push_back(symbol);
    return names;
}

class Glyph : public testing::TestWithParam<std::string> {};

TEST_P(Glyph, KeepsItsInkInTheMiddleThreeFifths)
{
    const Texels& texels = TexelsOf(GetParam() + ".DDS");
    ASSERT_EQ(texels.width, texels.height);
    int inked = 0, leftmost = texels.width, rightmost = -1;
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x) {
            if (texels.Alpha(x, y) < 0x20)
                continue;
            ++inked;
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    EXPECT_GE(leftmost * 5, texels.width);
    EXPECT_LT(rightmost * 5, texels.width * 4);
    EXPECT_GT(inked, texels.width * texels.height / 200) << "too little ink to read";
}

INSTANTIATE_TEST_SUITE_P(Glyphs, Glyph, testing::ValuesIn(InkedGlyphs()),
                         [](const auto& info) { return "G" + info.param; });

// "13.DDS" is the H of a refresh rate ("60H"), the same letter as "H.DDS".
TEST(Glyphs, EveryCharacterHasItsOwnPicture)
{
    const std::vector<std::string> names = InkedGlyphs();
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const bool sameLetter = names[i] == "H" && names[j] == "13";
            EXPECT_EQ(TexelsOf(names[i] + ".DDS").argb == TexelsOf(names[j] + ".DDS").argb, sameLetter)
                << names[i] << " " << names[j];
        }
    }
}

// The blank letter only marks its place faintly, low in the cell.
TEST(Glyphs, TheBlankIsAFaintLineAtTheBottom)
{
    const Texels& blank = TexelsOf("_.DDS");
    int inked = 0, top = blank.height, strongest = 0;
    for (int y = 0; y < blank.height; ++y) {
        for (int x = 0; x < blank.width; ++x) {
            if (blank.Alpha(x, y) == 0)
                continue;
            ++inked;
            top = std::min(top, y);
            strongest = std::max(strongest, blank.Alpha(x, y));
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_GT(top * 3, blank.height * 2) << "ink above the lower third";
    EXPECT_LT(strongest, 0xA0);
}

// The widgets tint the glyphs with their colour, so letters are near white.
TEST(Glyphs, LettersAreLightEnoughToTakeATint)
{
    const Texels& a = TexelsOf("A.DDS");
    double sum = 0;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.Alpha(x, y) == 0xFF && a.Luminance(x, y) > 0.5f) {
                sum += a.Luminance(x, y);
                ++n;
            }
    ASSERT_GT(n, 100);
    EXPECT_GT(sum / n, 0.85);
}

} // namespace
