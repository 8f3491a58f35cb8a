// The water pictures tile without seams and their fifty frames loop.
#include "ContentData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Texels& Frame(int i)
{
    static std::map<int, Texels> frames;
    auto found = frames.find(i);
    if (found == frames.end()) {
        Texels texels;
        const auto entry = WaterArchive().find("water" + std::to_string(i) + ".png");
        EXPECT_NE(entry, WaterArchive().end());
        if (entry != WaterArchive().end()) {
            EXPECT_TRUE(LoadTexels(entry->second, texels));
        }
        found = frames.emplace(i, std::move(texels)).first;
    }
    return found->second;
}

// Mean brightness step between two columns (or rows) of one frame, or
// between the same texels of two frames.
double ColumnStep(const Texels& t, int a, int b)
{
    double sum = 0;
    for (int y = 0; y < t.height; ++y)
        sum += std::fabs(t.Luminance(a, y) - t.Luminance(b, y));
    return sum / t.height;
}

double RowStep(const Texels& t, int a, int b)
{
    double sum = 0;
    for (int x = 0; x < t.width; ++x)
        sum += std::fabs(t.Luminance(x, a) - t.Luminance(x, b));
    return sum / t.width;
}

double FrameStep(const Texels& a, const Texels& b)
{
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            sum += std::fabs(a.Luminance(x, y) - b.Luminance(x, y));
    return sum / (a.width * a.height);
}

TEST(WaterFrames, TileWithoutASeam)
{
    for (int i : {0, 17, 49}) {
        const Texels& t = Frame(i);
        ASSERT_GT(t.width, 2);
        const int w = t.width, h = t.height;
        // Across the wrap the picture changes no more than between neighbours.
        EXPECT_LT(ColumnStep(t, w - 1, 0), 2.0 * ColumnStep(t, w / 2, w / 2 + 1) + 0.01) << "frame " << i;
        EXPECT_LT(RowStep(t, h - 1, 0), 2.0 * RowStep(t, h / 2, h / 2 + 1) + 0.01) << "frame " << i;
    }
}

TEST(WaterFrames, LoopFromTheLastFrameBackToTheFirst)
{
    const double wrap = FrameStep(Frame(49), Frame(0));
    const double step = FrameStep(Frame(10), Frame(11));
    EXPECT_GT(step, 0.002) << "the water moves";
    EXPECT_LT(wrap, 1.5 * step);
}

// The game tints the frames by the board's water colour at double
// brightness, so they sit around half brightness.
TEST(WaterFrames, AreNeutralAroundHalfBrightness)
{
    const Texels& t = Frame(0);
    double sum = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            sum += t.Luminance(x, y);
    EXPECT_NEAR(sum / (t.width * t.height), 0.5, 0.12);
}

} // namespace
