// One frame of the main loop around a lost device and a display-mode change.
#include "app/Application.h"
#include "app/GameFlow.h"
#include "app/Screens.h"
#include "state/DisplaySetup.h"
#include "state/GameState.h"
#include "platform/Clock.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "RecordingGame.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Fixture for one frame of the main loop. SetUp moves into a fresh temporary folder, opens the
// recording game with two display modes and a virtual clock, and loads the screens. It then clears
// the recorder, so each test counts only the graphics calls its own RunFrame makes. TearDown
// undoes this in reverse: screens, then device, then platform state, then the working folder.
class RunFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Saved so TearDown can return to the folder the run started in.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        window = OpenRecordingGame(modes, clock);
        ASSERT_NE(window, nullptr);
        LoadScreens();
        gameFlow.gameState = GS_HIGH_SCORES;
        // Without this clear, the device creation done by OpenRecordingGame would be counted. With
        // it, the single CreateDevice expected after a mode change comes from RunFrame alone.
        GetGraphicsRecorder().Clear();
    }
    void TearDown() override
    {
        ReleaseScreens();
        DestroyRenderDevice();
        ResetPlatformState();
        std::filesystem::current_path(previous);
    }

    // One BeginScene is recorded per frame actually drawn, so this counts frames since the last
    // Clear.
    std::size_t Frames() { return GetGraphicsRecorder().Count(GraphicsCall::BeginScene); }

    TempDir dir;
    std::filesystem::path previous;
    VirtualClock clock{1000};
    // Index 0 is 640x480 and index 1 is 1024x768; the mode-change tests pick index 1 and expect a
    // width of 1024.
    std::vector<D3DDISPLAYMODE> modes{{640, 480, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}};
    HWND window = nullptr;
};

} // namespace

TEST_F(RunFrameTest, AnOrdinaryFrameBeginsEndsAndPresents)
{
    RunFrame(window);
    EXPECT_EQ(Frames(), 1u);
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::EndScene), 1u);
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::Present), 1u);
}

TEST_F(RunFrameTest, ADeviceStillLostSkipsTheFrameAndTriesAgainNextTime)
{
    // The flag marks the device lost, and the recorder keeps reporting it lost. RunFrame therefore
    // cannot reset it, draws nothing, and leaves the flag set for the next frame.
    renderDisplay.renderStatus |= RS_DEVICE_LOST;
    SetDeviceLoss(DeviceLoss::Lost);
    RunFrame(window);
    EXPECT_EQ(Frames(), 0u);
    EXPECT_NE(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u);

    // Once the device reports it can be reset, the next frame makes exactly one Reset, clears the
    // flag and draws.
    SetDeviceLoss(DeviceLoss::NotReset);
    RunFrame(window);
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::Reset), 1u);
    EXPECT_EQ(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u);
    EXPECT_EQ(Frames(), 1u);
}

TEST_F(RunFrameTest, ResetHappensWithNoDefaultPoolObjectAlive)
{
    // The recorder notes how many default-pool objects were alive at each
    // reset: the screens hold some, and all must be released before it.
    SetDeviceLoss(DeviceLoss::Lost);
    // This is a copy, because Reset may write into the structure it is given. It is made directly
    // while the screens still hold their objects, so it is recorded with a nonzero count.
    D3DPRESENT_PARAMETERS parameters = renderDisplay.presentParameters;
    device->Reset(&parameters);
    SetDeviceLoss(DeviceLoss::NotReset);
    renderDisplay.renderStatus |= RS_DEVICE_LOST;
    RunFrame(window);
    const auto resets = GetGraphicsRecorder().CallsOf(GraphicsCall::Reset);
    // Two resets are expected: the direct call above, then the one RunFrame makes after releasing
    // everything.
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_GT(resets[0].args[2], 0u);
    EXPECT_EQ(resets[1].result, D3D_OK);
    EXPECT_EQ(resets[1].args[2], 0u);
}

TEST_F(RunFrameTest, AModeChangeRecreatesTheDeviceBeforeTheFrame)
{
    // Selecting 1024x768 and raising the mode-change flag makes the frame rebuild the device
    // first, clear the flag, and then draw one frame at the new width.
    displaySetup.modeIndex = 1;
    renderDisplay.renderStatus |= RS_MODE_CHANGE;
    RunFrame(window);
    EXPECT_EQ(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
    EXPECT_EQ(renderDisplay.screenWidth, 1024);
    EXPECT_EQ(GetGraphicsRecorder().Count(GraphicsCall::CreateDevice), 1u);
    EXPECT_EQ(Frames(), 1u);
}

TEST_F(RunFrameTest, AFailingModeChangeIsFatalAndDrawsNothing)
{
    // Every device creation now fails. The rebuild cannot succeed, so the frame ends fatal with
    // error code 1 and no BeginScene.
    SetCreateDeviceHook([](DWORD, const D3DPRESENT_PARAMETERS&) { return D3DERR_NOTAVAILABLE; });
    displaySetup.modeIndex = 1;
    renderDisplay.renderStatus |= RS_MODE_CHANGE;
    RunFrame(window);
    EXPECT_NE(renderDisplay.renderStatus & RS_FATAL, 0u);
    EXPECT_EQ(renderDisplay.renderErrorCode, 1u);
    EXPECT_EQ(Frames(), 0u);
}

TEST_F(RunFrameTest, AFatalErrorEndsTheFrameBeforeItBegins)
{
    // Reporting the error before the frame puts the renderer in its fatal state, so RunFrame
    // returns without beginning a scene.
    ReportRenderError(0x8876017C);
    RunFrame(window);
    EXPECT_EQ(Frames(), 0u);
}
