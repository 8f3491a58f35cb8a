#pragma once
// Placing a back buffer inside a larger window with its aspect kept, and
// mapping window positions back onto back-buffer pixels.

struct ViewportRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest rectangle with the inner aspect that fits, centred.
ViewportRect FitAspect(int outerWidth, int outerHeight, int innerWidth, int innerHeight);

// Window pixel to back-buffer pixel, clamped into the back buffer.
void WindowToBackBuffer(const ViewportRect& viewport, int backWidth, int backHeight,
                        int windowX, int windowY, int* backX, int* backY);
// Back-buffer pixel to the window pixel showing it.
void BackBufferToWindow(const ViewportRect& viewport, int backWidth, int backHeight,
                        int backX, int backY, int* windowX, int* windowY);
