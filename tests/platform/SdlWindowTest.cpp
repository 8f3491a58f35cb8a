// The SDL window system on SDL's off-screen driver: events pumped from SDL,
// the keyboard's and the game controllers', become the game's messages, and
// full-screen positions are mapped back.
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/sdl/SdlWindow.h"
#include "support/ScopedEnvironment.h"
#include "support/VirtualPad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Holds all messages, not only keys; Find and TakeKeys pick out what each test needs.
std::vector<MSG> received;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    received.push_back(MSG{window, message, wParam, lParam, 0});
    return DefWindowProc(window, message, wParam, lParam);
}

class SdlWindowTest : public testing::Test {
protected:
    // No window is made here; each test creates its own, in full screen or not.
    void SetUp() override
    {
        ResetPlatformState();
        received.clear();
        RegisterClass(WindowClass{"Floebound", RecordingProc});
    }
    void TearDown() override { ResetPlatformState(); }

    // Dispatches until the queue is empty, with no TranslateMessage step.
    static void Pump()
    {
        MSG message{};
        while (PeekMessage(&message, true))
            DispatchMessage(&message);
    }
    // Returns the first message of that kind. The pointer points into received, so it stays valid
    // only until received changes.
    const MSG* Find(UINT kind)
    {
        for (const MSG& m : received)
            if (m.message == kind)
                return &m;
        return nullptr;
    }
};

// A game controller through SDL's virtual joystick, plugged in while the
// game runs: its buttons and stick arrive as the keyboard's key messages and
// key states.
class SdlControllerTest : public SdlWindowTest {
protected:
    // The pump after plugging in opens the pad. received is cleared after it so that tests see
    // only their own messages.
    void SetUp() override
    {
        SdlWindowTest::SetUp();
        window = CreateWindow("Floebound", "Floebound", false, 640, 480);
        ASSERT_NE(window, nullptr);
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->Attached()) << SDL_GetError();
        Pump(); // the controller is opened as it arrives
        received.clear();
    }
    // The pad goes first and its removal is pumped, and only then does the base tear-down reset
    // the platform.
    void TearDown() override
    {
        pad.reset();
        Pump();
        SdlWindowTest::TearDown();
    }

    // received holds every message here, so only key-downs and key-ups are kept.
    static std::vector<std::pair<UINT, WPARAM>> TakeKeys()
    {
        std::vector<std::pair<UINT, WPARAM>> keys;
        for (const MSG& m : received)
            if (m.message == WM_KEYDOWN || m.message == WM_KEYUP)
                keys.emplace_back(m.message, m.wParam);
        received.clear();
        return keys;
    }
    // The high bit of the key state marks a held key.
    static bool Down(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

    HWND window = nullptr;
    std::unique_ptr<VirtualPad> pad;
};

using Keys = std::vector<std::pair<UINT, WPARAM>>;

} // namespace

TEST_F(SdlWindowTest, KeyEventsFeedTheKeyTableAndTheQueue)
{
    HWND window = CreateWindow("Floebound", "Floebound", false, 640, 480);
    ASSERT_NE(window, nullptr);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    // The event carries the SDL id of the game window.
    event.key.windowID = SDL_GetWindowID(GetSdlWindow(window));
    event.key.keysym.sym = SDLK_m;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Pump();
    const MSG* key = Find(WM_KEYDOWN);
    ASSERT_NE(key, nullptr);
    // SDL's lower-case m key arrives as the upper-case 'M' code, the same code the key table is
    // read with.
    EXPECT_EQ(key->wParam, static_cast<WPARAM>('M'));
    EXPECT_NE(GetAsyncKeyState('M') & 0x8000, 0);

    // The same event, now a key-up, clears the key state.
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    Pump();
    EXPECT_EQ(GetAsyncKeyState('M') & 0x8000, 0);
}

TEST_F(SdlWindowTest, FullScreenMousePositionsAreBackBufferPixels)
{
    HWND window = CreateWindow("Floebound", "Floebound", true, 640, 480);
    ASSERT_NE(window, nullptr);
    ShowWindow(window);
    int windowWidth = 0;
    int windowHeight = 0;
    // The real window size is read back, since a full-screen window need not be 640 × 480.
    SDL_GetWindowSize(GetSdlWindow(window), &windowWidth, &windowHeight);
    // Whatever the desktop, the middle of the window is the middle of the picture.
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(GetSdlWindow(window));
    event.motion.x = windowWidth / 2;
    event.motion.y = windowHeight / 2;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Pump();
    const MSG* move = Find(WM_MOUSEMOVE);
    ASSERT_NE(move, nullptr);
    // A tolerance of 2 allows for rounding through the letterbox scale.
    EXPECT_NEAR(LowWord(move->lParam), 320, 2);
    EXPECT_NEAR(HighWord(move->lParam), 240, 2);
    int width = 0;
    int height = 0;
    // Full screen leaves the back buffer at the size that was asked for.
    GetBackBufferSize(window, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

TEST_F(SdlWindowTest, ClosingTheWindowPostsCloseThenDestroys)
{
    HWND window = CreateWindow("Floebound", "Floebound", false, 640, 480);
    ASSERT_NE(window, nullptr);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(GetSdlWindow(window));
    SDL_PushEvent(&event);
    Pump();
    // Close comes first and destroy follows, after which the game has no window.
    ASSERT_NE(Find(WM_CLOSE), nullptr);
    EXPECT_NE(Find(WM_DESTROY), nullptr);
    EXPECT_EQ(GetGameWindow(), nullptr);
}

TEST_F(SdlWindowTest, NoDisplayAndNoDriverChosenIsNoDisplay)
{
    // The video subsystem is shut down so that DisplayAvailable starts SDL video afresh under the
    // environment set below.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string problem;
    {
        // No driver is forced, DISPLAY names display :9999 and Wayland is unset, so only a driver
        // that needs neither of them can start.
        ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
        ScopedEnvironment x11("DISPLAY", ":9999");
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        const bool available = DisplayAvailable(problem);
        const char* current = SDL_GetCurrentVideoDriver();
        // If SDL ended up with no driver, offscreen or dummy, no real display was opened. Any
        // other driver started without X means the machine has something else, and the test is
        // skipped.
        const bool fellBack = !current || std::string(current) == "offscreen" || std::string(current) == "dummy";
        // Video is shut down again inside the scope, before the environment is restored.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!fellBack)
            GTEST_SKIP() << "this machine has a real video driver without X: " << current;
        EXPECT_FALSE(available);
        EXPECT_THAT(problem, testing::StartsWith("no display can be opened"));
    }
    // The tests' own choice of the off-screen driver is taken as meant.
    problem.clear();
    // Once the scope ends, the tests' own driver setting is back, and a display counts as
    // available.
    EXPECT_TRUE(DisplayAvailable(problem)) << problem;
}

TEST_F(SdlControllerTest, ButtonsArriveAsKeyMessagesAndKeyStates)
{
    pad->Press(SDL_CONTROLLER_BUTTON_A);
    Pump();
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYDOWN, VK_RETURN}}));
    EXPECT_TRUE(Down(VK_RETURN));
    pad->Release(SDL_CONTROLLER_BUTTON_A);
    pad->Press(SDL_CONTROLLER_BUTTON_Y);
    pad->Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Pump();
    // The release and the two presses pumped together arrive in the order they were made.
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYUP, VK_RETURN}, {WM_KEYDOWN, 'M'}, {WM_KEYDOWN, VK_LEFT}}));
    EXPECT_FALSE(Down(VK_RETURN));
    EXPECT_TRUE(Down('M'));
    EXPECT_TRUE(Down(VK_LEFT));
}

TEST_F(SdlControllerTest, TheStickPressesAnArrowOncePerPush)
{
    // 15000 after 20000 keeps the key held, so the four tilts make a single press.
    for (Sint16 value : {20000, 15000, 25000, 32767}) {
        pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, value);
        Pump();
    }
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYDOWN, VK_DOWN}}));
    EXPECT_TRUE(Down(VK_DOWN));
    pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Pump();
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYUP, VK_DOWN}}));
    // The right stick and the triggers steer nothing.
    pad->Tilt(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    pad->Tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Pump();
    EXPECT_TRUE(TakeKeys().empty());
}

TEST_F(SdlControllerTest, PullingTheControllerOutLetsGoOfItsKeys)
{
    pad->Press(SDL_CONTROLLER_BUTTON_START);
    pad->Tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Pump();
    ASSERT_TRUE(Down(VK_ESCAPE));
    ASSERT_TRUE(Down(VK_RIGHT));
    // Drops the key-downs so that only the messages caused by the unplug are counted.
    TakeKeys();
    pad->Unplug();
    Pump();
    EXPECT_FALSE(Down(VK_ESCAPE));
    EXPECT_FALSE(Down(VK_RIGHT));
    const Keys keys = TakeKeys();
    // The key-ups are counted, so their order is not checked; each must come exactly once.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::make_pair(UINT(WM_KEYUP), WPARAM(VK_ESCAPE))), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::make_pair(UINT(WM_KEYUP), WPARAM(VK_RIGHT))), 1);
    // A controller plugged in again works at once.
    pad = std::make_unique<VirtualPad>();
    // Pumped once so the new pad is opened before its button is pressed.
    Pump();
    pad->Press(SDL_CONTROLLER_BUTTON_X);
    Pump();
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYDOWN, VK_SPACE}}));
}
