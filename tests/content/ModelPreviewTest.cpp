// The previews draw models through the game's renderer on the OpenGL path:
// a turntable sheet of four turns per model, each turn showing the model
// (not the bare sky) and the turns differing as the model turns.
#include "ContentData.h"

#include "support/TempDir.h"
#include "tools/databuilder/preview/ModelPreview.h"

#include "gfx/RenderGlobals.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

struct Png {
    int width = 0, height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> rgb{nullptr, stbi_image_free};
    explicit Png(const std::filesystem::path& path)
    {
        int channels = 0;
        rgb.reset(stbi_load(path.c_str(), &width, &height, &channels, 3));
    }
    const stbi_uc* At(int x, int y) const { return rgb.get() + 3 * (y * width + x); }
};

// Pixels of the square cell `index` that differ clearly from its top-left
// corner, which is sky.
int ModelPixels(const Png& sheet, int index)
{
    const int left = index * sheet.height;
    const stbi_uc* sky = sheet.At(left, 0);
    int count = 0;
    for (int y = 0; y < sheet.height - 30; ++y) // above the caption
        for (int x = left; x < left + sheet.height; ++x) {
            const stbi_uc* p = sheet.At(x, y);
            count += std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) > 40 ? 1 : 0;
        }
    return count;
}

// Pixels that differ between two cells.
int Changed(const Png& sheet, int a, int b)
{
    int count = 0;
    for (int y = 0; y < sheet.height - 30; ++y)
        for (int x = 0; x < sheet.height; ++x) {
            const stbi_uc* p = sheet.At(a * sheet.height + x, y);
            const stbi_uc* q = sheet.At(b * sheet.height + x, y);
            count += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40 ? 1 : 0;
        }
    return count;
}

TEST(ModelPreview, DrawsATurntableSheetPerModel)
{
    TempDir dir;
    Font font;
    std::string error;
    ASSERT_TRUE(font.Load(fontPath, error)) << error;
    IDirect3DDevice8* kept = device; // the content tests' own recording device
    device = nullptr;
    const bool written = WriteModelPreviews(BuiltFolder().string(), (dir.Path() / "models").string(), font, error,
                                            {"FLOE", "MINE", "FISH3", "VIKINGHELMETBONUS", "LARGEDIAMONDBONUS"});
    device = kept;
    ASSERT_TRUE(written) << error;
    for (const char* name : {"FLOE", "MINE", "FISH3", "VIKINGHELMETBONUS", "LARGEDIAMONDBONUS"}) {
        SCOPED_TRACE(name);
        const Png sheet(dir.Path() / "models" / (std::string(name) + ".png"));
        ASSERT_NE(sheet.rgb, nullptr);
        ASSERT_EQ(sheet.width, 4 * sheet.height);
        // Every turn shows the model (a fish end-on is thin), the best
        // fills a good part of the picture, none spills out of it.
        const int area = sheet.height * sheet.height;
        int most = 0;
        for (int turn = 0; turn < 4; ++turn) {
            EXPECT_GT(ModelPixels(sheet, turn), area / 100) << "turn " << turn << " shows too little of the model";
            EXPECT_LT(ModelPixels(sheet, turn), area * 9 / 10) << "turn " << turn << " is not framed";
            most = std::max(most, ModelPixels(sheet, turn));
        }
        EXPECT_GT(most, area / 12);
    }
    // A fish seen side-on and head-on are different pictures.
    const Png fish(dir.Path() / "models" / "FISH3.png");
    EXPECT_GT(Changed(fish, 0, 1), fish.height * fish.height / 20);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "models" / "HEROE.png")) << "only the models asked for";
}

} // namespace
