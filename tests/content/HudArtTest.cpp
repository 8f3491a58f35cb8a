// The HUD pictures say what the HUD means by them.
#include "ContentData.h"

#include <gtest/gtest.h>

namespace {

// Texels clearly warm: the elapsed part of a clock face, the hero's dot.
int WarmTexels(const Texels& texels)
{
    int warm = 0;
    for (int y = 0; y < texels.height; ++y)
        for (int x = 0; x < texels.width; ++x)
            warm += texels.Alpha(x, y) > 0x80 && texels.Red(x, y) - texels.Blue(x, y) > 0.3f;
    return warm;
}

// Face k shows k tenths of the time gone: the warm sector grows with k,
// from none on face 0 to the whole dial on face 10.
TEST(ClockFaces, TheElapsedSectorGrowsTenthByTenth)
{
    int previous = -1;
    for (int k = 0; k <= 10; ++k) {
        const int warm = WarmTexels(TexelsOf("CLOCK_" + std::to_string(k) + ".DDS"));
        EXPECT_GT(warm, previous) << "face " << k;
        previous = warm;
    }
    const int first = WarmTexels(TexelsOf("CLOCK_1.DDS")) - WarmTexels(TexelsOf("CLOCK_0.DDS"));
    const int last = WarmTexels(TexelsOf("CLOCK_10.DDS")) - WarmTexels(TexelsOf("CLOCK_9.DDS"));
    EXPECT_NEAR(last, first, first / 2) << "each tenth adds about the same";
}

// The hero's portrait lies over the bonus clock's middle; the clock's rim
// (where its sector shows) stays uncovered.
TEST(HeroPortrait, LeavesTheClockRimFree)
{
    const Texels& portrait = TexelsOf("HEROE.DDS");
    const Texels& clock = TexelsOf("CLOCK_5.DDS");
    ASSERT_EQ(portrait.width, clock.width);
    const int c = clock.width / 2;
    const int rim = clock.width * 45 / 100; // inside the clock's dial, outside the portrait
    for (int dx : {-rim, rim}) {
        EXPECT_GT(clock.Alpha(c + dx, c), 0x80);
        EXPECT_LT(portrait.Alpha(c + dx, c), 0x20);
    }
    EXPECT_GT(portrait.Alpha(c, c), 0xF0);
}

TEST(MinimapDots, TheHeroIsWarmAndTheFishArePale)
{
    const Texels& map = TexelsOf("MAP.DDS");
    const TexelRect hero = AreaTexels(map, 0, 0.95f, 0.05f, 1);
    const TexelRect fish = AreaTexels(map, 0.95f, 0.95f, 1, 1);
    auto centre = [&](const TexelRect& r, auto channel) {
        return channel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    EXPECT_GT(centre(hero, [&](int x, int y) { return map.Red(x, y) - map.Blue(x, y); }), 0.3f);
    EXPECT_GT(centre(fish, [&](int x, int y) { return map.Luminance(x, y); }), 0.75f);
    // Nothing else reaches into the dots' squares from the frame above.
    for (int x = 0; x < map.width; ++x)
        EXPECT_EQ(map.Alpha(x, hero.top - 8), 0) << x;
}

// The pointer's tip, its hot spot, is the picture's top-left corner.
TEST(MousePointer, PointsFromTheTopLeftCorner)
{
    const Texels& pointer = TexelsOf("MOUSECURSOR.DDS");
    bool tip = false;
    for (int y = 0; y < pointer.height / 10; ++y)
        for (int x = 0; x < pointer.width / 10; ++x)
            tip = tip || pointer.Alpha(x, y) > 0x80;
    EXPECT_TRUE(tip);
    EXPECT_EQ(pointer.Alpha(pointer.width - 1, 0), 0);
    EXPECT_EQ(pointer.Alpha(0, pointer.height - 1), 0);
}

// The five fish kinds and the eleven faces are each a picture of their own.
TEST(HudPictures, NumberedFamiliesAreAllDifferent)
{
    for (const auto& [pattern, count, first] : {std::tuple{"FISH2D_%d.DDS", 5, 1}, std::tuple{"CLOCK_%d.DDS", 11, 0}}) {
        std::vector<std::vector<DWORD>> seen;
        for (int i = first; i < first + count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, pattern, i);
            const Texels& texels = TexelsOf(name);
            for (const auto& other : seen)
                EXPECT_NE(texels.argb, other) << name;
            seen.push_back(texels.argb);
        }
    }
}

} // namespace
