// The golden-picture comparison itself: a picture that differs fails and
// leaves the drawn picture and a picture of the differences beside the test
// program.
#include "support/GoldenImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

int RedAt(const std::filesystem::path& png, int x, int y)
{
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(png.c_str(), &w, &h, &channels, 3), stbi_image_free);
    return pixels ? pixels.get()[3 * (y * w + x)] : -1;
}

} // namespace

TEST(GoldenImage, ADifferingPictureLeavesTheDrawnAndTheDifferencePicture)
{
    TempDir dir;
    const std::string golden = dir / "two_pixels.png";
    const std::vector<std::uint32_t> drawn = {0xFF404040, 0xFF404040};
    {
        // Written as the update flag would write it.
        std::vector<unsigned char> rgb = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
        ASSERT_TRUE(golden_image::WritePng(golden, 2, 1, rgb));
    }
    EXPECT_TRUE(MatchesGoldenImage(drawn, 2, 1, golden));

    const std::filesystem::path failures = std::filesystem::current_path() / "golden-failures";
    std::filesystem::remove(failures / "two_pixels.actual.png");
    std::filesystem::remove(failures / "two_pixels.diff.png");
    const std::vector<std::uint32_t> changed = {0xFF404040, 0xFFFF4040};
    const ::testing::AssertionResult result = MatchesGoldenImage(changed, 2, 1, golden);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("two_pixels.diff.png"), std::string::npos) << result.message();
    EXPECT_EQ(RedAt(failures / "two_pixels.actual.png", 1, 0), 0xFF);
    EXPECT_EQ(RedAt(failures / "two_pixels.diff.png", 0, 0), 0x10); // matches: the golden darkened
    EXPECT_EQ(RedAt(failures / "two_pixels.diff.png", 1, 0), 255);  // differs by 191: bright red
    std::filesystem::remove(failures / "two_pixels.actual.png");
    std::filesystem::remove(failures / "two_pixels.diff.png");
}
