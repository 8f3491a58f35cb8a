// Golden pictures of the explosion and the splash, three steps of each,
// drawn with OpenGL through the game's own path: definitions, files on disk,
// CreateEffectAt and the effect pass.
#include "GlEffectTest.h"

#include "render/particles/FreeEffects.h"
#include "support/GoldenImage.h"

#include <string>

namespace {

std::string Golden(const std::string& name) { return std::string(PARTICLE_GOLDEN_DIR) + "/" + name + ".png"; }

int Brightness(std::uint32_t pixel) { return int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF); }

struct GoldenCase {
    const char* name;
    const char* effect;
    int steps[3];
};

class GoldenEffectTest : public GlEffectTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenEffectTest, ThreeStepsOfTheEffect)
{
    const GoldenCase& c = GetParam();
    ASSERT_NE(CreateEffectAt(c.effect, 0, 0, 0), nullptr);
    int step = 0;
    std::vector<std::uint32_t> background;
    for (int shot = 0; shot < 3; ++shot) {
        std::vector<std::uint32_t> picture;
        while (step < c.steps[shot])
            Frame(50, ++step == c.steps[shot] ? &picture : nullptr);
        EXPECT_TRUE(MatchesGoldenImage(picture, pictureWidth, pictureHeight,
                                       Golden(std::string(c.name) + "_step" + std::to_string(step))));
        // Probes: the corner stays the clear colour; the middle is lit.
        EXPECT_EQ(picture[0] & 0xFFFFFF, 0x18304Au) << step;
        int brightest = 0;
        for (std::uint32_t pixel : picture)
            brightest = std::max(brightest, Brightness(pixel));
        EXPECT_GT(brightest, 3 * 0x90) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, GoldenEffectTest,
                         testing::Values(GoldenCase{"explosion", "P_WYBUCH", {2, 6, 14}},
                                         GoldenCase{"splash", "P_PLUSK", {2, 6, 12}}),
                         [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

} // namespace
