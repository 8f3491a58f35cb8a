#pragma once
// The service behind the window, its events, the cursor and message boxes.
// Two of them exist: SDL (a real window) and null (no window at all, for
// logic tests). The game never sees this interface; the calls of Window.h,
// Messages.h, Input.h and MessageBox.h go through whichever is installed.
#include "platform/Letterbox.h"
#include "platform/WinTypes.h"

#include <string>

struct PlatformWindow {
    std::string title;
    WNDPROC procedure = nullptr;
    int backWidth = 0;
    int backHeight = 0;
    bool fullScreen = false;
    bool visible = false;
    void* native = nullptr; // the backend's own window object
};

// What a backend reports while it pumps its events.
class IEventSink {
public:
    virtual ~IEventSink() = default;
    virtual void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void SetKey(int virtualKey, bool down) = 0;
};

class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;
    // False, with the reason, when nothing shown would reach a screen.
    virtual bool HasDisplay(std::string& problem) = 0;
    virtual bool Open(PlatformWindow& window) = 0;
    virtual void Close(PlatformWindow& window) = 0;
    virtual void Show(PlatformWindow& window) = 0;
    virtual void Hide(PlatformWindow& window) = 0;
    // Called after the back-buffer size changed.
    virtual void Resize(PlatformWindow& window) = 0;
    // Called after `fullScreen` changed.
    virtual void ApplyFullScreen(PlatformWindow& window) = 0;
    virtual void PumpEvents(PlatformWindow* window, IEventSink& sink) = 0;
    // Blocks until an event arrives or `milliseconds` have passed.
    virtual void WaitEvents(DWORD milliseconds) = 0;
    virtual void ShowSystemCursor(bool show) = 0;
    virtual void WarpCursor(PlatformWindow& window, int backX, int backY) = 0;
    // False when no box could be shown.
    virtual bool ShowMessageBox(const char* text, const char* caption) = 0;
    virtual void DesktopSize(int* width, int* height, int* refreshRate) = 0;
    // Where the back buffer is shown inside the window, in the pixels GL
    // draws (more than the window's points on a HiDPI display).
    virtual ViewportRect Viewport(const PlatformWindow& window) = 0;
};

IWindowSystem& SdlWindowSystem();
IWindowSystem& NullWindowSystem();

// nullptr restores the SDL system. The caller keeps ownership.
void SetWindowSystem(IWindowSystem* system);
IWindowSystem& CurrentWindowSystem();

// Shared between the layer's own files.
bool IsGameWindow(HWND window);
void ResetWindows();
void ResetCursorCount();
