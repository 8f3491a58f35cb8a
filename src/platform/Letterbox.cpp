/*
 * Converts positions between window points, window pixels and back-buffer pixels for a back buffer
 * shown letterboxed in a larger window. FitAspect finds the centred rectangle the back buffer
 * fills. WindowToBackBuffer and BackBufferToWindow map through that rectangle. PointToPixel and
 * PixelToPoint bridge points and pixels on HiDPI displays, and the two point functions chain all
 * of these. Products are taken in 64 bits so large sizes cannot overflow int, and no state is
 * kept.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cstdint>

int PointToPixel(int point, int points, int pixels)
{
    // Non-positive sizes and equal sizes pass the value through unchanged.
    if (points <= 0 || pixels <= 0 || points == pixels)
        return point;
    // Scales the point's centre, point + 0.5, and floors the result: point 10 with 800 points and
    // 1600 pixels gives 21 * 1600 / 1600 = 21.
    return static_cast<int>((std::int64_t(point) * 2 + 1) * pixels / (2 * std::int64_t(points)));
}

int PixelToPoint(int pixel, int points, int pixels)
{
    if (points <= 0 || pixels <= 0 || points == pixels)
        return pixel;
    // Floors pixel * points / pixels, so pixel 21 with 800 points and 1600 pixels gives 10 (10.5
    // floored), which round-trips the example above.
    return static_cast<int>(std::int64_t(pixel) * points / pixels);
}

ViewportRect FitAspect(int outerWidth, int outerHeight, int innerWidth, int innerHeight)
{
    // Degenerate sizes give the whole outer area, with negative sides clamped to zero.
    if (outerWidth <= 0 || outerHeight <= 0 || innerWidth <= 0 || innerHeight <= 0)
        return {0, 0, std::max(outerWidth, 0), std::max(outerHeight, 0)};
    ViewportRect rect;
    // Compare outerW/outerH with innerW/innerH without rounding.
    if (std::int64_t(outerWidth) * innerHeight >= std::int64_t(outerHeight) * innerWidth) {
        // The outer area is as wide or wider than the inner aspect, so the rectangle takes the
        // full height with bars left and right. For 1920x1080 around 640x480, 921600 >= 691200, so
        // the height is 1080, the width is 1080 * 640 / 480 = 1440, and x is 240.
        rect.height = outerHeight;
        rect.width = static_cast<int>(std::int64_t(outerHeight) * innerWidth / innerHeight);
    } else {
        // The outer area is taller, so the rectangle takes the full width with bars above and
        // below.
        rect.width = outerWidth;
        rect.height = static_cast<int>(std::int64_t(outerWidth) * innerHeight / innerWidth);
    }
    // Integer halving leaves an odd spare pixel on the right or bottom bar.
    rect.x = (outerWidth - rect.width) / 2;
    rect.y = (outerHeight - rect.height) / 2;
    return rect;
}

void WindowToBackBuffer(const ViewportRect& viewport, int backWidth, int backHeight, int windowX, int windowY,
                        int* backX, int* backY)
{
    // An empty viewport maps every position to the origin.
    if (viewport.width <= 0 || viewport.height <= 0) {
        *backX = 0;
        *backY = 0;
        return;
    }
    // The back-buffer pixel under the centre of the window pixel.
    const std::int64_t x = (std::int64_t(windowX - viewport.x) * 2 + 1) * backWidth /
                           (2 * std::int64_t(viewport.width));
    const std::int64_t y = (std::int64_t(windowY - viewport.y) * 2 + 1) * backHeight /
                           (2 * std::int64_t(viewport.height));
    *backX = static_cast<int>(std::clamp<std::int64_t>(x, 0, std::max(backWidth - 1, 0)));
    *backY = static_cast<int>(std::clamp<std::int64_t>(y, 0, std::max(backHeight - 1, 0)));
}

void BackBufferToWindow(const ViewportRect& viewport, int backWidth, int backHeight, int backX, int backY, int* windowX,
                        int* windowY)
{
    // An empty back buffer maps everything to the viewport's origin.
    if (backWidth <= 0 || backHeight <= 0) {
        *windowX = viewport.x;
        *windowY = viewport.y;
        return;
    }
    // Aim at the centre of the window pixels covering this back-buffer pixel.
    *windowX = viewport.x +
               static_cast<int>((std::int64_t(backX) * 2 + 1) * viewport.width / (2 * std::int64_t(backWidth)));
    *windowY = viewport.y +
               static_cast<int>((std::int64_t(backY) * 2 + 1) * viewport.height / (2 * std::int64_t(backHeight)));
}

void PointToBackBuffer(const SurfaceScale& scale, int backWidth, int backHeight, int pointX, int pointY, int* backX,
                       int* backY)
{
    // The back buffer is fitted into the window's pixel size, not its point size, so the point is
    // turned into a pixel before mapping.
    WindowToBackBuffer(FitAspect(scale.pixelWidth, scale.pixelHeight, backWidth, backHeight), backWidth, backHeight,
                       PointToPixel(pointX, scale.pointWidth, scale.pixelWidth),
                       PointToPixel(pointY, scale.pointHeight, scale.pixelHeight), backX, backY);
}

void BackBufferToPoint(const SurfaceScale& scale, int backWidth, int backHeight, int backX, int backY, int* pointX,
                       int* pointY)
{
    int x = 0;
    int y = 0;
    BackBufferToWindow(FitAspect(scale.pixelWidth, scale.pixelHeight, backWidth, backHeight), backWidth, backHeight,
                       backX, backY, &x, &y);
    *pointX = PixelToPoint(x, scale.pointWidth, scale.pixelWidth);
    *pointY = PixelToPoint(y, scale.pointHeight, scale.pixelHeight);
}
