#pragma once
// Placing a back buffer inside a larger window with its aspect kept, and
// mapping window positions back onto back-buffer pixels.

struct ViewportRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A window measured in the points its events use and in the pixels drawn
// into it: the same on most displays, twice as many pixels on a HiDPI one.
struct SurfaceScale {
    int pointWidth = 0;
    int pointHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// The pixel under the centre of a point, and the point covering a pixel,
// along one side `points` long and `pixels` wide.
int PointToPixel(int point, int points, int pixels);
int PixelToPoint(int pixel, int points, int pixels);

// The largest rectangle with the inner aspect that fits, centred.
ViewportRect FitAspect(int outerWidth, int outerHeight, int innerWidth, int innerHeight);

// Window (drawable) pixel to back-buffer pixel, clamped into the back buffer.
void WindowToBackBuffer(const ViewportRect& viewport, int backWidth, int backHeight, int windowX, int windowY,
                        int* backX, int* backY);
// Back-buffer pixel to the window pixel showing it.
void BackBufferToWindow(const ViewportRect& viewport, int backWidth, int backHeight, int backX, int backY, int* windowX,
                        int* windowY);

// The same for a window measured in points: a point to the back-buffer pixel
// under its centre, and a back-buffer pixel to the point showing it, with
// the back buffer fitted into the window's pixels.
void PointToBackBuffer(const SurfaceScale& scale, int backWidth, int backHeight, int pointX, int pointY, int* backX,
                       int* backY);
void BackBufferToPoint(const SurfaceScale& scale, int backWidth, int backHeight, int backX, int backY, int* pointX,
                       int* pointY);
