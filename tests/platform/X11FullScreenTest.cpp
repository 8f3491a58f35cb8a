// Full screen on a bare X server, where no window manager answers SDL's
// request (run under Xvfb, see CMakeLists): the window itself must cover the
// display, and SDL's idea of its size must be the X server's, since the
// picture is scaled into the size SDL reports.
// Before Xlib, whose macros (None, Bool) break it.
#include <gtest/gtest.h>

#include "platform/Messages.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/X11WindowManager.h"

#include <SDL_syswm.h>

#include <cstring>
#include <ostream>

namespace {

struct Placement {
    int x, y, width, height;
    bool operator==(const Placement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << p.width << "x" << p.height << " at " << p.x << "," << p.y;
}

LRESULT QuietProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

class X11FullScreenTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ResetPlatformState();
        RegisterClass(WindowClass{"Floebound", QuietProc});
        window = CreateWindow("Floebound", "Floebound", GetParam(), 640, 480);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
            GTEST_SKIP() << "not on X";
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(Sdl(), &info)) << SDL_GetError();
        if (X11WindowManagerRuns(info.info.x11.display))
            GTEST_SKIP() << "a window manager runs on this display";
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
        ASSERT_EQ(display.w, 1280) << "run under an X server of 1280 x 1024";
        ASSERT_EQ(display.h, 1024) << "run under an X server of 1280 x 1024";
        ShowWindow(window);
        Pump();
    }
    void TearDown() override { ResetPlatformState(); }

    SDL_Window* Sdl() const { return GetSdlWindow(window); }

    // As the game's loop would between frames.
    static void Pump()
    {
        MSG message{};
        while (PeekMessage(&message, true))
            DispatchMessage(&message);
    }

    // Where the X server has the window, on the root window.
    Placement OnTheServer() const
    {
        Display* x = info.info.x11.display;
        XSync(x, False);
        XWindowAttributes attributes{};
        XGetWindowAttributes(x, info.info.x11.window, &attributes);
        Placement p{0, 0, attributes.width, attributes.height};
        Window child = None;
        XTranslateCoordinates(x, info.info.x11.window, attributes.root, 0, 0, &p.x, &p.y, &child);
        return p;
    }

    void ExpectCovering(const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(OnTheServer(), (Placement{display.x, display.y, display.w, display.h}));
        EXPECT_TRUE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_BORDERLESS);
        ExpectSdlAgrees();
        // The 640 x 480 picture at the screen's full height, bars above and below.
        const ViewportRect shown = CurrentWindowSystem().Viewport(*window);
        EXPECT_EQ(shown.x, 0);
        EXPECT_EQ(shown.y, 32);
        EXPECT_EQ(shown.width, 1280);
        EXPECT_EQ(shown.height, 960);
    }

    void ExpectWindowed(const char* when)
    {
        SCOPED_TRACE(when);
        // Where it was made: in the middle of the display.
        EXPECT_EQ(OnTheServer(), (Placement{320, 272, 640, 480}));
        EXPECT_FALSE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_BORDERLESS);
        EXPECT_FALSE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_FULLSCREEN);
        ExpectSdlAgrees();
    }

    void ExpectSdlAgrees() const
    {
        const Placement server = OnTheServer();
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(Sdl(), &width, &height);
        EXPECT_EQ(width, server.width);
        EXPECT_EQ(height, server.height);
        SDL_GL_GetDrawableSize(Sdl(), &width, &height);
        EXPECT_EQ(width, server.width);
        EXPECT_EQ(height, server.height);
    }

    HWND window = nullptr;
    SDL_SysWMinfo info{};
    SDL_Rect display{};
};

TEST_P(X11FullScreenTest, TheWindowCoversTheDisplayAndComesBack)
{
    if (GetParam())
        ExpectCovering("started in full screen");
    else
        ExpectWindowed("started in a window");
    for (const char* round : {"first round", "second round"}) {
        SCOPED_TRACE(round);
        SetFullScreen(window, true);
        Pump();
        ExpectCovering("full screen");
        SetFullScreen(window, false);
        Pump();
        ExpectWindowed("a window again");
    }
}

INSTANTIATE_TEST_SUITE_P(X11, X11FullScreenTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "StartedFullScreen" : "StartedInAWindow");
                         });

} // namespace
