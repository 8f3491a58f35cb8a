// The renderer's device layer on the recording backend: display-mode rules,
// the creation attempts, the frame skeleton, loss and mode changes, errors.
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/graphics/recording/GraphicsRecorder.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "support/CaseName.h"
#include "support/NullWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Fields go in D3DDISPLAYMODE order (width, height, refresh, format), and the format defaults to
// X8R8G8B8.
D3DDISPLAYMODE Mode(UINT width, UINT height, UINT refresh, D3DFORMAT format = D3DFMT_X8R8G8B8)
{
    return D3DDISPLAYMODE{width, height, refresh, format};
}

class RenderDeviceTest : public testing::Test {
protected:
    // Each test gets a virtual clock, four adapter modes and a 1280 x 1024 desktop. Tests that
    // change modes or desktop call SetAdapterModes again before enumerating.
    void SetUp() override
    {
        ResetPlatformState();
        ResetGraphicsHooks();
        ResetRenderGlobals();
        SetGraphicsBackend(GraphicsBackend::Recording);
        SetClock(&clock);
        // The index each test passes to CreateRenderDevice or ChangeDisplayMode picks from this
        // list after filtering: 1 is 800 x 600 at 75 Hz, 2 is 1024 x 768.
        modes = {Mode(640, 480, 60), Mode(800, 600, 75), Mode(1024, 768, 60), Mode(1280, 1024, 60)};
        desktop = Mode(1280, 1024, 60);
        SetAdapterModes(&modes, &desktop);
        window = OpenNullWindow();
    }
    // The device is destroyed while the hooks and globals it was made with are still set.
    void TearDown() override
    {
        DestroyRenderDevice();
        ResetGraphicsHooks();
        ResetRenderGlobals();
        ResetPlatformState();
    }

    GraphicsRecorder& Recorder() { return GetGraphicsRecorder(); }

    std::vector<D3DDISPLAYMODE> modes;
    D3DDISPLAYMODE desktop{};
    // Starts at 1000 ms. Time only moves through Advance or a sleep, so frame times and waits come
    // out exact.
    VirtualClock clock{1000};
    HWND window = nullptr;
};

// The name becomes the test's name. adapter is what the adapter reports, and expected is the
// filtered list in its required order.
struct ModeListCase {
    const char* name;
    std::vector<D3DDISPLAYMODE> adapter;
    std::vector<D3DDISPLAYMODE> expected;
};

class DisplayModeList : public RenderDeviceTest, public testing::WithParamInterface<ModeListCase> {};

} // namespace

// Every admitted mode is compared field by field against the expected list, in order.
TEST_P(DisplayModeList, AdmitsOneFormatAndTheFourSizes)
{
    modes = GetParam().adapter;
    SetAdapterModes(&modes, &desktop);
    EnumerateDisplayModes();
    ASSERT_EQ(renderDisplay.displayModes.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < renderDisplay.displayModes.size(); ++i) {
        EXPECT_EQ(renderDisplay.displayModes[i].Width, GetParam().expected[i].Width) << i;
        EXPECT_EQ(renderDisplay.displayModes[i].Height, GetParam().expected[i].Height) << i;
        EXPECT_EQ(renderDisplay.displayModes[i].RefreshRate, GetParam().expected[i].RefreshRate) << i;
        EXPECT_EQ(renderDisplay.displayModes[i].Format, GetParam().expected[i].Format) << i;
    }
}

// One format is kept: X8R8G8B8 if any mode has it, otherwise A8R8G8B8, and R5G6B5 never. A refresh
// of 56 is dropped while 0 and 85 stay. Only 640 x 480, 800 x 600, 1024 x 768 and 1280 x 1024
// pass, so 1280 x 960 and 1152 x 864 are dropped and the rest keep their input order.
INSTANTIATE_TEST_SUITE_P(
    RenderDevice, DisplayModeList,
    testing::Values(ModeListCase{"XRGBPreferredOverARGB",
                                 {Mode(640, 480, 60, D3DFMT_A8R8G8B8), Mode(800, 600, 60, D3DFMT_X8R8G8B8)},
                                 {Mode(800, 600, 60)}},
                    ModeListCase{"ARGBWhenNoXRGB",
                                 {Mode(640, 480, 60, D3DFMT_R5G6B5), Mode(1024, 768, 70, D3DFMT_A8R8G8B8)},
                                 {Mode(1024, 768, 70, D3DFMT_A8R8G8B8)}},
                    ModeListCase{"NeitherFormatGivesNothing", {Mode(640, 480, 60, D3DFMT_R5G6B5)}, {}},
                    ModeListCase{"RefreshBelowSixtyLeftOutZeroAdmitted",
                                 {Mode(640, 480, 56), Mode(640, 480, 0), Mode(640, 480, 85)},
                                 {Mode(640, 480, 0), Mode(640, 480, 85)}},
                    ModeListCase{"OtherSizesNeverAdmittedOrderKept",
                                 {Mode(1280, 1024, 60), Mode(1280, 960, 60), Mode(1152, 864, 60), Mode(640, 480, 60)},
                                 {Mode(1280, 1024, 60), Mode(640, 480, 60)}}),
    [](const testing::TestParamInfo<ModeListCase>& info) { return std::string(info.param.name); });

// The hook refuses the first three attempts and accepts the fourth, so all four combinations are
// seen. Hardware vertex processing is tried before software, and within each, a D24S8 depth buffer
// before D16.
TEST_F(RenderDeviceTest, CreationTriesHardwareThenSoftwareAnd24BitThen16BitDepth)
{
    std::vector<std::pair<DWORD, D3DFORMAT>> attempts;
    SetCreateDeviceHook([&](DWORD behaviour, const D3DPRESENT_PARAMETERS& parameters) {
        attempts.emplace_back(behaviour, parameters.AutoDepthStencilFormat);
        return attempts.size() < 4 ? D3DERR_NOTAVAILABLE : D3D_OK;
    });
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    ASSERT_EQ(attempts.size(), 4u);
    EXPECT_EQ(attempts[0], std::make_pair(D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DFMT_D24S8));
    EXPECT_EQ(attempts[1], std::make_pair(D3DCREATE_HARDWARE_VERTEXPROCESSING, D3DFMT_D16));
    EXPECT_EQ(attempts[2], std::make_pair(D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DFMT_D24S8));
    EXPECT_EQ(attempts[3], std::make_pair(D3DCREATE_SOFTWARE_VERTEXPROCESSING, D3DFMT_D16));
    EXPECT_NE(renderDisplay.renderStatus & RS_DEVICE_READY, 0u);
}

// When every attempt fails, creation returns false and leaves d3d and device null and the ready
// flag clear.
TEST_F(RenderDeviceTest, TotalFailureReleasesTheAdapterObject)
{
    SetCreateDeviceHook([](DWORD, const D3DPRESENT_PARAMETERS&) { return D3DERR_NOTAVAILABLE; });
    EnumerateDisplayModes();
    EXPECT_FALSE(CreateRenderDevice(window, 0));
    EXPECT_EQ(d3d, nullptr);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(renderDisplay.renderStatus & RS_DEVICE_READY, 0u);
}

// A windowed back buffer takes screenWidth x screenHeight (800 x 600 here), not the mode's size,
// and the desktop's format (A8R8G8B8 here) with no refresh rate. The mode index is still recorded,
// here 3.
TEST_F(RenderDeviceTest, WindowedDeviceUsesScreenSizeInTheDesktopFormat)
{
    renderDisplay.fullScreen = 0;
    renderDisplay.screenWidth = 800;
    renderDisplay.screenHeight = 600;
    desktop = Mode(1280, 1024, 60, D3DFMT_A8R8G8B8);
    SetAdapterModes(&modes, &desktop);
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 3));
    EXPECT_EQ(renderDisplay.presentParameters.BackBufferWidth, 800u);
    EXPECT_EQ(renderDisplay.presentParameters.BackBufferHeight, 600u);
    EXPECT_EQ(renderDisplay.presentParameters.BackBufferFormat, D3DFMT_A8R8G8B8);
    EXPECT_TRUE(renderDisplay.presentParameters.Windowed);
    EXPECT_EQ(renderDisplay.presentParameters.FullScreen_RefreshRateInHz, 0u);
    EXPECT_EQ(renderDisplay.currentModeIndex, 3);
}

// Index 1 is 800 x 600 at 75 Hz, so the full-screen refresh comes from the chosen mode.
TEST_F(RenderDeviceTest, FullScreenDeviceTakesTheChosenMode)
{
    renderDisplay.fullScreen = 1;
    renderDisplay.screenWidth = 800;
    renderDisplay.screenHeight = 600;
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 1));
    EXPECT_FALSE(renderDisplay.presentParameters.Windowed);
    EXPECT_EQ(renderDisplay.presentParameters.FullScreen_RefreshRateInHz, 75u);
    EXPECT_EQ(renderDisplay.presentParameters.SwapEffect, D3DSWAPEFFECT_DISCARD);
    EXPECT_EQ(renderDisplay.presentParameters.Flags, D3DPRESENTFLAG_LOCKABLE_BACKBUFFER);
}

// Creation leaves clockwise culling and W-buffering, which BeginFrame later overrides, and fills
// startDirectory.
TEST_F(RenderDeviceTest, CreationSetsTheDefaultStates)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    const DeviceState& state = Recorder().State();
    EXPECT_EQ(state.Get(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_CW));
    EXPECT_EQ(state.Get(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(state.Get(D3DRS_ZENABLE), static_cast<DWORD>(D3DZB_USEW));
    EXPECT_EQ(state.Get(0, D3DTSS_MINFILTER), static_cast<DWORD>(D3DTEXF_LINEAR));
    EXPECT_EQ(state.Get(0, D3DTSS_MIPFILTER), static_cast<DWORD>(D3DTEXF_LINEAR));
    EXPECT_EQ(state.Get(0, D3DTSS_MAXMIPLEVEL), 0u);
    EXPECT_NE(startDirectory[0], '\0');
}

// lastFrameTick is set to now and the clock moved 43 ms, so BeginFrame measures 43 and counts its
// first frame. It switches culling to CCW and Z to TRUE, replacing creation's CW and W-buffer.
TEST_F(RenderDeviceTest, BeginFrameMeasuresTheClockAndSetsCameraAndLight)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    frameClock.lastFrameTick = timeGetTime();
    clock.Advance(43);
    renderView.clearColor = 0xFF102030;
    ASSERT_TRUE(BeginFrame());
    EXPECT_EQ(frameClock.frameTime, 43);
    EXPECT_EQ(frameClock.frameNumber, 1u);

    const auto clears = Recorder().CallsOf(GraphicsCall::Clear);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].args[0], D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER);
    EXPECT_EQ(clears[0].args[1], 0xFF102030u);
    EXPECT_FLOAT_EQ(clears[0].z, 1.0f);

    const DeviceState& state = Recorder().State();
    EXPECT_EQ(state.Get(D3DRS_ZENABLE), static_cast<DWORD>(D3DZB_TRUE));
    EXPECT_EQ(state.Get(D3DRS_ZFUNC), static_cast<DWORD>(D3DCMP_LESSEQUAL));
    EXPECT_EQ(state.Get(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_CCW));
    EXPECT_EQ(state.Get(D3DRS_AMBIENT), 0x00AAAAAAu);
    EXPECT_EQ(state.Get(D3DRS_SHADEMODE), static_cast<DWORD>(D3DSHADE_GOURAUD));
    EXPECT_EQ(state.Get(D3DRS_SPECULARENABLE), 0u);
    ASSERT_TRUE(state.lights[0].enabled);
    EXPECT_EQ(state.lights[0].light.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(state.lights[0].light.Diffuse.r, 0.99609375f);
    EXPECT_FLOAT_EQ(state.lights[0].light.Specular.g, 0.8f);
    EXPECT_FLOAT_EQ(state.lights[0].light.Ambient.b, 0.5f);
    EXPECT_FLOAT_EQ(state.lights[0].light.Direction.y, -0.70710677f);
    EXPECT_FLOAT_EQ(state.lights[0].light.Direction.z, 0.70710677f);
    // The projection: 2π/7 vertical field, near 20, far 5000, aspect 4:3.
    const float yScale = 1.0f / std::tan(0.8975979f / 2.0f);
    // These are the terms of a left-handed perspective matrix: _22 is cot(fov / 2), about 2.0765,
    // _11 is that divided by 4:3, about 1.5574, and _33 is 5000 / 4980, about 1.00402.
    EXPECT_NEAR(state.projection._22, yScale, 1e-5f);
    EXPECT_NEAR(state.projection._11, yScale / (640.0f / 480.0f), 1e-5f);
    EXPECT_NEAR(state.projection._33, 5000.0f / (5000.0f - 20.0f), 1e-5f);
}

// Each frame runs the full BeginFrame, EndScene and PresentFrame cycle 50 ms after the one before.
TEST_F(RenderDeviceTest, FramesPerSecondCountsFramesOfTheLastSecond)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    for (int i = 0; i < 25; ++i) {
        clock.Advance(50);
        BeginFrame();
        EndScene();
        PresentFrame();
    }
    // The first frame opens a measuring window; 1000 ms later, at the 21st
    // frame, it closes having counted the 20 frames since.
    EXPECT_EQ(frameClock.framesPerSecond, 20);
    // frameNumber counts every BeginFrame, unlike the per-second count.
    EXPECT_EQ(frameClock.frameNumber, 25u);
}

// The addresses are never dereferenced by queuing or BeginFrame, so fake ones do. QueueOpaque
// returns each entry's index and takes the same object twice.
TEST_F(RenderDeviceTest, BeginFrameEmptiesTheFrameListsButNotTheFreeEffects)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    auto* object = reinterpret_cast<CGObject*>(0x10);
    auto* effect = reinterpret_cast<CGDynamicObject*>(0x20);
    EXPECT_EQ(QueueOpaque(object), 0);
    EXPECT_EQ(QueueOpaque(object), 1);
    QueueBlended(object);
    AddAttachedDynamic(effect);
    freeDynamics.push_back(effect);
    BeginFrame();
    EXPECT_TRUE(opaqueList.empty());
    EXPECT_TRUE(blendedList.empty());
    EXPECT_TRUE(attachedDynamics.empty());
    EXPECT_EQ(freeDynamics.size(), 1u);
    // BeginFrame leaves freeDynamics alone, so the test removes its fake pointer itself.
    freeDynamics.clear();
}

// A successful present clears mouseMoved. Once the recording backend reports the device lost,
// present returns false and raises RS_DEVICE_LOST.
TEST_F(RenderDeviceTest, PresentClearsMouseMovedAndMarksALostDevice)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    windowInput.mouseMoved = 1;
    EXPECT_TRUE(PresentFrame());
    EXPECT_EQ(windowInput.mouseMoved, 0);
    EXPECT_EQ(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u);

    SetDeviceLoss(DeviceLoss::Lost);
    EXPECT_FALSE(PresentFrame());
    EXPECT_NE(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u);
}

// The fog is set before the loss so the test can see that a reset restores it.
TEST_F(RenderDeviceTest, LostDeviceWaitsThenResetsAndRestoresFog)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    SetFog(100.0f, 900.0f, 0x00336699);
    renderDisplay.renderStatus |= RS_DEVICE_LOST;

    SetDeviceLoss(DeviceLoss::Lost);
    const DWORD before = timeGetTime();
    // While the device stays lost, one call sleeps 100 ms on the virtual clock, returns false and
    // keeps the flag.
    EXPECT_FALSE(RestoreLostDevice(window));
    EXPECT_EQ(timeGetTime() - before, 100u); // slept 100 ms
    EXPECT_NE(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u);

    SetDeviceLoss(DeviceLoss::NotReset);
    Recorder().Clear();
    // Once the device can be reset, one Reset is made, the flag is cleared, and fog and creation's
    // CW culling are set again.
    EXPECT_TRUE(RestoreLostDevice(window));
    EXPECT_EQ(renderDisplay.renderStatus & RS_DEVICE_LOST, 0u);
    EXPECT_EQ(Recorder().Count(GraphicsCall::Reset), 1u);
    const DeviceState& state = Recorder().State();
    EXPECT_EQ(state.Get(D3DRS_FOGCOLOR), 0x00336699u);
    EXPECT_FLOAT_EQ(state.GetFloat(D3DRS_FOGSTART), 100.0f);
    EXPECT_FLOAT_EQ(state.GetFloat(D3DRS_FOGEND), 900.0f);
    EXPECT_EQ(state.Get(D3DRS_FOGVERTEXMODE), static_cast<DWORD>(D3DFOG_LINEAR));
    EXPECT_EQ(state.Get(D3DRS_CULLMODE), static_cast<DWORD>(D3DCULL_CW));

    // Fine again: nothing to do.
    EXPECT_TRUE(RestoreLostDevice(window));
}

// Index 0 is already in use, so no device is made; only the RS_MODE_CHANGE request is cleared.
TEST_F(RenderDeviceTest, ChangingToTheCurrentModeOnlyClearsTheRequest)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    renderDisplay.renderStatus |= RS_MODE_CHANGE;
    Recorder().Clear();
    EXPECT_TRUE(ChangeDisplayMode(0));
    EXPECT_EQ(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
    EXPECT_EQ(Recorder().Count(GraphicsCall::CreateDevice), 0u);
}

// Index 2 is 1024 x 768. Recreating the device moves the screen size, mode index and back buffer
// to it, clears the request and keeps the fog.
TEST_F(RenderDeviceTest, ChangingModeRecreatesTheDeviceAtTheNewSize)
{
    renderDisplay.fullScreen = 1;
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    SetFog(10.0f, 20.0f, 0x00112233);
    renderDisplay.renderStatus |= RS_MODE_CHANGE;
    EXPECT_TRUE(ChangeDisplayMode(2));
    EXPECT_EQ(renderDisplay.screenWidth, 1024);
    EXPECT_EQ(renderDisplay.screenHeight, 768);
    EXPECT_EQ(renderDisplay.currentModeIndex, 2);
    EXPECT_EQ(renderDisplay.presentParameters.BackBufferWidth, 1024u);
    EXPECT_EQ(renderDisplay.renderStatus & RS_MODE_CHANGE, 0u);
    EXPECT_EQ(Recorder().State().Get(D3DRS_FOGCOLOR), 0x00112233u);
    int width = 0, height = 0;
    GetBackBufferSize(window, &width, &height);
    EXPECT_EQ(width, 1024);
}

// The hook is installed after creation, so only the mode change's recreation fails. That sets
// RS_FATAL with error code 1.
TEST_F(RenderDeviceTest, FailedModeChangeIsFatalWithCodeOne)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    SetCreateDeviceHook([](DWORD, const D3DPRESENT_PARAMETERS&) { return D3DERR_OUTOFVIDEOMEMORY; });
    EXPECT_FALSE(ChangeDisplayMode(1));
    EXPECT_NE(renderDisplay.renderStatus & RS_FATAL, 0u);
    EXPECT_EQ(renderDisplay.renderErrorCode, 1u);
}

// Destroying clears every status bit, RS_FATAL included, and nulls device and mainWindow.
TEST_F(RenderDeviceTest, DestroyClearsTheStatus)
{
    EnumerateDisplayModes();
    ASSERT_TRUE(CreateRenderDevice(window, 0));
    renderDisplay.renderStatus |= RS_FATAL;
    DestroyRenderDevice();
    EXPECT_EQ(renderDisplay.renderStatus, 0u);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(mainWindow, nullptr);
}

// An error code given to ReportRenderError, and the text its box must show.
struct ErrorBoxCase {
    std::uint32_t code;
    const char* text;
};

// gtest prints a case as its code in hex.
void PrintTo(const ErrorBoxCase& c, std::ostream* out) { *out << "code " << std::hex << c.code; }

// Needs no device: each case sets renderStatus itself and clears it again at the end.
class RenderErrorBox : public testing::TestWithParam<ErrorBoxCase> {};

// Reporting only marks the error fatal; the box is raised by ShowRenderErrorBox. The handler is
// removed before the checks so it does not stay installed.
TEST_P(RenderErrorBox, NamesTheErrorInItsBox)
{
    std::string text, caption;
    SetMessageBoxHandler([&](const std::string& t, const std::string& c) {
        text = t;
        caption = c;
    });
    renderDisplay.renderStatus = 0;
    ReportRenderError(GetParam().code);
    EXPECT_NE(renderDisplay.renderStatus & RS_FATAL, 0u);
    ShowRenderErrorBox();
    SetMessageBoxHandler(nullptr);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(caption, "Error!");
    renderDisplay.renderStatus = 0;
}

// Named codes show their name. Both 1 and 0x88760820 fall outside the names and show Unknown
// Error.
INSTANTIATE_TEST_SUITE_P(RenderDevice, RenderErrorBox,
                         testing::Values(ErrorBoxCase{0x8007000E, "Direct3D Error E_OUTOFMEMORY\n"},
                                         ErrorBoxCase{0x88760868, "Direct3D Error D3DERR_DEVICELOST\n"},
                                         ErrorBoxCase{0x8876086D, "Direct3D Error D3DERR_DRIVERINVALIDCALL\n"},
                                         ErrorBoxCase{0x88760826, "Direct3D Error D3DERR_CONFLICTINGTEXTUREPALETTE\n"},
                                         ErrorBoxCase{1, "Direct3D Error Unknown Error\n"},
                                         ErrorBoxCase{0x88760820, "Direct3D Error Unknown Error\n"}),
                         CaseName());
