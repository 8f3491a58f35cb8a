// The strips meet the layouts the screens give them: each band holds only
// its own entry, overlapping entries never share a spot of their masks, and
// the arrows, slider tracks and answer boxes lie where the game answers the
// mouse and puts the knobs.
#include "ContentData.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int size = 512;

// Rows of the texture an area's band starts and ends with.
int FirstRow(float v) { return static_cast<int>(std::floor(v * size)); }
int LastRow(float v) { return static_cast<int>(std::ceil(v * size)) - 1; }

bool RowIsClear(const Texels& texels, int y, int left = 0, int right = size)
{
    for (int x = left; x < right; ++x)
        if (texels.Alpha(x, y) != 0)
            return false;
    return true;
}

struct Bands {
    const char* strip;
    std::vector<std::pair<float, float>> edges; // v at the top and bottom of each band
};

std::vector<Bands> EntryBands()
{
    std::vector<Bands> all;
    for (const char* strip : {"MAINMENU.DDS", "MAINMENU2.DDS"}) {
        Bands b{strip, {}};
        for (int i = 0; i < 6; ++i)
            b.edges.push_back({0.25f + 0.125f * i, 0.375f + 0.125f * i});
        all.push_back(b);
    }
    for (const char* strip : {"GAMEMENU.DDS", "GAMEMENU2.DDS"}) {
        Bands b{strip, {}};
        for (int i = 0; i < 4; ++i)
            b.edges.push_back({0.02f + 0.2f * i, 0.22f + 0.2f * i});
        all.push_back(b);
    }
    for (const char* strip : {"DIFLEVEL.DDS", "DIFLEVEL2.DDS"}) {
        Bands b{strip, {}};
        for (int i = 0; i < 3; ++i)
            b.edges.push_back({i / 3.0f, (i + 1) / 3.0f});
        all.push_back(b);
    }
    for (const char* strip : {"OPTIONS.DDS", "OPTIONS2.DDS"})
        all.push_back({strip, {{0.0f, 0.2f}}}); // the buttons' band
    return all;
}

class StripBands : public testing::TestWithParam<Bands> {};

// A band's first and last texel rows are empty, so an entry never shows a
// sliver of its neighbour (filtering reaches half a texel past the area).
TEST_P(StripBands, EveryBandIsClearAlongItsEdges)
{
    const Bands& bands = GetParam();
    const Texels& texels = TexelsOf(bands.strip);
    ASSERT_EQ(texels.width, size);
    for (const auto& [top, bottom] : bands.edges) {
        EXPECT_TRUE(RowIsClear(texels, FirstRow(top))) << bands.strip << " band from v " << top;
        EXPECT_TRUE(RowIsClear(texels, LastRow(bottom))) << bands.strip << " band to v " << bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, StripBands, testing::ValuesIn(EntryBands()), [](const auto& info) {
    return std::string(info.param.strip).substr(0, std::string(info.param.strip).find('.'));
});

// The rows of a band (as fractions of its height) that hold mask texels.
std::pair<float, float> OpaqueSpan(const Texels& texels, float top, float bottom, float u0, float u1)
{
    const int first = FirstRow(top), last = LastRow(bottom);
    int lowest = -1, highest = -1;
    for (int y = first; y <= last; ++y) {
        if (!RowIsClear(texels, y, static_cast<int>(u0 * size), static_cast<int>(u1 * size))) {
            if (lowest < 0)
                lowest = y;
            highest = y;
        }
    }
    const float height = (bottom - top) * size;
    return {(static_cast<float>(lowest) - top * size) / height,
            (static_cast<float>(highest + 1) - top * size) / height};
}

// In-game menu entries are drawn two thirds of their height apart, so they
// overlap; the first entry under the mouse wins, so entry i's mask must end
// above where entry i + 1's begins.
TEST(GameMenuStrip, OverlappingEntriesNeverShareAMaskedSpot)
{
    const Texels& texels = TexelsOf("GAMEMENU.DDS");
    for (int i = 0; i < 3; ++i) {
        const auto upper = OpaqueSpan(texels, 0.02f + 0.2f * i, 0.22f + 0.2f * i, 0.1f, 0.9f);
        const auto lower = OpaqueSpan(texels, 0.02f + 0.2f * (i + 1), 0.22f + 0.2f * (i + 1), 0.1f, 0.9f);
        EXPECT_LT(upper.second, 2.0f / 3.0f + lower.first) << "entries " << i << " and " << i + 1;
    }
}

struct MaskStrip {
    const char* strip;
    float u0, u1;
    std::vector<std::pair<float, float>> bands;
};

void PrintTo(const MaskStrip& c, std::ostream* out) { *out << c.strip << " from " << c.u0; }

class EntryMasks : public testing::TestWithParam<MaskStrip> {};

// The mask answers over the middle of each plate and not in the corners of
// the band around it.
TEST_P(EntryMasks, CoverThePlateButNotTheBandCorners)
{
    const MaskStrip& m = GetParam();
    const Texels& texels = TexelsOf(m.strip);
    const int left = static_cast<int>(m.u0 * size), right = static_cast<int>(m.u1 * size) - 1;
    for (const auto& [top, bottom] : m.bands) {
        const int y0 = FirstRow(top), y1 = LastRow(bottom);
        EXPECT_GT(texels.Alpha((left + right) / 2, (y0 + y1) / 2), 0) << m.strip << " band at v " << top;
        for (int x : {left, right})
            for (int y : {y0, y1})
                EXPECT_EQ(texels.Alpha(x, y), 0) << m.strip << " corner " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strips, EntryMasks,
    testing::Values(MaskStrip{"MAINMENU.DDS", 0, 1, {{0.25f, 0.375f}, {0.5f, 0.625f}, {0.875f, 1.0f}}},
                    MaskStrip{"GAMEMENU.DDS", 0.1f, 0.9f, {{0.02f, 0.22f}, {0.62f, 0.82f}}},
                    MaskStrip{"DIFLEVEL.DDS", 0, 1, {{0, 1 / 3.0f}, {2 / 3.0f, 1}}},
                    MaskStrip{"OPTIONS.DDS", 0, 0.33f, {{0, 0.2f}}}, MaskStrip{"OPTIONS.DDS", 0.66f, 1, {{0, 0.2f}}}),
    CaseName());

// The options panel is d wide; at W = 1280, d = 512 and a row is 102 pixels
// tall and shows a band of 0.2 of the texture. The texel row that shows the
// panel's pixel row y (counted from its anchor) in setting row `row`:
float OptionsTexelY(int row, float y)
{
    const float rowTop = 102.0f * (row + 1);
    return size * (0.2f * (row + 1) + 0.2f * (y - rowTop) / 102.0f);
}

struct ArrowArea {
    int row;
    float top, bottom; // fractions of d
};

const ArrowArea arrowAreas[] = {{0, 0.283203125f, 0.390625f},
                                {1, 0.48046875f, 0.587890625f},
                                {2, 0.681640625f, 0.7890625f},
                                {3, 0.8828125f, 0.990234375f}};

class OptionsArrows : public testing::TestWithParam<const char*> {};

// The bright arrow drawn in each row sits in the area where a click steps
// that row down (left) or up (right).
TEST_P(OptionsArrows, SitInsideTheirClickAreas)
{
    const Texels& texels = TexelsOf(GetParam());
    for (const ArrowArea& a : arrowAreas) {
        const float top = OptionsTexelY(a.row, std::floor(a.top * 512)),
                    bottom = OptionsTexelY(a.row, std::floor(a.bottom * 512));
        for (const auto& [left, right] :
             {std::pair{0.03125f * 512, 0.138671875f * 512}, std::pair{0.87890625f * 512, 0.986328125f * 512}}) {
            double sx = 0, sy = 0, n = 0;
            for (int y = static_cast<int>(top) - 12; y < static_cast<int>(bottom) + 12; ++y) {
                for (int x = static_cast<int>(left) - 12; x < static_cast<int>(right) + 12; ++x) {
                    if (x < 0 || x >= size || y >= size || texels.Alpha(x, y) < 0xC0 || texels.Luminance(x, y) < 0.75f)
                        continue;
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
            ASSERT_GT(n, 20) << "no arrow near row " << a.row;
            EXPECT_GT(sx / n, left);
            EXPECT_LT(sx / n, right);
            EXPECT_GT(sy / n, top) << "row " << a.row;
            EXPECT_LT(sy / n, bottom) << "row " << a.row;
        }
    }
}

// Along each slider the knobs stand on the line y0 + [272|376|477 W/1280];
// the track's dark groove must run there.
TEST_P(OptionsArrows, SliderTracksRunOnTheKnobLines)
{
    const Texels& texels = TexelsOf(GetParam());
    const float lines[] = {272, 376, 477};
    for (int row = 1; row <= 3; ++row) {
        const float expected = OptionsTexelY(row, lines[row - 1]);
        for (int x : {90, 100}) {
            int darkest = -1;
            float least = 2;
            for (int y = static_cast<int>(expected) - 20; y <= static_cast<int>(expected) + 20; ++y) {
                if (y < size && texels.Luminance(x, y) < least) {
                    least = texels.Luminance(x, y);
                    darkest = y;
                }
            }
            EXPECT_NEAR(darkest, expected, 6.0f) << "row " << row << " at x " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, OptionsArrows, testing::Values("OPTIONS.DDS", "OPTIONS2.DDS"), CaseName());

// How warm the opaque texels of a rectangle are on average: red minus blue.
float Warmth(const Texels& texels, float left, float top, float right, float bottom)
{
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            if (texels.Alpha(x, y) < 0x80)
                continue;
            sum += texels.Red(x, y) - texels.Blue(x, y);
            ++n;
        }
    }
    return n ? static_cast<float>(sum / n) : -1.0f;
}

// The question box is b wide with its top at v 0.02; the game answers "yes"
// and "no" in squares given as fractions of b. "AREYOU2.DDS" is drawn while
// yes is chosen, "AREYOU.DDS" while no is: the chosen answer glows warm.
TEST(QuestionBox, TheChosenAnswerGlowsInsideItsClickSquare)
{
    const float top = (0.02f + 0.15625f) * size, bottom = (0.02f + 0.263671875f) * size;
    const float yesLeft = 0.17578125f * size, yesRight = 0.283203125f * size;
    const float noLeft = 0.712890625f * size, noRight = 0.8203125f * size;
    const Texels& yesChosen = TexelsOf("AREYOU2.DDS");
    const Texels& noChosen = TexelsOf("AREYOU.DDS");
    EXPECT_GT(Warmth(yesChosen, yesLeft, top, yesRight, bottom), 0.15f);
    EXPECT_LT(Warmth(yesChosen, noLeft, top, noRight, bottom), 0.0f);
    EXPECT_GT(Warmth(noChosen, noLeft, top, noRight, bottom), 0.15f);
    EXPECT_LT(Warmth(noChosen, yesLeft, top, yesRight, bottom), 0.0f);
}

} // namespace
