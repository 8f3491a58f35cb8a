// The whole program run headless and frame by frame: a clock that moves on
// every read, a window system that replays input at given times, and the
// recording graphics backend.
#include "app/Application.h"
#include "app/GameFlow.h"
#include "platform/LittleEndian.h"
#include "app/state/GameState.h"
#include "app/state/Profiles.h"
#include "game/Level.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/graphics/GraphicsTestHooks.h"
#include "platform/null/NullWindowSystem.h"
#include "render/device/RenderGlobals.h"
#include "render/device/RuntimeProbe.h"
#include "support/TempDir.h"
#include "ui/MainMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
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

// Runs each scripted step once the clock has passed its time.
class ReplayWindowSystem final : public NullWindowSystemBase {
public:
    struct Step {
        DWORD at;
        std::function<void(HWND)> action;
        bool done = false;
    };

    explicit ReplayWindowSystem(SteppingClock& clock) : clock_(clock) {}
    void At(DWORD afterStart, std::function<void(HWND)> action)
    {
        steps.push_back({clock_.now + afterStart, std::move(action)});
    }

    void PumpEvents(PlatformWindow* window, IEventSink&) override
    {
        statesSeen[gameState] = true;
        for (Step& step : steps) {
            if (!step.done && clock_.now >= step.at && window) {
                step.done = true;
                step.action(window);
            }
        }
    }

    std::vector<Step> steps;
    std::map<std::int32_t, bool> statesSeen;

private:
    SteppingClock& clock_;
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
        ResetGameFlow();
        InstallGameFlow();
        ResetLevelState();
        mainMenu.selectedEntry = CGMainMenu::NEW_GAME;
        mainMenu.continueEnabled = 0;
        SetWindowSystem(&windows);
        SetClock(&clock);
        SetGraphicsBackend(GraphicsBackend::Recording);
        SetAdapterModes(&modes, &modes[0]);
        SetRuntimeProbeSource(&probe);
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
            boxes.push_back(caption + ": " + text);
        });
    }
    void TearDown() override
    {
        SetRuntimeProbeSource(nullptr);
        ResetGraphicsHooks();
        ResetPlatformState();
        ResetLevelState();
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

TEST_F(GameRunTest, ClosingTheWindowEndsPlayWithoutTheInvisibleExitPicture)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    std::uint64_t framesAtClose = 0;
    windows.At(2000, [&](HWND window) {
        framesAtClose = frameNumber;
        PostMessage(window, WM_CLOSE, 0, 0);
    });
    RunGame("0");
    EXPECT_TRUE(windows.statesSeen[GS_MAIN_MENU]);
    // No ten seconds of exit picture into a window that is gone.
    EXPECT_LE(frameNumber, framesAtClose + 2);
    EXPECT_TRUE(Exists("gu.gam"));
}

TEST_F(GameRunTest, ClosingTheWindowDuringTheLogosEndsTheGameThere)
{
    windows.At(0, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(RunGame("0"), 0);
    EXPECT_FALSE(windows.statesSeen[GS_ENTER_NAME]);
    EXPECT_EQ(gameState, GS_START);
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
    EXPECT_EQ(gameState, GS_QUIT);
    EXPECT_TRUE(Exists("gu.gam"));
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "gu.gam"), 420u);
    EXPECT_EQ(screenWidth, 640);
    EXPECT_EQ(fullScreen, 0);
}

TEST_F(GameRunTest, FramesStartNoSoonerThan43MillisecondsApart)
{
    dir.Write("gu.gam", ProfileFileWithCurrentUser());
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    windows.At(1000, [&](HWND) { first = frameNumber; });
    windows.At(4000, [&](HWND) { last = frameNumber; });
    windows.At(4001, [](HWND window) { PostMessage(window, WM_CLOSE, 0, 0); });
    RunGame("0");
    // Each frame waits 43 ms after the previous one began, then sleeps 5 ms
    // (and each clock read here costs 1 ms): fewer than 3000 / 43 frames.
    EXPECT_GT(last - first, 3000u / 60u);
    EXPECT_LE(last - first, 3000u / 43u + 1u);
}

TEST_F(GameRunTest, MissingRuntimeStopsAtOnce)
{
    probe.available = false;
    RunGame("0");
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
    RunGame("0");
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
    RunGame("1");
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
    EXPECT_EQ(screenWidth, 640);
    EXPECT_EQ(currentModeIndex, 0);
}

TEST_F(GameRunTest, WindowProcedureTracksFocusAndTheMouse)
{
    clock.now = 7000;
    WindowProc(nullptr, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(appPaused, 1);
    clock.now = 90000;
    WindowProc(nullptr, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(appPaused, 0);
    // The time away does not count as one long frame.
    EXPECT_EQ(lastFrameTick, 90001u);

    mouseMoved = 0;
    WindowProc(nullptr, WM_MOUSEMOVE, 0, MakePointParam(123, 456));
    EXPECT_EQ(mouseX, 123);
    EXPECT_EQ(mouseY, 456);
    EXPECT_EQ(mouseMoved, 1);
    mouseMoved = 0;
    WindowProc(nullptr, WM_LBUTTONDOWN, 1, MakePointParam(7, 8));
    EXPECT_EQ(mouseX, 7);
    EXPECT_EQ(mouseY, 8);
    EXPECT_EQ(mouseMoved, 0);
}
