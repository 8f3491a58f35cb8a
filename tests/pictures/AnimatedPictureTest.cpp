// Menu entries: the pulse of a highlighted entry and the mouse test over
// the entry's opaque pixels.
#include "PictureTestSupport.h"

#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/pictures/AnimatedBackPicture.h"

#include <cmath>

namespace {

// Gives each test a white texture and helpers that draw an entry once or test a mouse position
// against it.
class AnimatedPictureTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // Every texel has alpha 15, the top of the 0–15 range these tests use.
        white = MakeAlphaTexture(4, 4, [](int, int) { return 15; });
    }

    std::vector<ScreenVertex> DrawOnce(CGAnimatedBackPicture& entry)
    {
        entry.Draw(white.get());
        const std::vector<RecordedDraw> draws = TakeDraws();
        EXPECT_EQ(draws.size(), 1u);
        // An empty vector when nothing was drawn lets the caller's size check fail instead of
        // indexing.
        return draws.empty() ? std::vector<ScreenVertex>{} : VerticesOf(draws[0]);
    }

    bool ContainsAt(const CGAnimatedBackPicture& entry, int x, int y)
    {
        // ContainsPoint takes no position: it reads the mouse from windowInput, so the helper sets
        // that first.
        windowInput.mouseX = x;
        windowInput.mouseY = y;
        return entry.ContainsPoint();
    }

    std::unique_ptr<CGTexture> white;
};

TEST_F(AnimatedPictureTest, ContainsPointIsStrictlyInsideTheRectangle)
{
    CGAnimatedBackPicture entry;
    // Left 10, top 20, right 110, bottom 70; with the mask filled, only the rectangle's edges
    // decide the answer.
    ASSERT_TRUE(entry.Create(10, 20, 0, 0, 110, 70, 1, 1, 0xFFFFFFFF, 1.0f));
    ASSERT_TRUE(entry.FillHitMask());
    struct Point {
        int x, y;
        bool inside;
    };
    const Point points[] = {
        {10, 40, false}, {110, 40, false}, {50, 20, false}, {50, 70, false}, // the border
        {11, 21, true},  {109, 69, true},  {60, 45, true},                   // just inside
        {9, 40, false},  {111, 40, false}, {50, 71, false},                  // outside
    };
    for (const Point& p : points)
        EXPECT_EQ(ContainsAt(entry, p.x, p.y), p.inside) << p.x << ", " << p.y;
}

TEST_F(AnimatedPictureTest, WithoutAHitMaskNothingAnswers)
{
    CGAnimatedBackPicture entry;
    ASSERT_TRUE(entry.Create(10, 20, 0, 0, 110, 70, 1, 1, 0xFFFFFFFF, 1.0f));
    // No hit mask was built, so even the centre is outside.
    EXPECT_FALSE(ContainsAt(entry, 60, 45));
}

TEST_F(AnimatedPictureTest, AHitMaskFromABandIgnoresItsTransparentCorners)
{
    // A 16 × 16 strip whose lower half is the entry's band; the band's
    // 2 × 2 top corners are transparent; one texel has alpha 1 of 15 and
    // counts as opaque.
    auto strip = MakeAlphaTexture(16, 16, [](int x, int y) {
        if (y < 8)
            return 0;
        if ((y == 8 || y == 9) && (x < 2 || x > 13))
            return 0;
        return (x == 5 && y == 10) ? 1 : 15;
    });
    CGAnimatedBackPicture entry;
    // The entry spans 64 × 32 pixels and takes the lower half of the texture, a 16 × 8 texel band,
    // so each texel covers 4 × 4 pixels.
    ASSERT_TRUE(entry.Create(100, 100, 0.0f, 0.5f, 164, 132, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f));
    EXPECT_TRUE(entry.BuildHitMask(strip.get()));
    EXPECT_EQ(entry.hitMask.left, 100);
    EXPECT_EQ(entry.hitMask.bottom, 132);
    // (102, 102) maps to texel (0, 8) and (160, 102) to (15, 8), both in the transparent corners;
    // (120, 110) maps to (5, 10), the faint texel.
    EXPECT_FALSE(ContainsAt(entry, 102, 102)) << "top-left corner";
    EXPECT_FALSE(ContainsAt(entry, 160, 102)) << "top-right corner";
    EXPECT_TRUE(ContainsAt(entry, 120, 110)) << "the faint texel";
    EXPECT_TRUE(ContainsAt(entry, 132, 116)) << "the middle";
}

TEST_F(AnimatedPictureTest, AHitMaskFromAFourByteTextureIsAFatalGraphicsError)
{
    auto wide = MakeWideTexture(8, 8);
    CGAnimatedBackPicture entry;
    ASSERT_TRUE(entry.Create(0, 0, 0, 0, 16, 16, 1, 1, 0xFFFFFFFF, 1.0f));
    EXPECT_TRUE(entry.BuildHitMask(wide.get())); // true whatever happened
    // A four-byte texture sets the fatal flag with error code 1 and leaves no usable mask.
    EXPECT_TRUE(renderDisplay.renderStatus & RS_FATAL);
    EXPECT_EQ(renderDisplay.renderErrorCode, 1u);
    EXPECT_FALSE(ContainsAt(entry, 8, 8));
}

TEST_F(AnimatedPictureTest, FromTextureAlphaWithoutATextureLeavesTheMaskAlone)
{
    CGHitMask mask;
    // The inclusive rectangle 0..3 gives a 4 × 4 mask, every bit set before the failing calls.
    ASSERT_TRUE(mask.Init(0, 0, 3, 3));
    mask.Fill(1);
    CGTexture unloaded;
    EXPECT_FALSE(mask.FromTextureAlpha(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(mask.FromTextureAlpha(&unloaded, 0, 0, 1, 1));
    EXPECT_EQ(mask.TestBit(3, 3), 1);
    // A missing texture is not fatal, unlike a texture of the wrong format.
    EXPECT_EQ(renderDisplay.renderStatus & RS_FATAL, 0u);
}

TEST_F(AnimatedPictureTest, SetAnimatedKeepsThePhaseAndRestartsAt103Percent)
{
    CGAnimatedBackPicture entry;
    ASSERT_TRUE(entry.Create(0, 0, 0, 0, 200, 100, 1, 1, 0xFFFFFFFF, 1.0f));
    // SetAnimated takes its start from the frame clock's last tick.
    frameClock.lastFrameTick = 1000;
    entry.SetAnimated(1);
    frameClock.lastFrameTick = 1500;
    entry.SetAnimated(1);
    // Turning on an entry that is already animated keeps its start, so the pulse does not jump.
    EXPECT_EQ(entry.animStart, 1000u);
    entry.SetAnimated(0);
    EXPECT_EQ(entry.animStart, 0u);
    frameClock.lastFrameTick = 2000;
    entry.SetAnimated(1);
    EXPECT_EQ(entry.animStart, 2000u);

    // Elapsed 0: scale 1.03 about the centre (100, 50).
    const std::vector<ScreenVertex> v = DrawOnce(entry);
    ASSERT_EQ(v.size(), 4u);
    // Centre (100, 50) with half sizes 100 and 50, scaled by 1.03, puts the top-left corner at
    // (−3, −1.5).
    EXPECT_FLOAT_EQ(v[0].x, 100 - 100 * 1.03f);
    EXPECT_FLOAT_EQ(v[0].y, 50 - 50 * 1.03f);
    EXPECT_FLOAT_EQ(v[3].x, 100 + 100 * 1.03f);
    EXPECT_FLOAT_EQ(v[3].y, 50 + 50 * 1.03f);
}

TEST_F(AnimatedPictureTest, ThePulseUsesTheTruncatedCentreAndLeavesTheFieldsAlone)
{
    CGAnimatedBackPicture entry;
    ASSERT_TRUE(entry.Create(0, 0, 0, 0, 101, 100, 1, 1, 0xFFFFFFFF, 1.0f));
    frameClock.lastFrameTick = 5000;
    entry.SetAnimated(1);
    const std::vector<ScreenVertex> v = DrawOnce(entry);
    ASSERT_EQ(v.size(), 4u);
    // Centre 50 and half width 50, not 50.5: at scale 1 the right edge
    // would be 100, one short of the stored 101.
    EXPECT_FLOAT_EQ(v[0].x, 50 - 50 * 1.03f);
    EXPECT_FLOAT_EQ(v[1].x, 50 + 50 * 1.03f);
    EXPECT_EQ(entry.left, 0);
    EXPECT_EQ(entry.right, 101);

    entry.SetAnimated(0);
    const std::vector<ScreenVertex> still = DrawOnce(entry);
    ASSERT_EQ(still.size(), 4u);
    // Once it is no longer animated, the entry draws its stored rectangle again, with right edge
    // 101.
    EXPECT_FLOAT_EQ(still[0].x, 0);
    EXPECT_FLOAT_EQ(still[1].x, 101);
}

TEST(PulseScale, SwingsBetween99And107PercentOnceEvery720Milliseconds)
{
    // The test pins 1.03 at 0 and 720 ms, the top of 1.07 a quarter period in and the bottom of
    // 0.99 three quarters in.
    EXPECT_FLOAT_EQ(CGAnimatedBackPicture::PulseScale(0), 1.03f);
    EXPECT_NEAR(CGAnimatedBackPicture::PulseScale(180), 1.07f, 1e-5);
    EXPECT_NEAR(CGAnimatedBackPicture::PulseScale(540), 0.99f, 1e-5);
    EXPECT_NEAR(CGAnimatedBackPicture::PulseScale(720), 1.03f, 1e-5);
    // Samples every 7 ms over almost three periods stay within the range, allowing 1e-5 for
    // rounding.
    for (int t = 0; t < 2000; t += 7) {
        const float s = CGAnimatedBackPicture::PulseScale(t);
        EXPECT_GE(s, 0.99f - 1e-5f);
        EXPECT_LE(s, 1.07f + 1e-5f);
    }
}

} // namespace
