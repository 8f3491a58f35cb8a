// The DDS writer's files read back through the game's loader with the
// texels that were drawn.
#include "ContentData.h"

#include "tools/databuilder/encode/DdsWriter.h"

#include <gtest/gtest.h>

namespace {

struct Swatch {
    Colour colour;
    DWORD argb8; // as A8R8G8B8
    DWORD argb4; // as A4R4G4B4, read back widened (each nibble doubled)
};

const Swatch swatches[] = {
    {{1, 1, 1, 1}, 0xFFFFFFFF, 0xFFFFFFFF},
    {{0, 0, 0, 1}, 0xFF000000, 0xFF000000},
    {{1, 0, 0, 1}, 0xFFFF0000, 0xFFFF0000},
    {{0, 0.4f, 1, 0.6f}, 0x990066FF, 0x990066FF},
};

TEST(DdsWriter, FlatColoursComeBackExactlyInBothFormats)
{
    for (const Swatch& s : swatches) {
        Image image(8, 4, s.colour);
        Texels wide, narrow;
        ASSERT_TRUE(LoadTexels(EncodeDds(image, DdsFormat::A8R8G8B8), wide));
        ASSERT_TRUE(LoadTexels(EncodeDds(image, DdsFormat::A4R4G4B4), narrow));
        EXPECT_EQ(wide.format, D3DFMT_A8R8G8B8);
        EXPECT_EQ(narrow.format, D3DFMT_A4R4G4B4);
        ASSERT_EQ(wide.width, 8);
        ASSERT_EQ(narrow.height, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(wide.At(x, y), s.argb8) << std::hex << wide.At(x, y);
                EXPECT_EQ(narrow.At(x, y), s.argb4) << std::hex << narrow.At(x, y);
            }
        }
    }
}

// The game's hit masks mark every texel whose 4-bit alpha is above zero:
// untouched texels must stay at zero, and any drawn texel above one
// thirtieth must count.
TEST(DdsWriter, FourBitAlphaKeepsEmptyTexelsEmptyAndFaintOnesMarked)
{
    Image image(16, 16);
    for (int x = 0; x < 16; ++x) {
        image.Set(x, 1, Colour{1, 1, 1, 0.02f});
        image.Set(x, 2, Colour{1, 1, 1, 0.05f});
    }
    Texels texels;
    ASSERT_TRUE(LoadTexels(EncodeDds(image, DdsFormat::A4R4G4B4), texels));
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(texels.Alpha(x, 0), 0);
        EXPECT_EQ(texels.Alpha(x, 1), 0) << "below half a step";
        EXPECT_GT(texels.Alpha(x, 2), 0);
    }
}

// A gradient quantised to 16 levels is dithered: neighbouring texels of one
// row differ, but their average keeps the drawn value.
TEST(DdsWriter, FourBitGradientsAreDitheredAroundTheDrawnValue)
{
    Image image(64, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; ++x)
            image.Set(x, y, Colour{0.5f + 0.5f * x / 64.0f, 0.5f, 0.5f, 1});
    Texels texels;
    ASSERT_TRUE(LoadTexels(EncodeDds(image, DdsFormat::A4R4G4B4), texels));
    for (int x0 = 0; x0 < 64; x0 += 8) {
        double sum = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = x0; x < x0 + 8; ++x)
                sum += texels.Red(x, y);
        EXPECT_NEAR(sum / 64, 0.5 + 0.5 * (x0 + 3.5) / 64.0, 0.02) << "block at " << x0;
    }
}

} // namespace
