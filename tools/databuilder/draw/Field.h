#pragma once
// Signed distance fields: for every pixel centre of a picture, the distance
// in pixels to the edge of a shape, negative inside. All art is drawn from
// fields: the edge is anti-aliased for free, and outlines, glows, soft
// shadows and bevels are read off the same field.
#include <functional>
#include <memory>
#include <vector>

// A shape as a signed distance function of a point in pixel coordinates
// (the centre of pixel (i, j) is (i + 0.5, j + 0.5)).
using Shape = std::function<float(float x, float y)>;

// The pixels a field can reach: left and top included, right and bottom not.
struct Region {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Field {
public:
    static constexpr float far = 1.0e4f;

    Field(int width, int height, float value = far);
    // Samples a shape at every pixel centre.
    static Field FromShape(int width, int height, const Shape& shape);
    // Samples a shape only within its bounds grown by `margin`; the field
    // is `far` beyond, so effects wider than the margin are cut there.
    static Field FromShape(int width, int height, const Shape& shape, float left, float top, float right, float bottom,
                           float margin);
    // Builds the distances of a coverage bitmap drawn `scale` times finer
    // than the field, its top-left at pixel (originX, originY) of the field.
    // Pixels beyond the bitmap get its margin plus their distance to it.
    static Field FromCoverage(int width, int height, const std::vector<float>& coverage, int coverageWidth,
                              int coverageHeight, int scale, int originX, int originY);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Where the shape and its surroundings lie; drawing visits only these
    // pixels.
    const Region& Active() const { return active_; }
    float At(int x, int y) const;
    // Bilinear between pixel centres; outside, the nearest edge pixel.
    float Sample(float x, float y) const;

    // The shape grown (positive) or shrunk (negative) by `amount` pixels.
    // Shares the distances with this field, so it costs nothing.
    Field Grown(float amount) const;

private:
    Field(int width, int height, Region active, std::shared_ptr<std::vector<float>> values);

    int width_;
    int height_;
    Region active_;
    std::shared_ptr<std::vector<float>> values_; // never changed once made
    float shift_ = 0;                            // subtracted from every value
};
