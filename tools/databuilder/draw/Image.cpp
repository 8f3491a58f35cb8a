/*
 * Stores a picture as premultiplied float pixels. Blend and Set take straight-alpha colours and
 * premultiply them on the way in, while At and ToRgba8 divide the alpha back out, so callers see
 * straight alpha only. Draw and Crop build on these calls. Resized and ToRgb8 work on the
 * premultiplied values directly.
 */
#include "tools/databuilder/draw/Image.h"

#include <cmath>

namespace {

// Clamps first so any float outside 0..1 saturates; lround then picks the nearest byte.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

} // namespace

// The fill is premultiplied like every stored pixel.
Image::Image(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              Colour{fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a})
{
}

void Image::Blend(int x, int y, Colour colour, float coverage, BlendMode mode)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Coverage scales the paint's own alpha, and a zero result leaves the pixel untouched.
    const float a = Clamp01(colour.a * coverage);
    if (a <= 0)
        return;
    Colour& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (mode == BlendMode::Plus) {
        // Plus adds the light weighted by its alpha and clamps each channel, alpha included, at 1.
        p.r = std::min(1.0f, p.r + colour.r * a);
        p.g = std::min(1.0f, p.g + colour.g * a);
        p.b = std::min(1.0f, p.b + colour.b * a);
        p.a = std::min(1.0f, p.a + a);
        return;
    }
    // Premultiplied over. Example: a half-opaque red pixel (0.5, 0, 0, 0.5) under blue at alpha
    // 0.5 becomes (0.25, 0, 0.5, 0.75).
    p.r = colour.r * a + p.r * (1 - a);
    p.g = colour.g * a + p.g * (1 - a);
    p.b = colour.b * a + p.b * (1 - a);
    p.a = a + p.a * (1 - a);
}

Colour Image::At(int x, int y) const
{
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const Colour& p =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // A transparent pixel has no colour to recover, so it reads as transparent black.
    if (p.a <= 0)
        return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Image::Set(int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = {c.r * c.a,
                                                                                                             c.g * c.a,
                                                                                                             c.b * c.a,
                                                                                                             c.a};
}

void Image::Draw(const Image& other, int x, int y, float opacity)
{
    // other.At returns straight alpha, which Blend expects; opacity acts as coverage, and Blend
    // drops whatever falls outside this picture.
    for (int j = 0; j < other.height_; ++j) {
        for (int i = 0; i < other.width_; ++i)
            Blend(x + i, y + j, other.At(i, j), opacity);
    }
}

Image Image::Crop(int x, int y, int w, int h) const
{
    // At clamps, so a region reaching past the picture repeats its edge pixels.
    Image out(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i)
            out.Set(i, j, At(x + i, y + j));
    }
    return out;
}

Image Image::Resized(int width, int height) const
{
    Image out(width, height);
    // Each output pixel centre is mapped into source pixels. Example: halving 4 rows to 2 gives sy
    // 2, so row 0 samples at 0.5, evenly between source rows 0 and 1.
    const float sx = static_cast<float>(width_) / static_cast<float>(width);
    const float sy = static_cast<float>(height_) / static_cast<float>(height);
    for (int j = 0; j < height; ++j) {
        const float fy = std::max(0.0f, (static_cast<float>(j) + 0.5f) * sy - 0.5f);
        const int y0 = std::min(static_cast<int>(fy), height_ - 1);
        const int y1 = std::min(y0 + 1, height_ - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int i = 0; i < width; ++i) {
            const float fx = std::max(0.0f, (static_cast<float>(i) + 0.5f) * sx - 0.5f);
            const int x0 = std::min(static_cast<int>(fx), width_ - 1);
            const int x1 = std::min(x0 + 1, width_ - 1);
            const float tx = fx - static_cast<float>(x0);
            auto px = [&](int xx, int yy) {
                return pixels_[static_cast<std::size_t>(yy) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(xx)];
            };
            // Mixing premultiplied values keeps transparent neighbours from tinting the colour at
            // edges.
            const Colour top = Mix(px(x0, y0), px(x1, y0), tx);
            const Colour bottom = Mix(px(x0, y1), px(x1, y1), tx);
            out.pixels_[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i)] =
                Mix(top, bottom, ty);
        }
    }
    return out;
}

std::vector<std::uint8_t> Image::ToRgba8() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // At gives straight alpha for the export.
            const Colour c = At(x, y);
            bytes.insert(bytes.end(), {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
        }
    }
    return bytes;
}

std::vector<std::uint8_t> Image::ToRgb8() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 3);
    for (const Colour& p : pixels_) // premultiplied colour is the colour over black
        bytes.insert(bytes.end(), {ToByte(p.r), ToByte(p.g), ToByte(p.b)});
    return bytes;
}
