// The water drawn on the OpenGL path around a small board: translucent red
// and an ordinary board colour, compared with golden pictures
// (FLOEBOUND_UPDATE_GOLDEN=1 rewrites them) and probed on open water and
// over a floe lying under the surface; and the same picture again after the
// device was lost and restored, or the display mode changed.
#include "PlayPicture.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "state/DisplaySetup.h"
#include "platform/Clock.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "render/BackgroundObjects.h"
#include "render/Water.h"
#include "gfx/RenderGlobals.h"
#include "scene/Object.h"
#include "support/CaseName.h"
#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

// Open water in front of the hero, and a floe lying 5 units under the
// surface at the side.
const D3DXVECTOR3 kOpenWater(256.0f, -9.0f, 128.0f);
const D3DXVECTOR3 kUnderWater(384.0f, -9.0f, 128.0f);

struct Range {
    int low, high;
    bool Holds(int value) const { return value >= low && value <= high; }
};

struct ColourRanges {
    Range red, green, blue;
};

struct WaterColourCase {
    const char* name;
    int argb[4];
    ColourRanges openWater;
    ColourRanges overTheFloe;
};

void PrintTo(const WaterColourCase& c, std::ostream* out) { *out << c.name; }

std::ostream& operator<<(std::ostream& out, const ColourRanges& r)
{
    return out << "red " << r.red.low << ".." << r.red.high << ", green " << r.green.low << ".." << r.green.high
               << ", blue " << r.blue.low << ".." << r.blue.high;
}

class WaterPictureTest : public PlayPictureTest {
protected:
    // The hero between two floes on the water of this colour, without fog,
    // the camera settled; a floe-shaped rock lies under the surface.
    void StartOnWater(const int argb[4])
    {
        Start({{4, 3, '1'}, {5, 3, 'H'}, {6, 3, '1'}, {5, 4, '1'}}, [argb](BoardDescription& b) {
            std::copy(argb, argb + 4, b.waterColor);
            b.fogStart = 4000;
            b.fogEnd = 5000;
        });
        std::unique_ptr<CGObject> rock = CreateObject("FLOE");
        ASSERT_NE(rock, nullptr);
        rock->SetPosition(kUnderWater.x, waterLevel - 5.0f, kUnderWater.z);
        AddBackgroundObject(std::move(rock));
        for (int frame = 0; frame < 40; ++frame)
            PlayFrame();
    }

    bool Within(std::uint32_t pixel, const ColourRanges& r)
    {
        return r.red.Holds(Red(pixel)) && r.green.Holds(Green(pixel)) && r.blue.Holds(Blue(pixel));
    }
};

class WaterColourTest : public WaterPictureTest, public testing::WithParamInterface<WaterColourCase> {};

} // namespace

TEST_P(WaterColourTest, TintsTheRipplesAndShowsWhatLiesBelowByTheColoursAlpha)
{
    const WaterColourCase& c = GetParam();
    StartOnWater(c.argb);
    std::vector<std::uint32_t> picture;
    PlayFrame(&picture);

    const std::uint32_t open = PixelAt(picture, kOpenWater);
    const std::uint32_t over = PixelAt(picture, kUnderWater);
    EXPECT_TRUE(Within(open, c.openWater)) << std::hex << open << std::dec << " not in " << c.openWater;
    EXPECT_TRUE(Within(over, c.overTheFloe)) << std::hex << over << std::dec << " not in " << c.overTheFloe;
    EXPECT_TRUE(MatchesGoldenImage(picture, kPictureWidth, kPictureHeight, Golden(std::string("water_") + c.name)));
}

// Over black, grey ripples of 100 and 140 doubled: red 200 and 255 (at
// most), half of it through alpha 0x80; the rock's ice shows through by
// half. The ordinary colour (40, 90, 140) doubled on the ripples is opaque
// and hides the rock.
INSTANTIATE_TEST_SUITE_P(Colours, WaterColourTest,
                         testing::Values(WaterColourCase{"translucent_red",
                                                         {0x80, 0xFF, 0x00, 0x00},
                                                         {{90, 135}, {0, 12}, {0, 12}},
                                                         {{150, 255}, {60, 140}, {60, 140}}},
                                         WaterColourCase{"board_blue",
                                                         {0xFF, 40, 90, 140},
                                                         {{25, 50}, {60, 105}, {95, 160}},
                                                         {{25, 50}, {60, 105}, {95, 160}}}),
                         CaseName());

struct Interruption {
    const char* name;
    bool modeChange;
};

void PrintTo(const Interruption& i, std::ostream* out) { *out << i.name; }

class WaterRecoveryTest : public WaterPictureTest, public testing::WithParamInterface<Interruption> {};

TEST_P(WaterRecoveryTest, TheFrameAfterwardsShowsTheSamePicture)
{
    const int translucentRed[4] = {0x80, 0xFF, 0x00, 0x00};
    StartOnWater(translucentRed);
    // Frames of 0 ms: nothing moves, not even the camera, which eases after
    // the picture of its frame is drawn.
    std::vector<std::uint32_t> before;
    PlayFrame(&before, 0);

    StillClock still(timeGetTime());
    SetClock(&still);
    if (GetParam().modeChange) {
        // Another mode of the same size, so the pictures compare.
        const D3DFORMAT format = renderDisplay.displayModes.empty() ? D3DFMT_X8R8G8B8
                                                                    : renderDisplay.displayModes[0].Format;
        renderDisplay.displayModes = {{kPictureWidth, kPictureHeight, 60, format},
                                      {kPictureWidth, kPictureHeight, 75, format}};
        displaySetup.modeIndex = 1;
        renderDisplay.renderStatus |= RS_MODE_CHANGE;
    } else {
        renderDisplay.renderStatus |= RS_DEVICE_LOST;
        SetDeviceLoss(DeviceLoss::Lost);
        RunFrame(window);
        EXPECT_EQ(waterObject, nullptr) << "down while the device stays lost";
        SetDeviceLoss(DeviceLoss::NotReset);
    }
    RunFrame(window);
    SetClock(&clock);
    EXPECT_EQ(renderDisplay.renderStatus & (RS_DEVICE_LOST | RS_MODE_CHANGE | RS_FATAL), 0u);
    EXPECT_EQ(renderDisplay.currentModeIndex, GetParam().modeChange ? 1 : 0);
    ASSERT_NE(waterObject, nullptr);

    std::vector<std::uint32_t> after;
    PlayFrame(&after, 0);
    UnloadScreens();
    ASSERT_EQ(after.size(), before.size());
    const auto differing = std::mismatch(before.begin(), before.end(), after.begin());
    EXPECT_TRUE(differing.first == before.end())
        << "first difference at pixel " << (differing.first - before.begin()) << std::hex << ": " << *differing.first
        << " before, " << *differing.second << " after";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, WaterRecoveryTest,
                         testing::Values(Interruption{"lost_device", false}, Interruption{"display_mode_change", true}),
                         CaseName());
