/*
 * Tests the mapping between window coordinates and back-buffer coordinates. FitAspect picks the
 * largest rectangle of the back buffer's shape that fits the window and centres it, and
 * WindowToBackBuffer and BackBufferToWindow convert positions through that rectangle. The HiDPI
 * functions convert between points, in which window events arrive, and pixels. The HiDPI cases
 * check that each point lands on a pixel it covers and maps back to itself, and that the picture's
 * centre and corners map where expected.
 */
#include "platform/Letterbox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

struct FitCase {
    int outerWidth, outerHeight, innerWidth, innerHeight;
    ViewportRect expected;
};

class FitAspectTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitAspectTest, CentresTheLargestFittingRectangle)
{
    const FitCase& c = GetParam();
    const ViewportRect rect = FitAspect(c.outerWidth, c.outerHeight, c.innerWidth, c.innerHeight);
    EXPECT_EQ(rect.x, c.expected.x);
    EXPECT_EQ(rect.y, c.expected.y);
    EXPECT_EQ(rect.width, c.expected.width);
    EXPECT_EQ(rect.height, c.expected.height);
}

// The scale is the smaller of the two ratios. 1920 × 1080 around 640 × 480 gives min(3, 2.25) =
// 2.25, so 1440 × 1080, with (1920 − 1440) / 2 = 240 on each side. 1280 × 1024 around 800 × 600
// gives 1.6, so 1280 × 960 with 32 above. 2560 × 1440 around 1280 × 1024 gives 1.40625, so 1800 ×
// 1440 with 380 at the left.
INSTANTIATE_TEST_SUITE_P(Letterbox, FitAspectTest,
                         testing::Values(FitCase{640, 480, 640, 480, {0, 0, 640, 480}},       // same size
                                         FitCase{1920, 1080, 640, 480, {240, 0, 1440, 1080}}, // bars left and right
                                         FitCase{1280, 1024, 800, 600, {0, 32, 1280, 960}},   // bars above and below
                                         FitCase{2560, 1440, 1280, 1024, {380, 0, 1800, 1440}}),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             // Names read like "640x480_in_1920x1080", so each case needs a
                             // different pair of sizes.
                             const FitCase& c = info.param;
                             return std::to_string(c.innerWidth) + "x" + std::to_string(c.innerHeight) + "_in_" +
                                    std::to_string(c.outerWidth) + "x" + std::to_string(c.outerHeight);
                         });

TEST(WindowToBackBuffer, MapsThroughTheScaling)
{
    const ViewportRect viewport = FitAspect(1920, 1080, 640, 480); // x 240, scale 2.25
    int x = -1;
    int y = -1;
    WindowToBackBuffer(viewport, 640, 480, 240, 0, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // (960 − 240) / 2.25 = 320 and 540 / 2.25 = 240.
    WindowToBackBuffer(viewport, 640, 480, 240 + 720, 540, &x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    // The last window pixel inside the picture: (1679 − 240) / 2.25 ≈ 639.6 and 1079 / 2.25 ≈
    // 479.6 both come out rounded down, at the last back-buffer pixel.
    WindowToBackBuffer(viewport, 640, 480, 1679, 1079, &x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
}

TEST(WindowToBackBuffer, ClampsPositionsOnTheBars)
{
    const ViewportRect viewport = FitAspect(1920, 1080, 640, 480);
    int x = -1;
    int y = -1;
    // x = 10 lies on the left bar, before 240, and clamps to 0; 1900 lies past 240 + 1440 = 1680
    // and clamps to 639.
    WindowToBackBuffer(viewport, 640, 480, 10, 500, &x, &y);
    EXPECT_EQ(x, 0);
    WindowToBackBuffer(viewport, 640, 480, 1900, 500, &x, &y);
    EXPECT_EQ(x, 639);
}

TEST(BackBufferToWindow, RoundTripsEveryPixel)
{
    const ViewportRect viewport = FitAspect(1000, 700, 640, 480);
    // Steps of 7 cover 0 to 637, and y = bx × 3 / 4 stays within 0 to 477.
    for (int bx = 0; bx < 640; bx += 7) {
        int wx, wy, x, y;
        BackBufferToWindow(viewport, 640, 480, bx, bx * 3 / 4, &wx, &wy);
        WindowToBackBuffer(viewport, 640, 480, wx, wy, &x, &y);
        EXPECT_EQ(x, bx);
        EXPECT_EQ(y, bx * 3 / 4);
    }
}

// HiDPI: the window's events come in points, GL draws in pixels.
struct ScaleCase {
    const char* name;
    SurfaceScale scale;
};

class HiDpiMapping : public testing::TestWithParam<ScaleCase> {};

TEST_P(HiDpiMapping, EveryPointLandsOnAPixelItCoversAndComesBack)
{
    const SurfaceScale& s = GetParam().scale;
    for (int point = 0; point < s.pointWidth; ++point) {
        const int pixel = PointToPixel(point, s.pointWidth, s.pixelWidth);
        // Point p covers the pixels [p * ratio, (p + 1) * ratio).
        EXPECT_GE(std::int64_t(pixel) * s.pointWidth, std::int64_t(point) * s.pixelWidth) << point;
        EXPECT_LT(std::int64_t(pixel) * s.pointWidth, std::int64_t(point + 1) * s.pixelWidth) << point;
        EXPECT_EQ(PixelToPoint(pixel, s.pointWidth, s.pixelWidth), point);
    }
}

TEST_P(HiDpiMapping, TheWindowsMiddleAndCornersAreTheBackBuffers)
{
    const SurfaceScale& s = GetParam().scale;
    int x = -1;
    int y = -1;
    PointToBackBuffer(s, 640, 480, s.pointWidth / 2, s.pointHeight / 2, &x, &y);
    EXPECT_NEAR(x, 320, 1);
    EXPECT_NEAR(y, 240, 1);
    // The picture fills the height of these windows: the top and bottom rows
    // are the back buffer's first and last (or next to them, where a point
    // covers more than one back-buffer row).
    const ViewportRect shown = FitAspect(s.pixelWidth, s.pixelHeight, 640, 480);
    // The first whole point inside the picture. In the OneAndAHalfWide case the picture is 1440
    // pixels wide and starts at pixel 240, which is point 160, so point 161 is used.
    const int leftPoint = PixelToPoint(shown.x, s.pointWidth, s.pixelWidth) + 1;
    PointToBackBuffer(s, 640, 480, leftPoint, 0, &x, &y);
    EXPECT_LE(x, 3);
    EXPECT_LE(y, 1);
    // The mirror of that point from the right edge, on the bottom row.
    PointToBackBuffer(s, 640, 480, s.pointWidth - leftPoint - 1, s.pointHeight - 1, &x, &y);
    EXPECT_GE(x, 636);
    EXPECT_GE(y, 478);
}

TEST_P(HiDpiMapping, TheCursorIsPutWhereItsPixelIsShown)
{
    const SurfaceScale& s = GetParam().scale;
    for (int b = 0; b < 480; b += 13) {
        int px = -1, py = -1, x = -1, y = -1;
        // b is used for both coordinates, up to 468.
        BackBufferToPoint(s, 640, 480, b, b, &px, &py);
        PointToBackBuffer(s, 640, 480, px, py, &x, &y);
        // Within a pixel: the point's centre may fall on the next one.
        EXPECT_NEAR(x, b, 1) << b;
        EXPECT_NEAR(y, b, 1) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Letterbox, HiDpiMapping,
                         testing::Values(ScaleCase{"Plain", {800, 600, 800, 600}},
                                         ScaleCase{"Double", {800, 600, 1600, 1200}},
                                         ScaleCase{"OneAndAHalfWide", {1280, 720, 1920, 1080}},
                                         ScaleCase{"DoubleSmallWindow", {320, 240, 640, 480}}),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(HiDpiMapping, ADoubleDensityWindowMapsItsPointsOntoTheBackBuffer)
{
    // 640 x 480 back buffer in a window of 640 x 480 points, 1280 x 960 pixels:
    // the point (100, 50) is back-buffer pixel (100, 50), not (50, 25).
    int x = -1;
    int y = -1;
    PointToBackBuffer({640, 480, 1280, 960}, 640, 480, 100, 50, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    BackBufferToPoint({640, 480, 1280, 960}, 640, 480, 100, 50, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
}
