// A board in play interrupted again and again (100 times, or as many as
// FLOEBOUND_INTERRUPTIONS says: the fault run takes 1000), alternately by a lost
// device (every tenth time staying lost for a frame first) and by a
// display-mode change between two modes of the picture's size, each
// recovered by the main loop's frame. Every frame afterwards must show
// exactly the picture from before, and the graphics layer must hold as many
// devices, textures and buffers as after the same kind earlier.
#include "PlayPicture.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "state/DisplaySetup.h"
#include "game/Heroe.h"
#include "game/Platform.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "gfx/RenderGlobals.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Interruptions()
{
    const char* count = std::getenv("FLOEBOUND_INTERRUPTIONS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 100;
}

// Where two pictures first differ, for the failure message.
std::string FirstDifference(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after)
{
    if (before.size() != after.size())
        return "the sizes differ";
    const auto differing = std::mismatch(before.begin(), before.end(), after.begin());
    if (differing.first == before.end())
        return "none";
    std::ostringstream text;
    text << "pixel " << (differing.first - before.begin()) << std::hex << ": " << *differing.first << " before, "
         << *differing.second << " after";
    return text.str();
}

} // namespace

TEST_F(PlayPictureTest, LostDevicesAndModeChangesOverAndOverLeaveThePictureAndNoGraphicsObjectBehind)
{
    Start({{4, 2, '1'}, {5, 2, '1'}, {6, 2, '1'}, {4, 3, '1'}, {5, 3, 'H'}, {6, 3, '1'}, {5, 4, '1'}});
    // The camera eases in behind the hero first.
    for (int frame = 0; frame < 40; ++frame)
        PlayFrame();
    // Frames of 0 ms from here: nothing moves.
    std::vector<std::uint32_t> before;
    PlayFrame(&before, 0);
    const D3DXVECTOR3 coat(Hero().body->GetX(), Hero().body->GetY() + 18.0f, Hero().body->GetZ());
    const std::uint32_t hero = PixelAt(before, coat);
    EXPECT_GT(Red(hero), 2 * Blue(hero)) << std::hex << hero;
    CGPlatformObject* floe = Floe(4, 3);
    ASSERT_NE(floe, nullptr);
    const std::uint32_t ice = PixelAt(before, {floe->GetX(), floe->GetY(), floe->GetZ()});
    EXPECT_GT(Blue(ice), 100) << std::hex << ice;

    const D3DFORMAT format = renderDisplay.displayModes.empty() ? D3DFMT_X8R8G8B8
                                                                : renderDisplay.displayModes[0].Format;
    renderDisplay.displayModes = {{kPictureWidth, kPictureHeight, 60, format},
                                  {kPictureWidth, kPictureHeight, 75, format}};
    StillClock still(timeGetTime());
    SetClock(&still);
    // After a lost device and after a mode change: the screens are put
    // away in different ways, so the two counts may differ.
    std::size_t live[2] = {0, 0};
    std::vector<std::uint32_t> after;
    const int interruptions = Interruptions();
    for (int interruption = 0; interruption < interruptions; ++interruption) {
        if (interruption % 2 == 1) {
            displaySetup.modeIndex = 1 - renderDisplay.currentModeIndex;
            renderDisplay.renderStatus |= RS_MODE_CHANGE;
        } else {
            renderDisplay.renderStatus |= RS_DEVICE_LOST;
            if (interruption % 10 == 0) {
                SetDeviceLoss(DeviceLoss::Lost);
                RunFrame(window);
                ASSERT_NE(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u)
                    << "still lost, at interruption " << interruption;
            }
            SetDeviceLoss(DeviceLoss::NotReset);
        }
        RunFrame(window);
        ASSERT_EQ(renderDisplay.renderStatus & (RS_DEVICE_LOST | RS_MODE_CHANGE | RS_FATAL), 0u)
            << "interruption " << interruption;
        PlayFrame(&after, 0);
        ASSERT_EQ(renderDisplay.currentModeIndex, displaySetup.modeIndex) << "interruption " << interruption;
        ASSERT_TRUE(after == before) << "interruption " << interruption << ", first difference at "
                                     << FirstDifference(before, after);
        // The first mode change loads the screens, which play had not
        // needed: counted from the second round of the two kinds on.
        std::size_t& liveAfterThisKind = live[interruption % 2];
        if (interruption < 4)
            liveAfterThisKind = LiveGraphicsObjects();
        else
            ASSERT_EQ(LiveGraphicsObjects(), liveAfterThisKind) << "interruption " << interruption;
    }
    SetClock(&clock);
    UnloadScreens();
}
