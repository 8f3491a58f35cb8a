#pragma once
// A window with the renderer's device made on it as the game makes it in a
// window, for tests that draw through the renderer. Header only, like
// NullWindow.h.
#include "platform/Window.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"

// Registers `className` with `procedure`, opens a window of the given size
// and creates the device at that size; null when any of it fails.
inline HWND OpenRenderWindow(const char* className, WNDPROC procedure, int width, int height)
{
    if (!RegisterClass(WindowClass{className, procedure}))
        return nullptr;
    HWND window = CreateWindow(className, className, false, width, height);
    if (!window)
        return nullptr;
    renderDisplay.fullScreen = 0;
    renderDisplay.screenWidth = width;
    renderDisplay.screenHeight = height;
    if (!CreateRenderDevice(window, 0)) {
        DestroyWindow(window);
        return nullptr;
    }
    return window;
}
