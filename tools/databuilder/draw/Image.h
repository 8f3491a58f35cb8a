#pragma once
// A picture being drawn: width x height float pixels, premultiplied alpha,
// top row first. Everything is painted through Blend so that layers compose
// the same way everywhere.
#include "tools/databuilder/draw/Colour.h"

#include <cstdint>
#include <vector>

enum class BlendMode {
    Over, // ordinary painting
    Plus, // light added on top: glows, stars, aurora
};

class Image {
public:
    Image(int width, int height, Colour fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints `colour` (straight alpha) over pixel (x, y) with the given
    // coverage 0..1. Pixels outside the picture are ignored.
    void Blend(int x, int y, Colour colour, float coverage, BlendMode mode = BlendMode::Over);
    // The pixel with straight alpha.
    Colour At(int x, int y) const;
    // Replaces a pixel (straight alpha).
    void Set(int x, int y, Colour colour);

    // Another picture laid over this one with its top-left corner at (x, y).
    void Draw(const Image& other, int x, int y, float opacity = 1.0f);
    // The region (x, y, w, h) as a picture of its own.
    Image Crop(int x, int y, int w, int h) const;
    // Bilinear scaling to a new size.
    Image Resized(int width, int height) const;

    // 8-bit channels in R, G, B, A order (straight alpha), rounded.
    std::vector<std::uint8_t> ToRgba8() const;
    std::vector<std::uint8_t> ToRgb8() const;

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_; // premultiplied
};
