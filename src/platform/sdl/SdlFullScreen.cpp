/*
 * Makes an SDL window fill its display. Where a window manager, or a desktop other than X, takes
 * SDL's desktop full-screen request, that is used. Otherwise the window loses its border and is
 * placed over the display's bounds, with its earlier placement saved in covering_. Leave restores
 * that placement, and Forget drops it when the window is about to be destroyed.
 */
#include "platform/sdl/SdlFullScreen.h"
#include "platform/Log.h"
#include "platform/sdl/X11WindowManager.h"

#include <SDL_syswm.h>

namespace {

// Off X (Wayland, other systems) the desktop itself answers the request.
bool WindowManagerAnswers(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // If the system information cannot be read or the window is not on X11, the request is assumed
    // to be answered.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    return X11WindowManagerRuns(info.info.x11.display);
}

} // namespace

void SdlFullScreen::Enter(SDL_Window* window)
{
    // A window already covering its display returns at once, since covering it again would
    // overwrite the saved placement with the covering one.
    if (covering_.count(window))
        return;
    if (WindowManagerAnswers(window) && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        return;
    // A window made full screen when it was created is windowed again first:
    // SDL ignores placing a window it takes for full screen.
    SDL_SetWindowFullscreen(window, 0);
    Cover(window);
}

void SdlFullScreen::Cover(SDL_Window* window)
{
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        Log(LogLevel::Warning, "window", "full screen stays a window: the display's size is unknown (%s)",
            SDL_GetError());
        return;
    }
    // The placement is read before any change, so Leave can put back the position, size and border
    // the window had.
    Placement before;
    SDL_GetWindowPosition(window, &before.x, &before.y);
    SDL_GetWindowSize(window, &before.width, &before.height);
    before.bordered = (SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS) == 0;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    covering_[window] = before;
}

void SdlFullScreen::Leave(SDL_Window* window)
{
    const auto found = covering_.find(window);
    if (found == covering_.end()) {
        // A window with no record was made full screen by SDL itself, so turning SDL's full screen
        // off is all that is needed.
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    const Placement before = found->second;
    covering_.erase(found);
    SDL_SetWindowBordered(window, before.bordered ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowSize(window, before.width, before.height);
    SDL_SetWindowPosition(window, before.x, before.y);
}

void SdlFullScreen::Forget(SDL_Window* window) { covering_.erase(window); }
