// Where the HUD's pictures and numbers go at the two ends of the screen
// sizes: the figures the play screen is drawn to at 640 × 480, and the same
// layout scaled at 1280 × 1024.
#include "ui/HudLayout.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Expected figures for one screen size. The fish row is given as an icon size, the left of the
// first icon and a fixed step, because the icons sit at regular intervals.
struct LayoutCase {
    int width, height;
    HudRect levelClock;
    NumberPlace score;
    int fishWidth, firstFishX, fishStep;
    NumberPlace tally;
    HudRect bonusIcon;
    NumberPlace lives;
};

// gtest uses this to name each parameter in failure output, for example "640x480".
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class HudLayoutAt : public testing::TestWithParam<LayoutCase> {};

// Compares side by side, so a failure names both the side and `what`.
void ExpectRect(const HudRect& actual, const HudRect& expected, const char* what)
{
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

void ExpectPlace(const NumberPlace& actual, const NumberPlace& expected, const char* what)
{
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.size, expected.size) << what;
}

} // namespace

TEST_P(HudLayoutAt, PlacesClockScoreFishAndTally)
{
    const LayoutCase& c = GetParam();
    const HudLayout layout = ComputeHudLayout(c.width, c.height);
    ExpectRect(layout.levelClock, c.levelClock, "level clock");
    ExpectPlace(layout.scoreDisplay, c.score, "score");
    ExpectPlace(layout.tallyDisplay, c.tally, "tally");
    ExpectRect(layout.bonusIcon, c.bonusIcon, "bonus icon");
    ExpectPlace(layout.livesNumber, c.lives, "lives");
    // Fish i has left = firstFishX + i * fishStep; at 640 x 480, fish 3 is at -6 + 3 * 31 = 87.
    // Each icon is a fishWidth square resting on the screen's bottom edge.
    for (int i = 0; i < kFishIcons; ++i) {
        const HudRect& fish = layout.fishRow[i];
        EXPECT_EQ(fish.left, c.firstFishX + i * c.fishStep) << "fish " << i;
        EXPECT_EQ(fish.right - fish.left, c.fishWidth) << "fish " << i;
        EXPECT_EQ(fish.bottom, c.height) << "fish " << i;
        EXPECT_EQ(fish.bottom - fish.top, c.fishWidth) << "fish " << i;
    }
}

// Most 1280 x 1024 figures are exactly twice the 640 x 480 ones, such as the clock 552 to 1104 and
// the fish step 31 to 62. The score's left (413, not 416), the score's size (91) and the tally's
// top (432, not 400) are not, so this is not a plain doubling.
INSTANTIATE_TEST_SUITE_P(
    Hud, HudLayoutAt,
    testing::Values(
        LayoutCase{
            640, 480, {552, 8, 632, 88}, {208, 11, 45}, 64, -6, 31, {134, 200, 80}, {20, 71, 60, 111}, {53, 8, 40}},
        LayoutCase{1280,
                   1024,
                   {1104, 16, 1264, 176},
                   {413, 22, 91},
                   128,
                   -12,
                   62,
                   {268, 432, 160},
                   {40, 142, 120, 222},
                   {106, 16, 80}}),
    CaseName());

// The level-end labels stand to the left of their figures: each figure
// starts six digits from its label's left, the label two digits tall and
// centred a little above the figure's middle.
TEST(HudLayout, TallyLabelsFrameTheirFigures)
{
    const HudLayout layout = ComputeHudLayout(640, 480);
    // q is the digit size the layout uses at this screen size; for k = 0 the figure top is 40, the
    // label top 22, the label left 380 - 240 = 140, and the label is 320 wide and 80 tall.
    const int q = 40;
    for (int k = 0; k < kTallyStages; ++k) {
        const HudRect& label = layout.tallyLabels[k];
        const NumberPlace& figure = layout.tallyFigures[k];
        EXPECT_EQ(figure.left, 380) << k;
        EXPECT_EQ(figure.top, (k + 1) * q) << k;
        EXPECT_EQ(figure.left - label.left, 6 * q) << k;
        EXPECT_EQ(label.right - label.left, 8 * q) << k;
        EXPECT_EQ(label.bottom - label.top, 2 * q) << k;
        EXPECT_EQ(label.top, figure.top - 18) << k; // [q/16] − [q/2]
    }
}

TEST(HudLayout, CaptionsAndPanelsAt640x480)
{
    const HudLayout layout = ComputeHudLayout(640, 480);
    // The menu ground starts two pixels above the screen's top.
    ExpectRect(layout.menuGround, {0, -2, 640, 480}, "menu ground");
    ExpectRect(layout.introCaption, {123, 192, 516, 270}, "intro caption");
    ExpectRect(layout.gameOverCaption, {0, 106, 640, 362}, "game over");
    ExpectRect(layout.promptPicture, {160, 427, 480, 477}, "prompt");
    ExpectRect(layout.powerUpPanels[0], {16, 400, 208, 440}, "power-up title");
    // Every panel after the first shares one rectangle; panel 0, the title, has its own.
    for (int i = 1; i < kPowerUpPanels; ++i)
        ExpectRect(layout.powerUpPanels[i], {202, 400, 458, 440}, "power-up panel");
    // Both report an 80 x 80 rectangle at the origin.
    ExpectRect(layout.bonusClock, {0, 0, 80, 80}, "bonus clock");
    ExpectRect(layout.heroIcon, {0, 0, 80, 80}, "hero");
}
