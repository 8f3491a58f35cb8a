// The SDL window system on SDL's off-screen driver: events pumped from SDL
// become the game's messages, and full-screen positions are mapped back.
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/sdl/SdlWindow.h"
#include "support/ScopedEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<MSG> received;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    received.push_back(MSG{window, message, wParam, lParam, 0});
    return DefWindowProc(window, message, wParam, lParam);
}

class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformState();
        received.clear();
        RegisterClass(WindowClass{"Floebound", RecordingProc});
    }
    void TearDown() override { ResetPlatformState(); }

    void Pump()
    {
        MSG message{};
        while (PeekMessage(&message, true))
            DispatchMessage(&message);
    }
    const MSG* Find(UINT kind)
    {
        for (const MSG& m : received)
            if (m.message == kind)
                return &m;
        return nullptr;
    }
};

} // namespace

TEST_F(SdlWindowTest, KeyEventsFeedTheKeyTableAndTheQueue)
{
    HWND window = CreateWindow("Floebound", "Floebound", false, 640, 480);
    ASSERT_NE(window, nullptr);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(GetSdlWindow(window));
    event.key.keysym.sym = SDLK_m;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Pump();
    const MSG* key = Find(WM_KEYDOWN);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->wParam, static_cast<WPARAM>('M'));
    EXPECT_NE(GetAsyncKeyState('M') & 0x8000, 0);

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
    EXPECT_NEAR(LowWord(move->lParam), 320, 2);
    EXPECT_NEAR(HighWord(move->lParam), 240, 2);
    int width = 0;
    int height = 0;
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
    ASSERT_NE(Find(WM_CLOSE), nullptr);
    EXPECT_NE(Find(WM_DESTROY), nullptr);
    EXPECT_EQ(GetGameWindow(), nullptr);
}

TEST_F(SdlWindowTest, NoDisplayAndNoDriverChosenIsNoDisplay)
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string problem;
    {
        ScopedEnvironment driver("SDL_VIDEODRIVER", nullptr);
        ScopedEnvironment x11("DISPLAY", ":9999");
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        const bool available = DisplayAvailable(problem);
        const char* current = SDL_GetCurrentVideoDriver();
        const bool fellBack = !current || std::string(current) == "offscreen" || std::string(current) == "dummy";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!fellBack)
            GTEST_SKIP() << "this machine has a real video driver without X: " << current;
        EXPECT_FALSE(available);
        EXPECT_THAT(problem, testing::StartsWith("no display can be opened"));
    }
    // The tests' own choice of the off-screen driver is taken as meant.
    problem.clear();
    EXPECT_TRUE(DisplayAvailable(problem)) << problem;
}
