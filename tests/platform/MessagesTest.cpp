// The message queue, window procedure dispatch, key table and clock, run on
// the null window system so no display is needed.
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every message RecordingProc sees, in order; SetUp clears it for each test.
std::vector<MSG> received;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    received.push_back(MSG{window, message, wParam, lParam, 0});
    // Closing ends in WM_DESTROY, which posts quit code 0 so that Drain can stop.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class MessagesTest : public testing::Test {
protected:
    // The null window system is chosen before the class is registered and the window made, so
    // nothing needs a display.
    void SetUp() override
    {
        ResetPlatformState();
        received.clear();
        SetWindowSystem(&NullWindowSystem());
        ASSERT_TRUE(RegisterClass(WindowClass{"Floebound", RecordingProc}));
        window = CreateWindow("Floebound", "Floebound", false, 640, 480);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { ResetPlatformState(); }

    // Drains the queue the way the game's loop does; returns the quit code or -1.
    int Drain()
    {
        MSG message{};
        // Any messages after WM_QUIT stay queued.
        while (PeekMessage(&message, true)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        return -1;
    }

    HWND window = nullptr;
};

} // namespace

TEST_F(MessagesTest, UnknownClassAndSecondWindowAreRefused)
{
    // The first call names an unknown class. The second is refused because the fixture has already
    // made a window, and registering the same name again also fails.
    EXPECT_EQ(CreateWindow("Other", "x", false, 640, 480), nullptr);
    EXPECT_EQ(CreateWindow("Floebound", "x", false, 640, 480), nullptr);
    EXPECT_FALSE(RegisterClass(WindowClass{"Floebound", RecordingProc}));
}

TEST_F(MessagesTest, InjectedKeysArriveAsKeyDownWithTheirCodes)
{
    const int keys[] = {VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_SPACE, VK_BACK, 'M'};
    for (int key : keys)
        InjectKeyDown(window, key);
    // No quit is posted, so Drain returns -1 once the queue is empty.
    EXPECT_EQ(Drain(), -1);
    ASSERT_EQ(received.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(received[i].message, WM_KEYDOWN);
        EXPECT_EQ(received[i].wParam, static_cast<WPARAM>(keys[i]));
    }
}

TEST_F(MessagesTest, KeyStateFollowsPressAndRelease)
{
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT) & 0x8000, 0);
    InjectKeyDown(window, VK_LEFT);
    EXPECT_NE(GetAsyncKeyState(VK_LEFT) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_RIGHT) & 0x8000, 0);
    InjectKeyUp(window, VK_LEFT);
    EXPECT_EQ(GetAsyncKeyState(VK_LEFT) & 0x8000, 0);
    // Codes outside the key table, whether negative or too large, read as not held.
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(1000), 0);
}

TEST_F(MessagesTest, MousePositionsTravelInLowAndHighWords)
{
    // The low word carries x and the high word carries y; the click arrives as a down and an up,
    // so three messages in all.
    InjectMouseMove(window, 639, 479);
    InjectLeftClick(window, 12, 300);
    Drain();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(LowWord(received[0].lParam), 639);
    EXPECT_EQ(HighWord(received[0].lParam), 479);
    EXPECT_EQ(received[1].message, WM_LBUTTONDOWN);
    EXPECT_EQ(LowWord(received[1].lParam), 12);
    EXPECT_EQ(HighWord(received[1].lParam), 300);
    EXPECT_EQ(received[2].message, WM_LBUTTONUP);
}

TEST_F(MessagesTest, ClosingTheWindowDestroysItAndQuits)
{
    // DefWindowProc answers WM_CLOSE by destroying the window. RecordingProc's WM_DESTROY branch
    // then posts quit code 0, which Drain returns.
    PostMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Drain(), 0);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, WM_CLOSE);
    EXPECT_EQ(received[1].message, WM_DESTROY);
    EXPECT_EQ(GetGameWindow(), nullptr);
    // Gone for the game, but still readable by a device made on it.
    EXPECT_EQ(window->backWidth, 640);
}

TEST_F(MessagesTest, PeekWithoutRemovalLeavesTheMessage)
{
    PostMessage(window, WM_ACTIVATEAPP, 1, 0);
    MSG message{};
    // A peek without removal succeeds but leaves the message in place. The removing peek then gets
    // the same message, and after it the queue is empty.
    ASSERT_TRUE(PeekMessage(&message, false));
    ASSERT_TRUE(PeekMessage(&message, true));
    EXPECT_EQ(message.message, WM_ACTIVATEAPP);
    EXPECT_FALSE(PeekMessage(&message, true));
}

TEST_F(MessagesTest, MessageBoxesGoToTheRecorder)
{
    std::vector<std::pair<std::string, std::string>> boxes;
    SetMessageBoxHandler(
        [&](const std::string& text, const std::string& caption) { boxes.emplace_back(text, caption); });
    // The handler receives the text and the caption, and the box reports IDOK.
    EXPECT_EQ(MessageBox(window, "DirectX not installed", "Message", MB_OK), IDOK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "DirectX not installed");
    EXPECT_EQ(boxes[0].second, "Message");
}

TEST_F(MessagesTest, BoxWithoutDisplayAnswersOk)
{
    testing::internal::CaptureStderr();
    // With no handler set, the box is written to standard error as "caption: text" and still
    // answers IDOK.
    EXPECT_EQ(MessageBox(window, "Cannot create Direct3D device.", "Error", MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Cannot create Direct3D device.\n");
}

TEST_F(MessagesTest, BackBufferSizeCanChange)
{
    SetBackBufferSize(window, 1024, 768);
    int width = 0;
    int height = 0;
    GetBackBufferSize(window, &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
}

TEST(VirtualClockTest, TimeMovesOnlyWhenToldAndWraps)
{
    // The clock starts 16 ticks before the 32-bit counter wraps.
    VirtualClock clock(0xFFFFFFF0u);
    SetClock(&clock);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFF0u);
    // Sleep moves the virtual clock instead of waiting: 0xFFFFFFF0 + 5 = 0xFFFFFFF5.
    Sleep(5);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFF5u);
    clock.Advance(43);
    // After 5 + 43 = 48 ticks in all, the counter wraps to 48 − 16 = 0x20.
    EXPECT_EQ(timeGetTime(), 0x20u);
    // Differences taken as unsigned survive the wrap.
    EXPECT_EQ(timeGetTime() - 0xFFFFFFF0u, 48u);
    // nullptr puts the system clock back for later tests.
    SetClock(nullptr);
}

TEST(SystemClockTest, AdvancesWithRealTime)
{
    SetClock(nullptr);
    const DWORD before = timeGetTime();
    Sleep(20);
    const DWORD elapsed = timeGetTime() - before;
    EXPECT_GE(elapsed, 20u);
    // The upper bound only catches a clock that ran away, and leaves room for a slow machine.
    EXPECT_LT(elapsed, 2000u);
}
