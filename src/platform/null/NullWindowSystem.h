#pragma once
// The window system with no display: windows exist only as records, no
// events arrive, no box is ever shown. Tests derive from it to feed events.
#include "platform/Clock.h"
#include "platform/WindowSystem.h"

class NullWindowSystemBase : public IWindowSystem {
public:
    bool HasDisplay(std::string&) override { return true; }
    bool Open(PlatformWindow&) override { return true; }
    void Close(PlatformWindow&) override {}
    void Show(PlatformWindow&) override {}
    void Hide(PlatformWindow&) override {}
    void Resize(PlatformWindow&) override {}
    void ApplyFullScreen(PlatformWindow&) override {}
    void PumpEvents(PlatformWindow*, IEventSink&) override {}
    // No event ever comes: the whole time passes, on the game's clock.
    void WaitEvents(DWORD milliseconds) override { ::Sleep(milliseconds); }
    void ShowSystemCursor(bool) override {}
    void WarpCursor(PlatformWindow&, int, int) override {}
    bool ShowMessageBox(const char*, const char*) override { return false; }
    void DesktopSize(int* width, int* height, int* refreshRate) override
    {
        *width = 1280;
        *height = 1024;
        *refreshRate = 60;
    }
    ViewportRect Viewport(const PlatformWindow& window) override { return {0, 0, window.backWidth, window.backHeight}; }
};
