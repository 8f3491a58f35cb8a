// The real window system: an SDL window with an OpenGL surface.
#include "platform/Clock.h"
#include "platform/WindowSystem.h"
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlFullScreen.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlWindow.h"

#include <cstring>
#include <string>

namespace {

// The native pointer is set only by a successful Open and cleared by Close.
SDL_Window* Native(const PlatformWindow& window) { return static_cast<SDL_Window*>(window.native); }

// A single instance holds the full-screen records of every window it opened.
class SdlWindowSystemImpl final : public IWindowSystem {
public:
    bool HasDisplay(std::string& problem) override
    {
        if (!EnsureSdlVideo()) {
            problem = std::string("no display can be opened (") + SDL_GetError() + ")";
            return false;
        }
        // Without a display SDL falls back to drivers that show nothing; a
        // driver chosen on purpose (SDL_VIDEODRIVER) is taken as meant.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const char* driver = SDL_GetCurrentVideoDriver();
        // An explicitly chosen driver, an unknown driver, or any driver other than offscreen and
        // dummy counts as a display; only those two fallbacks, chosen by SDL itself, are reported
        // as a problem.
        if ((asked && *asked) || !driver ||
            (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
            return true;
        problem = "no display can be opened (the video driver \"" + std::string(driver) + "\" shows nothing)";
        return false;
    }

    bool Open(PlatformWindow& window) override
    {
        if (!EnsureSdlVideo())
            return false;
        // Controllers are started only after video is up; StartControllers returns at once when
        // they are already running.
        StartControllers();
        // The GL surface's format is fixed when the window is made.
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        // The player may resize the window; the picture scales to it. On a
        // HiDPI display the surface has the display's own pixels, so the
        // picture is scaled once, by the game, instead of blurred again.
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // Full screen is also requested at creation, and Enter below then decides whether the
        // window has to be covered by hand.
        if (window.fullScreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_Window* native = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              window.backWidth, window.backHeight, flags);
        if (!native)
            return false;
        window.native = native;
        // Still hidden: where nothing would make it full screen the window
        // is placed over the display before it is first seen.
        if (window.fullScreen)
            fullScreen_.Enter(native);
        return true;
    }

    void Close(PlatformWindow& window) override
    {
        if (window.native) {
            // The full-screen record is dropped before the window is destroyed, so a later window
            // at the same address is not taken for a covered one.
            fullScreen_.Forget(Native(window));
            SDL_DestroyWindow(Native(window));
        }
        window.native = nullptr;
    }

    void Show(PlatformWindow& window) override
    {
        SDL_ShowWindow(Native(window));
        SDL_RaiseWindow(Native(window));
    }

    void Hide(PlatformWindow& window) override { SDL_HideWindow(Native(window)); }

    void Resize(PlatformWindow& window) override
    {
        // In full screen the size follows the display, so the back-buffer size is applied only to
        // a windowed window.
        if (!window.fullScreen)
            SDL_SetWindowSize(Native(window), window.backWidth, window.backHeight);
    }

    void ApplyFullScreen(PlatformWindow& window) override
    {
        if (window.fullScreen)
            fullScreen_.Enter(Native(window));
        else
            fullScreen_.Leave(Native(window));
        // After leaving full screen, this sets the window to the back-buffer size, which may
        // differ from the placement Leave restored.
        Resize(window);
    }

    void PumpEvents(PlatformWindow* window, IEventSink& sink) override
    {
        // Before video is started there is no event queue to poll.
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            return;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Controller events are handled even without a window, while all other events need one
            // and are dropped otherwise.
            if (!TranslateControllerEvent(event, window, sink) && window)
                Translate(*window, event, sink);
        }
    }

    void WaitEvents(DWORD milliseconds) override
    {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            ::Sleep(milliseconds);
            return;
        }
        // Without an event argument the event stays queued for PumpEvents.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    }

    void ShowSystemCursor(bool show) override
    {
        if (SDL_WasInit(SDL_INIT_VIDEO))
            SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }

    void WarpCursor(PlatformWindow& window, int backX, int backY) override
    {
        int x = 0;
        int y = 0;
        // Maps the back-buffer point to window points through the current scale, the reverse of
        // what PointParam does.
        BackBufferToPoint(Scale(window), window.backWidth, window.backHeight, backX, backY, &x, &y);
        SDL_WarpMouseInWindow(Native(window), x, y);
    }

    bool ShowMessageBox(const char* text, const char* caption) override
    {
        if (!EnsureSdlVideo())
            return false;
        return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr) == 0;
    }

    void DesktopSize(int* width, int* height, int* refreshRate) override
    {
        SDL_DisplayMode mode{};
        // All three values are 0 when video cannot start or the desktop mode is unknown.
        if (!EnsureSdlVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
            *width = 0;
            *height = 0;
            *refreshRate = 0;
            return;
        }
        *width = mode.w;
        *height = mode.h;
        *refreshRate = mode.refresh_rate;
    }

    ViewportRect Viewport(const PlatformWindow& window) override
    {
        const SurfaceScale scale = Scale(window);
        // Uses the drawable's pixel size, not the window's point size, so on a HiDPI display the
        // viewport is in real pixels.
        return FitAspect(scale.pixelWidth, scale.pixelHeight, window.backWidth, window.backHeight);
    }

private:
    SdlFullScreen fullScreen_;

    // The window's size in the points its events use and in the pixels GL draws.
    static SurfaceScale Scale(const PlatformWindow& window)
    {
        // Before a native window exists, points and pixels both equal the back-buffer size, so
        // mapping between them changes nothing.
        SurfaceScale scale{window.backWidth, window.backHeight, window.backWidth, window.backHeight};
        if (window.native) {
            SDL_GetWindowSize(Native(window), &scale.pointWidth, &scale.pointHeight);
            SDL_GL_GetDrawableSize(Native(window), &scale.pixelWidth, &scale.pixelHeight);
        }
        return scale;
    }

    void Translate(PlatformWindow& window, const SDL_Event& event, IEventSink& sink)
    {
        switch (event.type) {
        // Quitting and the window's close button both become WM_CLOSE, leaving it to the game to
        // act on.
        case SDL_QUIT: sink.Post(&window, WM_CLOSE, 0, 0); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                sink.Post(&window, WM_CLOSE, 0, 0);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                sink.Post(&window, WM_ACTIVATEAPP, 1, 0);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                sink.Post(&window, WM_ACTIVATEAPP, 0, 0);
            break;
        case SDL_MOUSEMOTION:
            sink.Post(&window, WM_MOUSEMOVE, 0, PointParam(window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button is passed on, with wParam 1 when it goes down and 0 when it
            // comes up.
            if (event.button.button == SDL_BUTTON_LEFT)
                sink.Post(&window, event.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP,
                          event.type == SDL_MOUSEBUTTONDOWN ? 1 : 0,
                          PointParam(window, event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys with no code (0 from VirtualKeyFromSdl) are dropped, and the key state is set
            // before the message is posted.
            if (const int key = VirtualKeyFromSdl(event.key.keysym.sym)) {
                const bool down = event.type == SDL_KEYDOWN;
                sink.SetKey(key, down);
                // With Alt held a key is a system key (Alt+Enter: full screen).
                const UINT keyDown = (event.key.keysym.mod & KMOD_ALT) ? WM_SYSKEYDOWN : WM_KEYDOWN;
                sink.Post(&window, down ? keyDown : WM_KEYUP, static_cast<WPARAM>(key), 0);
            }
            break;
        default: break;
        }
    }

    LPARAM PointParam(const PlatformWindow& window, int windowX, int windowY)
    {
        int x = 0;
        int y = 0;
        // Window points are mapped through the current scale, so the game sees positions in its
        // own back-buffer resolution.
        PointToBackBuffer(Scale(window), window.backWidth, window.backHeight, windowX, windowY, &x, &y);
        return MakePointParam(x, y);
    }
};

} // namespace

bool EnsureSdlVideo()
{
    // Video and events are started together, once; later calls return true without starting them
    // again.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

SDL_Window* GetSdlWindow(HWND window)
{
    // A handle that is not a game window gives null instead of being cast.
    return IsGameWindow(window) ? static_cast<SDL_Window*>(window->native) : nullptr;
}

IWindowSystem& SdlWindowSystem()
{
    // One instance for the whole program, made on first call.
    static SdlWindowSystemImpl system;
    return system;
}
