// Dialog units turned into pixels.
#include "uninstall/core/DialogLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogLayout, MulDivRoundsHalvesAwayFromZero)
{
    struct Case {
        int a, b, c, expected;
    };
    // Worked values: 267*6/4 = 400.5 gives 401, and 3/2 = 1.5 gives 2 while -3/2 gives -2, both
    // away from zero. 5/3 is 1.67 and gives 2, while 4/3 is 1.33 and gives 1. A zero divisor gives
    // -1.
    const Case cases[] = {{267, 6, 4, 401}, {117, 13, 8, 190}, {7, 6, 4, 11}, {3, 1, 2, 2},
                          {-3, 1, 2, -2},   {5, 1, 3, 2},      {4, 1, 3, 1},  {1, 1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(DialogLayout, BaseUnitsAreTheRoundedAverageLetterWidth)
{
    // 52 letters 334 pixels wide: 6.42 on average, 6 after rounding.
    EXPECT_EQ(BaseUnitsFromFont(334, 13).x, 6);
    // Here the vertical base unit is the given height 13, unchanged.
    EXPECT_EQ(BaseUnitsFromFont(334, 13).y, 13);
    // 338 / 52 = 6.5 rounds up, 337 / 52 = 6.48 rounds down.
    EXPECT_EQ(BaseUnitsFromFont(338, 13).x, 7);
    EXPECT_EQ(BaseUnitsFromFont(337, 13).x, 6);
}

TEST(DialogLayout, TemplateInPixelsForSixByThirteenUnits)
{
    struct Case {
        DialogRect units;
        DialogRect pixels;
    };
    const DialogBaseUnits font{6, 13};
    // The dialog's 401 by 190 pixels equal the first two MulDiv cases above, 267*6/4 and 117*13/8.
    const Case cases[] = {
        {dialogRect, {0, 0, 401, 190}},         {uninstallButtonRect, {315, 156, 75, 23}},
        {cancelButtonRect, {230, 156, 75, 23}}, {promptRect, {195, 54, 177, 49}},
        {pictureRect, {11, 11, 167, 167}},
    };
    for (const Case& c : cases) {
        const DialogRect got = DialogUnitsToPixels(c.units, font);
        EXPECT_EQ(got.x, c.pixels.x);
        EXPECT_EQ(got.y, c.pixels.y);
        EXPECT_EQ(got.width, c.pixels.width);
        EXPECT_EQ(got.height, c.pixels.height);
    }
}

} // namespace
