// The hit mask on its own: bit addressing, filling, resampling and the
// limits that keep every access inside the mask.
#include "render/pictures/HitMask.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

int CountSet(const CGHitMask& mask)
{
    int count = 0;
    for (int r = 0; r < mask.Height(); ++r)
        for (int c = 0; c < mask.Width(); ++c)
            count += mask.TestBit(c, r) ? 1 : 0;
    return count;
}

TEST(HitMask, InitMakesAnAllClearMaskOverTheInclusiveRectangle)
{
    CGHitMask mask;
    ASSERT_TRUE(mask.Init(10, 20, 25, 22));
    EXPECT_EQ(mask.Width(), 16);
    EXPECT_EQ(mask.Height(), 3);
    EXPECT_EQ(mask.byteCount, 16 * 3 / 8 + 1);
    EXPECT_EQ(CountSet(mask), 0);
}

TEST(HitMask, EachBitIsSetAloneAtItsColumnAndRow)
{
    // Bits at byte edges and row edges of a 13-wide mask, whose rows do not
    // start on byte boundaries.
    const std::pair<int, int> cases[] = {{0, 0}, {7, 0}, {8, 0}, {12, 0}, {0, 1}, {5, 1}, {12, 2}};
    for (const auto& [column, row] : cases) {
        CGHitMask mask;
        ASSERT_TRUE(mask.Init(0, 0, 12, 2));
        mask.SetBit(column, row);
        for (int r = 0; r < mask.Height(); ++r)
            for (int c = 0; c < mask.Width(); ++c)
                EXPECT_EQ(mask.TestBit(c, r) != 0, c == column && r == row)
                    << "set (" << column << ", " << row << "), tested (" << c << ", " << r << ")";
    }
}

TEST(HitMask, FillUsesTheLowByteOfItsValue)
{
    CGHitMask mask;
    ASSERT_TRUE(mask.Init(0, 0, 9, 9));
    mask.Fill(1);
    EXPECT_EQ(CountSet(mask), 100);
    mask.Fill(0x100); // low byte 0
    EXPECT_EQ(CountSet(mask), 0);
}

TEST(HitMask, AnEmptyMaskTestsClearEverywhereAndIgnoresWrites)
{
    CGHitMask mask;
    mask.SetBit(0, 0);
    EXPECT_EQ(mask.TestBit(0, 0), 0);
    EXPECT_TRUE(mask.Empty());

    ASSERT_TRUE(mask.Init(0, 0, 3, 3));
    mask.Fill(1);
    mask.Free();
    EXPECT_TRUE(mask.Empty());
    EXPECT_EQ(mask.TestBit(0, 0), 0);
    EXPECT_EQ(mask.byteCount, 0);
}

TEST(HitMask, PositionsOutsideTheMaskNeitherReadNorWriteOtherBits)
{
    CGHitMask mask;
    ASSERT_TRUE(mask.Init(0, 0, 3, 3));
    // One past the end of row 0 must not land on the start of row 1.
    mask.SetBit(4, 0);
    mask.SetBit(-1, 0);
    mask.SetBit(0, 4);
    mask.SetBit(0, -1);
    EXPECT_EQ(CountSet(mask), 0);
    mask.Fill(1);
    EXPECT_EQ(mask.TestBit(4, 0), 0);
    EXPECT_EQ(mask.TestBit(0, 4), 0);
    EXPECT_EQ(mask.TestBit(-1, -1), 0);
}

TEST(HitMask, InitRefusesEmptyOrInvertedRectangles)
{
    CGHitMask mask;
    EXPECT_FALSE(mask.Init(10, 0, 5, 4));
    EXPECT_FALSE(mask.Init(0, 10, 4, 5));
    EXPECT_FALSE(mask.Init(0, 0, 1 << 20, 1 << 20));
    EXPECT_TRUE(mask.Empty());
}

TEST(HitMask, ResampleFromFourByFourToEightByEightScalesTheTopLeftBit)
{
    CGHitMask mask;
    ASSERT_TRUE(mask.Init(0, 0, 3, 3));
    mask.SetBit(0, 0);
    ASSERT_TRUE(mask.Resample(100, 200, 107, 207));
    EXPECT_EQ(mask.left, 100);
    EXPECT_EQ(mask.top, 200);
    EXPECT_EQ(mask.Width(), 8);
    EXPECT_EQ(mask.Height(), 8);
    EXPECT_EQ(mask.byteCount, 8 * 8 / 8 + 1);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(mask.TestBit(c, r) != 0, c < 2 && r < 2) << c << ", " << r;
}

TEST(HitMask, ResampleSamplesTheNearestOldBitTowardZero)
{
    // A 3-wide mask with its middle column set, stretched to 7 columns:
    // sx = 3/7, so new columns 3..4 (old 1) are set and 5 (old 2.14) is not.
    CGHitMask mask;
    ASSERT_TRUE(mask.Init(0, 0, 2, 0));
    mask.SetBit(1, 0);
    ASSERT_TRUE(mask.Resample(0, 0, 6, 0));
    std::set<int> set;
    for (int c = 0; c < 7; ++c)
        if (mask.TestBit(c, 0))
            set.insert(c);
    EXPECT_EQ(set, (std::set<int>{3, 4}));
}

TEST(HitMask, ResampleOfAnEmptyMaskChangesNothing)
{
    CGHitMask mask;
    EXPECT_FALSE(mask.Resample(0, 0, 7, 7));
    EXPECT_TRUE(mask.Empty());

    ASSERT_TRUE(mask.Init(0, 0, 3, 3));
    mask.Fill(1);
    EXPECT_FALSE(mask.Resample(5, 5, 4, 4));
    EXPECT_EQ(mask.Width(), 4);
    EXPECT_EQ(CountSet(mask), 16);
}

} // namespace
