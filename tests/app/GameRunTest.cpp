// The whole program run headless and frame by frame: a clock that moves on
// every read, a window system that replays input at given times, and the
// recording graphics backend.
#include "app/AppReset.h"
#include "app/Application.h"
#include "app/GameFlow.h"
#include "platform/LittleEndian.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "state/SaveFile.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/null/NullWindowSystem.h"
#include "gfx/RenderGlobals.h"
#include "gfx/RuntimeProbe.h"
#include "gfx/RenderDevice.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/VirtualPad.h"
#include "tools/databuilder/encode/DdsWriter.h"
#include "tools/resourcewriters/FolderFileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Every read moves time on by a millisecond, so the busy main loop reaches
// its next frame without real waiting.
class SteppingClock final : public IClock {
public:
    DWORD Milliseconds() override { return ++now; }
    void Sleep(DWORD milliseconds) override { now += milliseconds; }
    DWORD now = 100000;
};

// Runs each scripted step once the clock has passed its time; with
// `controllers`, SDL's game controllers are pumped as the real window
// system pumps them. A game still running a virtual minute after the start
// has missed its way out: it is stopped by an exception, which fails the
// test, instead of running on until memory runs out.
class ReplayWindowSystem final : public NullWindowSystemBase {
public:
    struct Step {
        DWORD at;
        std::function<void(HWND)> action;
        bool done = false;
    };

    explicit ReplayWindowSystem(SteppingClock& clock) : clock_(clock), startedAt_(clock.now) {}
    void At(DWORD afterStart, std::function<void(HWND)> action)
    {
        steps.push_back({clock_.now + afterStart, std::move(action)});
    }

    void PumpEvents(PlatformWindow* window, IEventSink& sink) override
    {
        ++pumps;
        if (clock_.now - startedAt_ > kLongestRun)
            throw std::runtime_error("the game did not end within a virtual minute (state " +
                                     std::to_string(gameFlow.gameState) + ")");
        statesSeen[gameFlow.gameState] = true;
        for (Step& step : steps) {
            if (!step.done && clock_.now >= step.at && window) {
                step.done = true;
                step.action(window);
            }
        }
        if (controllers)
            SdlWindowSystem().PumpEvents(window, sink);
    }

    bool HasDisplay(std::string& problem) override
    {
        problem = "no display can be opened (test)";
        return hasDisplay;
    }

    void WaitEvents(DWORD milliseconds) override
    {
        ++waits;
        NullWindowSystemBase::WaitEvents(milliseconds);
    }

    std::vector<Step> steps;
    std::map<std::int32_t, bool> statesSeen;
    int pumps = 0;
    int waits = 0;
    bool hasDisplay = true;
    bool controllers = false;

private:
    static constexpr DWORD kLongestRun = 60000;
    SteppingClock& clock_;
    DWORD startedAt_;
};

class FixedProbe final : public IRuntimeProbeSource {
public:
    bool available = true;
    std::uint32_t minor = 1;
    bool ReadDiagnostics(std::uint32_t& major, std::uint32_t& mi, char& letter) override
    {
        major = 8;
        mi = minor;
        letter = ' ';
        return available;
    }
    bool SystemDirectory(std::string&) override { return false; }
    bool ReadFileVersion(const std::string&, std::uint64_t&) override { return false; }
};

// The pictures the menus cannot do without, as loose files: a small white
// square with the two-byte texels the menu strips' hit masks are read from.
constexpr const char* kMenuPictures[] = {"MOUSECURSOR.DDS", "MAINMENU.DDS", "MAINMENU2.DDS"};

std::string MenuPicture() { return EncodeDds(Image(4, 4, Hex(0xFFFFFF)), DdsFormat::A4R4G4B4); }

std::string Ints(std::initializer_list<std::int32_t> values)
{
    std::string bytes;
    for (std::int32_t v : values)
        AppendLittleEndian(bytes, v);
    return bytes;
}

class GameRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        ResetPlatformState();
        ResetGraphicsHooks();
        ResetRenderGlobals();
        ResetAppState();
        InstallGameFlow();
        SetWindowSystem(&windows);
        SetClock(&clock);
        SetGraphicsBackend(GraphicsBackend::Recording);
        SetAdapterModes(&modes, &modes[0]);
        SetRuntimeProbeSource(&probe);
        SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption) { boxes.push_back(caption + ": " + text); });
        for (const char* name : kMenuPictures)
            dir.Write(std::string("Textures/") + name, MenuPicture());
    }
    void TearDown() override
    {
        // A game stopped by the time limit never shut down: its level and
        // screens go before its device, as in the game's own shutdown.
        ResetAppState();
        if (device)
            DestroyRenderDevice();
        SetRuntimeProbeSource(nullptr);
        ResetGraphicsHooks();
        ResetPlatformState();
        std::filesystem::current_path(previous);
    }

    bool Exists(const char* name) const { return std::filesystem::exists(dir.Path() / name); }

    TempDir dir;
    std::filesystem::path previous;
    SteppingClock clock;
    ReplayWindowSystem windows{clock};
    FixedProbe probe;
    std::vector<D3DDISPLAYMODE> modes{{640, 480, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}};
    std::vector<std::string> boxes;
};

std::string ProfileFileWithCurrentUser()
{
    std::string file = Ints({2, 5, 0, 0, 0, 1, 1, 1, 0, 3, -1, -1, -1});
    for (int i = 1; i < kProfileCount; ++i)
        file += Ints({0, 0, 0, 0, 0, 1, 1, 1, 0, 3, -1, -1, -1});
    return file + Ints({0});
}

} // namespace

TEST_F(GameRunTest, FirstRunOpensTheNameEntryAndEndsWhenTheWindowCloses)
{
    windows.At(2000, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(RunGame("0 1"), 0);
    EXPECT_TRUE(windows.statesSeen[GS_ENTER_NAME]);
    EXPECT_FALSE(windows.statesSeen[GS_MAIN_MENU]);
    EXPECT_TRUE(boxes.empty());
    // The setup and the high scores are written; without a current user the
    // profiles are not.
    EXPECT_TRUE(Exists("gmstp.il2"));
    EXPECT_TRUE(Exists("hs.ils"));
    EXPECT_FALSE(Exists("gu.gam"));
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "hs.ils"), 192u);
}

TEST_F(GameRunTest, ANewProfileIsSavedWhileTheGameRuns)
{
    // "A" typed on the name entry, confirmed slot by slot.
    windows.At(1000, [](HWND window) { InjectKeyDown(window, VK_UP); });
    for (DWORD at = 1100; at <= 1500; at += 100)
        windows.At(at, [](HWND window) { InjectKeyDown(window, VK_RETURN); });
    bool savedBeforeQuitting = false;
    std::uintmax_t sizeBeforeQuitting = 0;
    windows.At(2000, [&](HWND window) {
        savedBeforeQuitting = Exists("gu.gam");
        if (savedBeforeQuitting)
            sizeBeforeQuitting = std::filesystem::file_size(dir.Path() / "gu.gam");
        PostMessage(window, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(RunGame("0 1"), kExitSuccess);
    EXPECT_TRUE(windows.statesSeen[GS_MAIN_MENU]);
    EXPECT_TRUE(savedBeforeQuitting);
    EXPECT_EQ(sizeBeforeQuitting, 420u);
    EXPECT_EQ(profileState.currentUser, 0);
}

TEST_F(GameRunTest, ClosingTheWindowEndsPlayWithoutTheInvisibleExitPicture)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    std::uint64_t framesAtClose = 0;
    windows.At(2000, [&](HWND window) {
        framesAtClose = frameClock.frameNumber;
        PostMessage(window, WM_CLOSE, 0, 0);
    });
    RunGame("0");
    EXPECT_TRUE(windows.statesSeen[GS_MAIN_MENU]);
    // No ten seconds of exit picture into a window that is gone.
    EXPECT_LE(frameClock.frameNumber, framesAtClose + 2);
    EXPECT_TRUE(Exists("gu.gam"));
}

TEST_F(GameRunTest, ClosingTheWindowDuringTheLogosEndsTheGameThere)
{
    windows.At(0, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(RunGame("0"), 0);
    EXPECT_FALSE(windows.statesSeen[GS_ENTER_NAME]);
    EXPECT_EQ(gameFlow.gameState, GS_START);
    EXPECT_TRUE(Exists("gmstp.il2"));
}

TEST_F(GameRunTest, WithACurrentUserTheMainMenuQuitEntryEndsTheGame)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    // Up from "new game" wraps to "quit" (continue is not offered), Enter quits.
    windows.At(1000, [](HWND window) { InjectKeyDown(window, VK_UP); });
    windows.At(1100, [](HWND window) { InjectKeyDown(window, VK_RETURN); });
    EXPECT_EQ(RunGame("0"), 0);
    EXPECT_TRUE(windows.statesSeen[GS_MAIN_MENU]);
    EXPECT_FALSE(windows.statesSeen[GS_ENTER_NAME]);
    EXPECT_EQ(gameFlow.gameState, GS_QUIT);
    EXPECT_TRUE(Exists("gu.gam"));
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "gu.gam"), 420u);
    EXPECT_EQ(renderDisplay.screenWidth, 640);
    EXPECT_EQ(renderDisplay.fullScreen, 0);
}

TEST_F(GameRunTest, AControllerAloneWalksTheMenus)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    windows.controllers = true;
    const auto step = [&](DWORD at, std::function<void()> action) { windows.At(at, [action](HWND) { action(); }); };
    // From "new game" the stick pushed down twice, trembling on the way and
    // let back between the pushes: "high scores", which A opens.
    step(1000, [&] { pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, 20000); });
    step(1050, [&] { pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, 15000); });
    step(1100, [&] { pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767); });
    step(1200, [&] { pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0); });
    step(1300, [&] { pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767); });
    step(1400, [&] { pad.Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0); });
    step(1500, [&] { pad.Press(SDL_CONTROLLER_BUTTON_A); });
    step(1600, [&] { pad.Release(SDL_CONTROLLER_BUTTON_A); });
    // B goes back; the d-pad twice down reaches "quit", and A quits.
    step(2000, [&] { pad.Press(SDL_CONTROLLER_BUTTON_B); });
    step(2100, [&] { pad.Release(SDL_CONTROLLER_BUTTON_B); });
    for (DWORD at : {2300u, 2500u}) {
        step(at, [&] { pad.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); });
        step(at + 100, [&] { pad.Release(SDL_CONTROLLER_BUTTON_DPAD_DOWN); });
    }
    step(2800, [&] { pad.Press(SDL_CONTROLLER_BUTTON_A); });
    windows.At(6000, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(RunGame("0"), kExitSuccess);
    EXPECT_TRUE(windows.statesSeen[GS_HIGH_SCORES]);
    EXPECT_FALSE(windows.statesSeen[GS_USERS]);
    EXPECT_FALSE(windows.statesSeen[GS_OPTIONS]);
    EXPECT_EQ(gameFlow.gameState, GS_QUIT);
}

TEST_F(GameRunTest, FramesStartNoSoonerThan43MillisecondsApart)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    windows.At(1000, [&](HWND) { first = frameClock.frameNumber; });
    windows.At(4000, [&](HWND) { last = frameClock.frameNumber; });
    windows.At(4001, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    RunGame("0");
    // Each frame waits 43 ms after the previous one began, then sleeps 5 ms
    // (and each clock read here costs 1 ms): fewer than 3000 / 43 frames.
    EXPECT_GT(last - first, 3000u / 60u);
    EXPECT_LE(last - first, 3000u / 43u + 1u);
}

TEST_F(GameRunTest, BetweenFramesTheLoopWaitsInsteadOfPolling)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    std::uint64_t firstFrame = 0;
    int firstPumps = 0;
    int firstWaits = 0;
    windows.At(1000, [&](HWND) {
        firstFrame = frameClock.frameNumber;
        firstPumps = windows.pumps;
        firstWaits = windows.waits;
    });
    windows.At(4000, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    RunGame("0");
    const auto frames = static_cast<int>(frameClock.frameNumber - firstFrame);
    ASSERT_GT(frames, 3000 / 60);
    // A poll each millisecond would look at the queue about 38 times a
    // frame; waiting for the due time looks once or twice.
    EXPECT_LE(windows.pumps - firstPumps, 3 * frames);
    EXPECT_GE(windows.waits - firstWaits, frames - 1);
}

TEST_F(GameRunTest, WithoutADisplayTheGameSaysSoAndFails)
{
    windows.hasDisplay = false;
    LogCapture log;
    EXPECT_EQ(RunGame("0"), kExitFailure);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], testing::StartsWith("error app: no display can be opened (test): "));
    EXPECT_THAT(log.Lines()[0], testing::HasSubstr("xvfb-run"));
    EXPECT_EQ(windows.pumps, 0);
    EXPECT_FALSE(Exists("gmstp.il2"));
}

TEST_F(GameRunTest, AFatalGraphicsErrorEndsTheGameWithAFailureNamingWhatFailed)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    windows.At(1000, [](HWND) { ReportRenderError(1, "restoring the texture \"A.DDS\""); });
    LogCapture log;
    EXPECT_EQ(RunGame("0"), kExitFailure);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error!: Direct3D Error Unknown Error\nFailed: restoring the texture \"A.DDS\"\n");
    EXPECT_THAT(log.Lines(),
                testing::Contains(
                    "error graphics: restoring the texture \"A.DDS\" failed (Unknown Error, code 0x00000001)"));
    // The files are written all the same.
    EXPECT_TRUE(Exists("gmstp.il2"));
    EXPECT_TRUE(Exists("gu.gam"));
}

struct MissingMenuDataCase {
    const char* name;
    const char* looseRemoved; // the loose picture taken away
    const char* archive;      // what stands in its archive's place
    std::string archiveBytes;
    const char* named; // the file the box names
};

void PrintTo(const MissingMenuDataCase& c, std::ostream* out) { *out << c.name; }

std::string ArchiveOf(std::vector<FolderFileEntry> entries)
{
    std::string bytes, error;
    EXPECT_TRUE(EncodeFolderFile(entries, bytes, error)) << error;
    return bytes;
}

class MissingMenuData : public GameRunTest, public testing::WithParamInterface<MissingMenuDataCase> {};

TEST_P(MissingMenuData, StopsWithABoxNamingTheFile)
{
    const MissingMenuDataCase& c = GetParam();
    std::filesystem::remove(dir.Path() / "Textures" / c.looseRemoved);
    if (c.archive)
        dir.Write(c.archive, c.archiveBytes);
    LogCapture log;
    EXPECT_EQ(RunGame("0"), kExitFailure);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("Error: The game's data file \"") + c.named +
                            "\" is missing or damaged, so the menus cannot be shown.\nInstall the game's data again.");
    EXPECT_THAT(log.Lines(),
                testing::Contains(std::string("error data: \"") + c.named + "\" holds no readable \"" + c.looseRemoved +
                                  "\", and there is no loose \"Textures/" + c.looseRemoved + "\""));
    // No logos, no menus, no exit picture.
    EXPECT_EQ(frameClock.frameNumber, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    GameRunTest, MissingMenuData,
    testing::Values(MissingMenuDataCase{"NoLevelTextures", "MAINMENU.DDS", nullptr, "", "./Textures/LV.ff"},
                    MissingMenuDataCase{"CutLevelTextures", "MAINMENU2.DDS", "Textures/LV.ff",
                                        [] {
                                            const std::string whole = ArchiveOf({{"POWERUP.JPG", std::string(400, 'p')},
                                                                                 {"MAINMENU2.DDS", MenuPicture()}});
                                            return whole.substr(0, whole.size() - 30);
                                        }(),
                                        "./Textures/LV.ff"},
                    MissingMenuDataCase{"TexturesWithABadDirectory", "MOUSECURSOR.DDS", "Textures/TEXTURES.ff",
                                        std::string(16, '\xFF'), "./Textures/TEXTURES.ff"}),
    [](const testing::TestParamInfo<MissingMenuDataCase>& info) { return info.param.name; });

TEST_F(GameRunTest, MissingRuntimeStopsAtOnce)
{
    probe.available = false;
    EXPECT_EQ(RunGame("0"), kExitFailure);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Message: DirectX not installed");
    EXPECT_FALSE(Exists("gmstp.il2"));
}

TEST_F(GameRunTest, OldRuntimeIsRefused)
{
    probe.minor = 0;
    RunGame("0");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Message: This program needs DirectX 8.1");
}

TEST_F(GameRunTest, NoDisplayModeStopsAtOnce)
{
    modes = {{1152, 864, 60, D3DFMT_X8R8G8B8}};
    SetAdapterModes(&modes, &modes[0]);
    EXPECT_EQ(RunGame("0"), kExitFailure);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error: Cannot create Direct3D device.");
    EXPECT_FALSE(Exists("gmstp.il2"));
}

TEST_F(GameRunTest, DeviceFailureStillWritesTheSetupWithModeZero)
{
    dir.Write("gmstp.il2", Ints({1, 2, 3, 4}));
    int attempts = 0;
    SetCreateDeviceHook([&](DWORD, const D3DPRESENT_PARAMETERS&) {
        ++attempts;
        return D3DERR_NOTAVAILABLE;
    });
    EXPECT_EQ(RunGame("1"), kExitFailure);
    EXPECT_EQ(attempts, 8); // four in the saved mode, four in mode 0
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error!: Cannot create Direct3D device.");
    std::string contents;
    FILE* file = std::fopen("gmstp.il2", "rb");
    ASSERT_NE(file, nullptr);
    char buffer[32];
    contents.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
    std::fclose(file);
    EXPECT_EQ(contents, Ints({0, 2, 3, 4}));
}

TEST_F(GameRunTest, SavedModeOutOfRangeFallsBackToModeZero)
{
    dir.Write("gmstp.il2", Ints({9, 1, 8, 8}));
    windows.At(500, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    RunGame("1");
    EXPECT_EQ(renderDisplay.screenWidth, 640);
    EXPECT_EQ(renderDisplay.currentModeIndex, 0);
}

TEST_F(GameRunTest, WindowProcedureTracksFocusAndTheMouse)
{
    clock.now = 7000;
    WindowProc(nullptr, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(windowInput.appPaused, 1);
    clock.now = 90000;
    WindowProc(nullptr, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(windowInput.appPaused, 0);
    // The time away does not count as one long frame.
    EXPECT_EQ(frameClock.lastFrameTick, 90001u);

    windowInput.mouseMoved = 0;
    WindowProc(nullptr, WM_MOUSEMOVE, 0, MakePointParam(123, 456));
    EXPECT_EQ(windowInput.mouseX, 123);
    EXPECT_EQ(windowInput.mouseY, 456);
    EXPECT_EQ(windowInput.mouseMoved, 1);
    windowInput.mouseMoved = 0;
    WindowProc(nullptr, WM_LBUTTONDOWN, 1, MakePointParam(7, 8));
    EXPECT_EQ(windowInput.mouseX, 7);
    EXPECT_EQ(windowInput.mouseY, 8);
    EXPECT_EQ(windowInput.mouseMoved, 0);
}
