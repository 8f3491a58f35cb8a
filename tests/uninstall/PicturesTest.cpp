// The dialog's picture and the icons are drawn, not blank, and the right size.
#include "uninstall/core/Pictures.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Rows are stored one after another, with 4 bytes per pixel. The bytes are packed with the first
// one highest, so "& 0xff" yields the fourth byte, the alpha.
uint32_t Pixel(const Picture& picture, int x, int y)
{
    const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Counting distinct colours tells a real drawing from a blank picture or a flat fill.
size_t DistinctColours(const Picture& picture)
{
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            colours.insert(Pixel(picture, x, y));
    return colours.size();
}

TEST(Pictures, DialogPictureIsAnOpaqueDrawing)
{
    const Picture picture = DrawDialogPicture();
    ASSERT_EQ(picture.width, 200);
    ASSERT_EQ(picture.height, 200);
    ASSERT_EQ(picture.rgba.size(), 200u * 200u * 4u);
    // Starting at 3 and stepping by 4 visits only the alpha bytes.
    for (size_t i = 3; i < picture.rgba.size(); i += 4)
        ASSERT_EQ(picture.rgba[i], 255) << "pixel " << i / 4;
    EXPECT_GT(DistinctColours(picture), 50u);
}

TEST(Pictures, IconsAreRoundWithTransparentCorners)
{
    for (int size : {32, 16}) {
        const Picture icon = DrawIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(size * size * 4));
        // Two corners with alpha 0 and a centre with alpha 255 show a round, opaque shape on a
        // transparent background.
        EXPECT_EQ(Pixel(icon, 0, 0) & 0xff, 0u) << size;
        EXPECT_EQ(Pixel(icon, size - 1, 0) & 0xff, 0u) << size;
        EXPECT_EQ(Pixel(icon, size / 2, size / 2) & 0xff, 255u) << size;
        EXPECT_GT(DistinctColours(icon), 8u) << size;
    }
}

} // namespace
