/*
 * Draws pictures without stored images. Each shade function maps a point given as fractions of the
 * width and height (y growing downward) to a colour, testing shapes front to back so that the
 * first hit wins. Render samples that function 4 x 4 times per pixel and averages the samples into
 * 8-bit RGBA. The dialog picture puts the hero in front of the floes, the moon, and the sky or
 * sea; the icon puts the badge in front of a disc holding a floe.
 */
#include "uninstall/core/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Color {
    float r, g, b, a;
};

constexpr Color transparent{0, 0, 0, 0};

// Byte values scaled to 0..1, always opaque.
Color Rgb(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

Color Mix(const Color& from, const Color& to, float amount)
{
    // Clamping keeps the result between the two colours even when a caller's amount strays outside
    // 0..1.
    amount = std::clamp(amount, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount,
            from.a + (to.a - from.a) * amount};
}

// The point is inside when its distance, measured in radii along each axis, is at most 1; rx and
// ry must not be zero.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A floe seen from the side: a pale top and a darker band of its thickness.
bool ShadeFloe(float x, float y, float cx, float cy, float rx, float ry, Color& color)
{
    if (InEllipse(x, y, cx, cy, rx, ry)) {
        // The amount runs from 0 at the top of the ellipse (cy - ry) to 1 at its bottom, so the
        // pale colour darkens downward.
        color = Mix(Rgb(250, 253, 255), Rgb(196, 226, 244), (y - (cy - ry)) / (2 * ry));
        return true;
    }
    // The same ellipse moved down by 0.45 ry and taken only below the centre; the top face is
    // tested first, so only a rim of this band shows under it.
    if (InEllipse(x, y, cx, cy + ry * 0.45f, rx, ry) && y > cy) {
        color = Rgb(110, 165, 205);
        return true;
    }
    return false;
}

// A round black-and-white figure standing at (cx, feet).
bool ShadeHero(float x, float y, float cx, float feet, Color& color)
{
    // h is the figure's height; each part sits at a fraction of h above `feet`.
    const float h = 0.16f;
    // Beak and eye are tested before the head, and the belly before the body, so the smaller parts
    // lie on top.
    if (InEllipse(x, y, cx + 0.012f, feet - h * 0.84f, 0.018f, 0.008f)) {
        color = Rgb(250, 150, 30); // beak
        return true;
    }
    if (InEllipse(x, y, cx - 0.004f, feet - h * 0.9f, 0.007f, 0.007f)) {
        color = Rgb(255, 255, 255); // eye
        return true;
    }
    if (InEllipse(x, y, cx, feet - h * 0.85f, 0.03f, 0.035f)) {
        color = Rgb(28, 30, 40); // head
        return true;
    }
    if (InEllipse(x, y, cx + 0.008f, feet - h * 0.38f, 0.03f, 0.055f)) {
        color = Rgb(245, 245, 240); // belly
        return true;
    }
    if (InEllipse(x, y, cx, feet - h * 0.4f, 0.045f, 0.07f)) {
        color = Rgb(28, 30, 40); // body
        return true;
    }
    return false;
}

Color ShadeDialogPicture(float x, float y)
{
    Color color;
    // The hero comes first so it stands in front of the first floe: its feet at 0.66 lie inside
    // that floe, centred at 0.68.
    if (ShadeHero(x, y, 0.42f, 0.66f, color))
        return color;
    struct Floe {
        float cx, cy, rx, ry;
    };
    // Where floes overlap, the earlier one in this list is drawn in front.
    static const Floe floes[] = {{0.42f, 0.68f, 0.24f, 0.07f},
                                 {0.82f, 0.62f, 0.12f, 0.035f},
                                 {0.18f, 0.88f, 0.15f, 0.045f},
                                 {0.78f, 0.9f, 0.2f, 0.05f}};
    for (const Floe& floe : floes)
        if (ShadeFloe(x, y, floe.cx, floe.cy, floe.rx, floe.ry, color))
            return color;
    if (InEllipse(x, y, 0.76f, 0.2f, 0.075f, 0.075f))
        return Rgb(255, 244, 214); // moon
    const float horizon = 0.52f;
    if (y < horizon) {
        const Color sky = Mix(Rgb(18, 36, 90), Rgb(140, 190, 230), y / horizon);
        // glow is 1 within 0.09 of the moon's centre and falls as 0.09 over the distance: at 0.18
        // it is 0.5, a 0.175 mix toward moonlight.
        const float glow = 0.09f / std::max(0.09f, std::hypot(x - 0.76f, y - 0.2f));
        return Mix(sky, Rgb(255, 244, 214), glow * 0.35f);
    }
    const Color sea = Mix(Rgb(40, 110, 165), Rgb(8, 36, 84), (y - horizon) / (1 - horizon));
    // y * 46 gives about 46 bands over the height; the lowest 12% of each band is lightened, and
    // the sine term bends the bands across x. Below the horizon the sum stays positive, so fmod
    // lies in 0..1.
    const float wave = std::fmod(y * 46.0f + std::sin(x * 23.0f) * 0.35f, 1.0f);
    return wave < 0.12f ? Mix(sea, Rgb(200, 230, 250), 0.35f) : sea;
}

Color ShadeIcon(float x, float y, bool detailed)
{
    // Small icons get a larger badge.
    const float badgeX = 0.74f, badgeY = 0.74f, badgeR = detailed ? 0.22f : 0.26f;
    if (InEllipse(x, y, badgeX, badgeY, badgeR, badgeR)) {
        // A white horizontal bar across the middle of the badge, like a minus sign.
        const bool bar = std::fabs(y - badgeY) < badgeR * 0.22f && std::fabs(x - badgeX) < badgeR * 0.62f;
        return bar ? Rgb(255, 255, 255) : Rgb(208, 40, 36);
    }
    // The badge is tested first, so it can overlap the disc's edge.
    if (!InEllipse(x, y, 0.5f, 0.5f, 0.48f, 0.48f))
        return transparent;
    Color color;
    if (ShadeFloe(x, y, 0.46f, 0.5f, 0.32f, detailed ? 0.13f : 0.15f, color))
        return color;
    // A blue gradient, darkening downward with y.
    return Mix(Rgb(70, 150, 215), Rgb(20, 70, 150), y);
}

// Each pixel is the average of 4 x 4 samples, which smooths the edges.
Picture Render(int width, int height, const std::function<Color(float, float)>& shade)
{
    constexpr int samples = 4;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Sample centres lie inside the pixel: for px 0, sx 0 and width 16, x is 0.125
                    // / 16.
                    const Color c = shade((px + (sx + 0.5f) / samples) / width, (py + (sy + 0.5f) / samples) / height);
                    // Colours are summed premultiplied by alpha, so fully transparent samples add
                    // no colour.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // Colours are averaged weighted by coverage, then stored unpremultiplied.
            const float coverage = a / (samples * samples);
            // When every sample is transparent, a is 0 and the colour is stored as black. When 8
            // of 16 samples are opaque white, a is 8 and r is 8, so r becomes 255 and alpha
            // becomes lround(127.5), which is 128.
            const float scale = a > 0 ? 255.0f / a : 0.0f;
            picture.rgba.push_back(static_cast<uint8_t>(std::lround(r * scale)));
            picture.rgba.push_back(static_cast<uint8_t>(std::lround(g * scale)));
            picture.rgba.push_back(static_cast<uint8_t>(std::lround(b * scale)));
            picture.rgba.push_back(static_cast<uint8_t>(std::lround(coverage * 255.0f)));
        }
    }
    return picture;
}

} // namespace

Picture DrawDialogPicture() { return Render(pictureSize, pictureSize, ShadeDialogPicture); }

Picture DrawIcon(int size)
{
    // 32 and larger use the detailed shapes; 16 uses the coarser ones.
    const bool detailed = size >= 32;
    return Render(size, size, [detailed](float x, float y) { return ShadeIcon(x, y, detailed); });
}
