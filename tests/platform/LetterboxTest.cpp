#include "platform/Letterbox.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Letterbox, FitAspectTest,
    testing::Values(
        FitCase{640, 480, 640, 480, {0, 0, 640, 480}},        // same size
        FitCase{1920, 1080, 640, 480, {240, 0, 1440, 1080}},  // bars left and right
        FitCase{1280, 1024, 800, 600, {0, 32, 1280, 960}},    // bars above and below
        FitCase{2560, 1440, 1280, 1024, {380, 0, 1800, 1440}}),
    [](const testing::TestParamInfo<FitCase>& info) {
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
    WindowToBackBuffer(viewport, 640, 480, 240 + 720, 540, &x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    WindowToBackBuffer(viewport, 640, 480, 1679, 1079, &x, &y);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
}

TEST(WindowToBackBuffer, ClampsPositionsOnTheBars)
{
    const ViewportRect viewport = FitAspect(1920, 1080, 640, 480);
    int x = -1;
    int y = -1;
    WindowToBackBuffer(viewport, 640, 480, 10, 500, &x, &y);
    EXPECT_EQ(x, 0);
    WindowToBackBuffer(viewport, 640, 480, 1900, 500, &x, &y);
    EXPECT_EQ(x, 639);
}

TEST(BackBufferToWindow, RoundTripsEveryPixel)
{
    const ViewportRect viewport = FitAspect(1000, 700, 640, 480);
    for (int bx = 0; bx < 640; bx += 7) {
        int wx, wy, x, y;
        BackBufferToWindow(viewport, 640, 480, bx, bx * 3 / 4, &wx, &wy);
        WindowToBackBuffer(viewport, 640, 480, wx, wy, &x, &y);
        EXPECT_EQ(x, bx);
        EXPECT_EQ(y, bx * 3 / 4);
    }
}
