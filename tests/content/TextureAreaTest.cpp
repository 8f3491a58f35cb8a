// Every texture area the game draws holds art: the bands of the menu strips,
// the captions, the panels and the minimap's dots, and the whole of every
// picture drawn whole.
#include "ContentData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A rectangle of a texture in fractions of its size, u across and v down, plus a label used in
// failure messages and test names.
struct Area {
    std::string texture;
    float u0, v0, u1, v1;
    std::string what;
};

// The main menu has six bands an eighth tall from v 0.25, the last ending at 1.0. The game menu
// has four bands 0.2 tall from 0.02 inside u 0.1–0.9, the last ending at 0.82. The difficulty
// strip has three thirds.
std::vector<Area> DrawnAreas()
{
    std::vector<Area> areas;
    for (const char* strip : {"MAINMENU.DDS", "MAINMENU2.DDS"})
        for (int i = 0; i < 6; ++i)
            areas.push_back(
                {strip, 0, 0.25f + 0.125f * i, 1, 0.375f + 0.125f * i, "main menu entry " + std::to_string(i)});
    for (const char* strip : {"GAMEMENU.DDS", "GAMEMENU2.DDS"})
        for (int i = 0; i < 4; ++i)
            areas.push_back(
                {strip, 0.1f, 0.02f + 0.2f * i, 0.9f, 0.22f + 0.2f * i, "game menu entry " + std::to_string(i)});
    for (const char* strip : {"DIFLEVEL.DDS", "DIFLEVEL2.DDS"})
        for (int i = 0; i < 3; ++i)
            areas.push_back({strip, 0, i / 3.0f, 1, (i + 1) / 3.0f, "difficulty " + std::to_string(i)});
    // The top 0.2 of the options strip holds three buttons side by side, and four full-width rows
    // of 0.2 fill the rest down to v 1.0.
    for (const char* strip : {"OPTIONS.DDS", "OPTIONS2.DDS"}) {
        areas.push_back({strip, 0, 0, 0.33f, 0.2f, "OK"});
        areas.push_back({strip, 0.33f, 0, 0.66f, 0.2f, "defaults"});
        areas.push_back({strip, 0.66f, 0, 1, 0.2f, "cancel"});
        for (int i = 0; i < 4; ++i)
            areas.push_back({strip, 0, 0.2f + 0.2f * i, 1, 0.4f + 0.2f * i, "options row " + std::to_string(i)});
    }
    for (const char* question : {"AREYOU.DDS", "AREYOU2.DDS"}) {
        areas.push_back({question, 0, 0.02f, 1, 0.5f, "question"});
        areas.push_back({question, 0, 0.6f, 1, 1, "game over caption"});
    }
    areas.push_back({"HISCORES.DDS", 0, 0, 1, 0.25f, "high-score title"});
    areas.push_back({"HISCORES.DDS", 0, 0.6f, 1, 0.8f, "level intro caption"});
    areas.push_back({"HISCORES.DDS", 0, 0.8f, 1, 1, "name entry caption"});
    // k = 1..3 gives the quarters 0–0.25, 0.25–0.5 and 0.5–0.75.
    for (int k = 1; k <= 3; ++k)
        areas.push_back({"SCORE.DDS", 0, 0.25f * (k - 1), 1, 0.25f * k, "tally label " + std::to_string(k)});
    areas.push_back({"SCORE.DDS", 0, 0.78125f, 1, 0.9375f, "Space prompt"});
    areas.push_back({"MAP.DDS", 0, 0, 0.859375f, 0.859375f, "minimap frame"});
    // The dots sit in the bottom corners, each 0.05 wide and tall: the hero's on the left, the
    // item's on the right.
    areas.push_back({"MAP.DDS", 0, 0.95f, 0.05f, 1, "hero dot"});
    areas.push_back({"MAP.DDS", 0.95f, 0.95f, 1, 1, "item dot"});
    for (const char* whole :
         {"SLIDER.DDS", "DEL_ICON.DDS", "DEL_ICON2.DDS", "CURSOR.DDS", "MOUSECURSOR.DDS", "USERHELP.DDS", "HEROE.DDS",
          "MENUGROUND.DDS", "CUTSCENE.DDS", "SPEED.DDS", "HELMET.DDS", "FREEZE.DDS", "DOUBLEFISH.DDS", "TIME.DDS"})
        areas.push_back({whole, 0, 0, 1, 1, "whole picture"});
    // Eleven clock faces numbered 0 to 10, then five fish icons numbered 1 to 5.
    for (int i = 0; i <= 10; ++i)
        areas.push_back({"CLOCK_" + std::to_string(i) + ".DDS", 0, 0, 1, 1, "clock face"});
    for (int i = 1; i <= 5; ++i)
        areas.push_back({"FISH2D_" + std::to_string(i) + ".DDS", 0, 0, 1, 1, "fish icon"});
    return areas;
}

// Opaque pictures: the power-up panels and the full-screen pictures, whose
// shown part is the top three quarters.
std::vector<Area> OpaqueAreas()
{
    // After the title come six panels 0.125 tall starting at v 0.15625, so panel 6 spans
    // 0.78125–0.90625.
    std::vector<Area> areas{{"POWERUP.JPG", 0.2f, 0.03125f, 0.8f, 0.15625f, "power-up title"}};
    for (int i = 1; i <= 6; ++i) {
        const float v = 0.15625f + 0.125f * (i - 1);
        areas.push_back({"POWERUP.JPG", 0.1f, v, 0.9f, v + 0.125f, "power-up panel " + std::to_string(i)});
    }
    for (const char* picture : {"L1.JPG", "L2.JPG", "L_EMPTY.JPG", "B1.JPG", "C1.JPG"})
        areas.push_back({picture, 0, 0, 1, 0.75f, "shown part"});
    return areas;
}

// Test names may hold only letters, digits and '_', so every other character becomes '_';
// "MAINMENU.DDS_main menu entry 0_0" becomes "MAINMENU_DDS_main_menu_entry_0_0". The index keeps
// names unique even if a texture and label repeat, and the unsigned char cast keeps isalnum
// defined for bytes above 127.
std::string AreaName(const testing::TestParamInfo<Area>& info)
{
    std::string name = info.param.texture + "_" + info.param.what + "_" + std::to_string(info.index);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Calls visit(x, y) for every texel of the area of the texture.
template <typename Visit>
void EachTexel(const Texels& texels, const Area& area, Visit visit)
{
    // The loops are half-open, so right and bottom are the first texels outside the area.
    const TexelRect r = AreaTexels(texels, area.u0, area.v0, area.u1, area.v1);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            visit(x, y);
}

class DrawnArea : public testing::TestWithParam<Area> {};

TEST_P(DrawnArea, HoldsOpaqueArt)
{
    const Area& area = GetParam();
    const Texels& texels = TexelsOf(area.texture);
    ASSERT_GT(texels.width, 0);
    int solid = 0, total = 0;
    EachTexel(texels, area, [&](int x, int y) {
        // A texel counts as drawn when it is at least half opaque.
        solid += texels.Alpha(x, y) >= 0x80;
        ++total;
    });
    // solid × 50 ≥ total means at least 2 % of the area is drawn, checked without division; a
    // 64×64 area of 4096 texels needs 82.
    EXPECT_GE(solid * 50, total) << area.what << ": under 2 % of the area is drawn";
}

INSTANTIATE_TEST_SUITE_P(Areas, DrawnArea, testing::ValuesIn(DrawnAreas()), AreaName);

class OpaqueArea : public testing::TestWithParam<Area> {};

TEST_P(OpaqueArea, ShowsMoreThanAFlatColour)
{
    const Area& area = GetParam();
    const Texels& texels = TexelsOf(area.texture);
    ASSERT_GT(texels.width, 0);
    // darkest starts at 1 and brightest at 0, so the first texel sets both; an area with no texels
    // leaves a difference of −1 and fails.
    float darkest = 1, brightest = 0;
    EachTexel(texels, area, [&](int x, int y) {
        darkest = std::min(darkest, texels.Luminance(x, y));
        brightest = std::max(brightest, texels.Luminance(x, y));
    });
    EXPECT_GT(brightest - darkest, 0.4f) << area.what;
}

INSTANTIATE_TEST_SUITE_P(Areas, OpaqueArea, testing::ValuesIn(OpaqueAreas()), AreaName);

// The top three quarters of a square picture are 4:3, so a 1024-wide picture shows 1024×768.
TEST(FullScreenPictures, AreSquareSoTheirTopThreeQuartersFillA4To3Screen)
{
    for (const char* picture : {"L1.JPG", "L2.JPG", "L_EMPTY.JPG", "B1.JPG", "C1.JPG"}) {
        const Texels& texels = TexelsOf(picture);
        EXPECT_EQ(texels.width, texels.height) << picture;
        EXPECT_GE(texels.width, 1024) << picture;
    }
}

} // namespace
