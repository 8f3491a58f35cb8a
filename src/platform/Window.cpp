// The window registry and the one game window, over the installed window system.
#include "platform/Window.h"
#include "platform/Messages.h"
#include "platform/WindowSystem.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Null means the SDL system; it is not owned.
IWindowSystem* installedSystem = nullptr;
// Class names are copied into std::string, so the caller's strings need not outlive the
// registration.
std::map<std::string, WNDPROC> windowClasses;
// At most one live window; CreateWindow refuses while this is set.
std::unique_ptr<PlatformWindow> gameWindow;
// A destroyed window is hidden and kept, not freed: a graphics device made
// on it may still present into it or release itself afterwards.
std::unique_ptr<PlatformWindow> destroyedWindow;

} // namespace

bool IsGameWindow(HWND window) { return window != nullptr && window == gameWindow.get(); }

void ResetWindows()
{
    // Both the live and the kept destroyed window are closed through the current system before it
    // is uninstalled.
    for (auto* window : {&gameWindow, &destroyedWindow}) {
        if (*window) {
            CurrentWindowSystem().Close(**window);
            window->reset();
        }
    }
    windowClasses.clear();
    installedSystem = nullptr;
}

void SetWindowSystem(IWindowSystem* system) { installedSystem = system; }

IWindowSystem& CurrentWindowSystem() { return installedSystem ? *installedSystem : SdlWindowSystem(); }

// --- window ---------------------------------------------------------------

BOOL RegisterClass(const WindowClass& windowClass)
{
    if (!windowClass.className || !windowClass.procedure)
        return 0;
    // emplace never replaces, so a second registration of a name returns 0 and keeps the first
    // procedure.
    return windowClasses.emplace(windowClass.className, windowClass.procedure).second ? 1 : 0;
}

BOOL UnregisterClass(const char* className) { return className && windowClasses.erase(className) ? 1 : 0; }

HWND CreateWindow(const char* className, const char* title, bool fullScreen, int width, int height)
{
    // A second window, a missing class name or a non-positive size returns nullptr.
    if (gameWindow || !className || width <= 0 || height <= 0)
        return nullptr;
    const auto found = windowClasses.find(className);
    if (found == windowClasses.end())
        return nullptr;
    auto window = std::make_unique<PlatformWindow>();
    window->title = title ? title : "";
    window->procedure = found->second;
    window->backWidth = width;
    window->backHeight = height;
    window->fullScreen = fullScreen;
    // On failure the unique_ptr frees the new window, and no game window exists.
    if (!CurrentWindowSystem().Open(*window))
        return nullptr;
    // Installed only after Open succeeds, so IsGameWindow is false during Open.
    gameWindow = std::move(window);
    return gameWindow.get();
}

BOOL DestroyWindow(HWND window)
{
    if (!IsGameWindow(window))
        return 0;
    // Sent while the window is still the game window, so DispatchMessage reaches its procedure;
    // after the move below, IsGameWindow is false for it.
    SendMessage(window, WM_DESTROY, 0, 0);
    CurrentWindowSystem().Hide(*window);
    // Only one destroyed window is kept. The older one is closed here and freed by the
    // move-assignment.
    if (destroyedWindow)
        CurrentWindowSystem().Close(*destroyedWindow);
    destroyedWindow = std::move(gameWindow);
    return 1;
}

BOOL ShowWindow(HWND window)
{
    if (!IsGameWindow(window))
        return 0;
    const BOOL wasVisible = window->visible;
    window->visible = true;
    CurrentWindowSystem().Show(*window);
    // Answers with the previous visibility.
    return wasVisible;
}

BOOL UpdateWindow(HWND window) { return IsGameWindow(window) ? 1 : 0; }

void SetBackBufferSize(HWND window, int width, int height)
{
    // Non-game windows and non-positive sizes are ignored.
    if (!IsGameWindow(window) || width <= 0 || height <= 0)
        return;
    window->backWidth = width;
    window->backHeight = height;
    CurrentWindowSystem().Resize(*window);
}

void GetBackBufferSize(HWND window, int* width, int* height)
{
    *width = IsGameWindow(window) ? window->backWidth : 0;
    *height = IsGameWindow(window) ? window->backHeight : 0;
}

bool IsFullScreen(HWND window) { return IsGameWindow(window) && window->fullScreen; }

void SetFullScreen(HWND window, bool fullScreen)
{
    // Unchanged settings return early, so the backend sees only real switches.
    if (!IsGameWindow(window) || window->fullScreen == fullScreen)
        return;
    window->fullScreen = fullScreen;
    CurrentWindowSystem().ApplyFullScreen(*window);
}

bool DisplayAvailable(std::string& problem) { return CurrentWindowSystem().HasDisplay(problem); }

void GetDesktopSize(int* width, int* height, int* refreshRate)
{
    CurrentWindowSystem().DesktopSize(width, height, refreshRate);
}

HWND GetGameWindow() { return gameWindow.get(); }
