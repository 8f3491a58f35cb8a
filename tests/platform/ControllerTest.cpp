// A game controller on the SDL window system, through SDL's virtual
// joystick: plugged in while the game runs, its buttons and stick arrive as
// the same key messages and key states as the keyboard's.
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "support/VirtualPad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Shared with RecordingProc, which is a plain function and cannot reach the fixture; SetUp clears
// it for each test.
std::vector<MSG> received;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only key messages are kept; every message still goes on to DefWindowProc.
    if (message == WM_KEYDOWN || message == WM_KEYUP)
        received.push_back(MSG{window, message, wParam, lParam, 0});
    return DefWindowProc(window, message, wParam, lParam);
}

class ControllerTest : public testing::Test {
protected:
    // Platform state is reset before the window is made, and the pad is created after the window
    // so the pump sees it plugged in while the game runs.
    void SetUp() override
    {
        ResetPlatformState();
        received.clear();
        RegisterClass(WindowClass{"Floebound", RecordingProc});
        window = CreateWindow("Floebound", "Floebound", false, 640, 480);
        ASSERT_NE(window, nullptr);
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->Attached()) << SDL_GetError();
        Pump(); // the controller is opened as it arrives
    }
    // The pad is destroyed and the queue pumped before the reset, so its removal is handled while
    // the window still exists.
    void TearDown() override
    {
        pad.reset();
        Pump();
        ResetPlatformState();
    }

    // Dispatches until the queue is empty, removing each message; there is no TranslateMessage
    // step.
    static void Pump()
    {
        MSG message{};
        while (PeekMessage(&message, true))
            DispatchMessage(&message);
    }
    static std::vector<std::pair<UINT, WPARAM>> TakeKeys()
    {
        std::vector<std::pair<UINT, WPARAM>> keys;
        for (const MSG& m : received)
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

TEST_F(ControllerTest, ButtonsArriveAsKeyMessagesAndKeyStates)
{
    pad->Press(SDL_CONTROLLER_BUTTON_A);
    Pump();
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYDOWN, VK_RETURN}}));
    EXPECT_TRUE(Down(VK_RETURN));
    pad->Release(SDL_CONTROLLER_BUTTON_A);
    pad->Press(SDL_CONTROLLER_BUTTON_Y);
    pad->Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Pump();
    // Three changes pumped at once arrive in the order they were made.
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYUP, VK_RETURN}, {WM_KEYDOWN, 'M'}, {WM_KEYDOWN, VK_LEFT}}));
    EXPECT_FALSE(Down(VK_RETURN));
    EXPECT_TRUE(Down('M'));
    EXPECT_TRUE(Down(VK_LEFT));
}

TEST_F(ControllerTest, TheStickPressesAnArrowOncePerPush)
{
    // 15000 after 20000 does not release the key, so the four tilts give a single press.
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

TEST_F(ControllerTest, PullingTheControllerOutLetsGoOfItsKeys)
{
    pad->Press(SDL_CONTROLLER_BUTTON_START);
    pad->Tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Pump();
    ASSERT_TRUE(Down(VK_ESCAPE));
    ASSERT_TRUE(Down(VK_RIGHT));
    // Discards the key-downs so that only the messages caused by the unplug are counted.
    TakeKeys();
    pad->Unplug();
    Pump();
    EXPECT_FALSE(Down(VK_ESCAPE));
    EXPECT_FALSE(Down(VK_RIGHT));
    const Keys keys = TakeKeys();
    // The key-ups are counted, so their order is not checked; each must appear exactly once.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::make_pair(UINT(WM_KEYUP), WPARAM(VK_ESCAPE))), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::make_pair(UINT(WM_KEYUP), WPARAM(VK_RIGHT))), 1);
    // A controller plugged in again works at once.
    pad = std::make_unique<VirtualPad>();
    // The new pad is pumped once before any press so that it is opened.
    Pump();
    pad->Press(SDL_CONTROLLER_BUTTON_X);
    Pump();
    EXPECT_EQ(TakeKeys(), (Keys{{WM_KEYDOWN, VK_SPACE}}));
}
