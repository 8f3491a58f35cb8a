/*
 * Draws a menu picture whose rectangle, while animated, is scaled about its centre by a sine pulse
 * of the time since SetAnimated started it, and tests the mouse against the rectangle and a
 * per-pixel hit mask. The mask must first be built by FillHitMask or BuildHitMask.
 */
#include "render/pictures/AnimatedBackPicture.h"
#include "gfx/RenderGlobals.h"

#include <cmath>

float CGAnimatedBackPicture::PulseScale(std::int64_t elapsed)
{
    // Half a degree per millisecond.
    return std::sin(static_cast<float>(elapsed) * 0.5f * 0.017452778f) * 0.04f + 1.03f;
}

void CGAnimatedBackPicture::Draw(const CGTexture* texture)
{
    if (!texture)
        return;
    float x0 = static_cast<float>(left);
    float y0 = static_cast<float>(top);
    float x1 = static_cast<float>(right);
    float y1 = static_cast<float>(bottom);
    if (animStart != 0) {
        // Integer centre and half sizes, truncated as the layout formulas are.
        const std::int32_t cx = (left + right) / 2;
        const std::int32_t cy = (top + bottom) / 2;
        const std::int32_t hw = (right - left) / 2;
        const std::int32_t hh = (bottom - top) / 2;
        const std::int64_t elapsed = static_cast<std::int64_t>(frameClock.lastFrameTick) - animStart;
        const float s = PulseScale(elapsed);
        x0 = static_cast<float>(cx) - static_cast<float>(hw) * s;
        y0 = static_cast<float>(cy) - static_cast<float>(hh) * s;
        x1 = static_cast<float>(cx) + static_cast<float>(hw) * s;
        y1 = static_cast<float>(cy) + static_cast<float>(hh) * s;
    }
    // The vertices are rewritten only when there is a buffer; the base Draw then draws the
    // picture.
    if (HasVertexBuffer())
        WriteVertices(x0, y0, x1, y1);
    CGBackPicture::Draw(texture);
}

void CGAnimatedBackPicture::SetAnimated(int enable)
{
    if (!enable)
        animStart = 0;
    else if (animStart == 0)
        animStart = static_cast<std::uint32_t>(frameClock.lastFrameTick);
}

bool CGAnimatedBackPicture::ContainsPoint() const
{
    // The border pixels never answer; the mask is indexed from the rectangle's top-left corner.
    return left < windowInput.mouseX && windowInput.mouseX < right && top < windowInput.mouseY &&
           windowInput.mouseY < bottom && hitMask.TestBit(windowInput.mouseX - left, windowInput.mouseY - top);
}

bool CGAnimatedBackPicture::FillHitMask()
{
    hitMask.Init(left, top, right, bottom);
    // Every pixel of the rectangle is marked.
    hitMask.Fill(1);
    return true;
}

bool CGAnimatedBackPicture::BuildHitMask(const CGTexture* texture)
{
    // The mask is read from the texture area the picture shows, then resampled to the rectangle's
    // size on screen.
    hitMask.FromTextureAlpha(texture, texU0, texV0, texU1, texV1);
    hitMask.Resample(left, top, right, bottom);
    return true;
}
