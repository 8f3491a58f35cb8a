/*
 * Builds signed distance fields in two ways: by evaluating a shape at each pixel centre, or from a
 * supersampled coverage bitmap through an exact squared Euclidean distance transform. That
 * transform runs twice, once towards the ink and once towards the blank. A Field keeps its values
 * in a shared vector that is written only while a factory builds it. Later copies, including those
 * from Grown, share that vector and differ only in the shift subtracted on reading. Reads clamp to
 * the picture, and pixels outside the active region keep the value they were created with.
 */
#include "tools/databuilder/draw/Field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks cells that are not sites; DistanceLine skips them and writes it back where a line has no
// site at all.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Felzenszwalb and Huttenlocher's squared distance transform of one line:
// out[q] = min over p of (q - p)^2 + f[p]; cells at infinity take no part.
void DistanceLine(const double* f, int n, double* out, std::vector<int>& v, std::vector<double>& z)
{
    // v lists the cells whose parabolas form the lower envelope, z the positions where each takes
    // over from the one before; z needs one slot more for the closing boundary.
    v.assign(static_cast<std::size_t>(n), 0);
    z.assign(static_cast<std::size_t>(n) + 1, 0);
    int k = -1;
    for (int q = 0; q < n; ++q) {
        if (f[q] == infinity)
            continue;
        double s = 0;
        // Pops the parabolas the new one hides: s is where the parabola of q meets that of p, and
        // p is always an earlier cell, so the divisor is never zero. Example: f = 0 at p = 2 and
        // at q = 6 gives s = (36 - 4) / 8 = 4, halfway between.
        while (k >= 0) {
            const int p = v[static_cast<std::size_t>(k)];
            s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / double(2 * q - 2 * p);
            if (s > z[static_cast<std::size_t>(k)])
                break;
            --k;
        }
        ++k;
        v[static_cast<std::size_t>(k)] = q;
        // The first parabola reigns from minus infinity, and each newly added one reigns to plus
        // infinity until a later cell cuts it short.
        z[static_cast<std::size_t>(k)] = k == 0 ? -infinity : s;
        z[static_cast<std::size_t>(k) + 1] = infinity;
    }
    // No finite cell in the line, so no cell can reach a site.
    if (k < 0) {
        std::fill(out, out + n, infinity);
        return;
    }
    k = 0;
    // The second sweep walks the envelope left to right; q only grows, so k only grows too and the
    // pass stays linear.
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < double(q))
            ++k;
        const int p = v[static_cast<std::size_t>(k)];
        out[q] = double(q - p) * double(q - p) + f[p];
    }
}

// Squared distance of every cell to the nearest cell marked 0 in `grid`
// (others infinity), rows then columns.
void DistanceTransform(std::vector<double>& grid, int width, int height)
{
    // v and z are reused by every line, and DistanceLine reassigns them each time.
    std::vector<int> v;
    std::vector<double> z;
    std::vector<double> line(static_cast<std::size_t>(std::max(width, height)));
    std::vector<double> out(line.size());
    // Columns first: each cell gets its squared vertical distance to the nearest site in its
    // column, and the row pass then adds the horizontal term, giving the minimum of dx² + dy² over
    // all sites.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            line[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y * width + x)];
        DistanceLine(line.data(), height, out.data(), v, z);
        for (int y = 0; y < height; ++y)
            grid[static_cast<std::size_t>(y * width + x)] = out[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < height; ++y) {
        // Rows are contiguous, so a row is read in place and the result copied back over it.
        double* row = &grid[static_cast<std::size_t>(y * width)];
        DistanceLine(row, width, out.data(), v, z);
        std::copy(out.begin(), out.begin() + width, row);
    }
}

} // namespace

// The whole picture is active and every pixel holds value.
Field::Field(int width, int height, float value)
    : Field(width, height, Region{0, 0, width, height},
            std::make_shared<std::vector<float>>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                                 value))
{
}

Field::Field(int width, int height, Region active, std::shared_ptr<std::vector<float>> values)
    : width_(width), height_(height), active_(active), values_(std::move(values))
{
}

Field Field::FromShape(int width, int height, const Shape& shape)
{
    return FromShape(width, height, shape, 0, 0, static_cast<float>(width), static_cast<float>(height), 0);
}

Field Field::FromShape(int width, int height, const Shape& shape, float left, float top, float right, float bottom,
                       float margin)
{
    Field field(width, height);
    // Floor and ceil widen the bounds to whole pixels before clamping. Example: left 10.3 and
    // right 20.2 with margin 4 give columns 6 up to, but not including, 25.
    field.active_ = {std::clamp(static_cast<int>(std::floor(left - margin)), 0, width),
                     std::clamp(static_cast<int>(std::floor(top - margin)), 0, height),
                     std::clamp(static_cast<int>(std::ceil(right + margin)), 0, width),
                     std::clamp(static_cast<int>(std::ceil(bottom + margin)), 0, height)};
    const Region& r = field.active_;
    // Only active pixels call the shape; the rest keep far from the constructor. The vector is not
    // shared yet, so this is its one write.
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            (*field.values_)[static_cast<std::size_t>(y * width + x)] = shape(static_cast<float>(x) + 0.5f,
                                                                              static_cast<float>(y) + 0.5f);
    }
    return field;
}

Field Field::FromCoverage(int width, int height, const std::vector<float>& coverage, int coverageWidth,
                          int coverageHeight, int scale, int originX, int originY)
{
    const std::size_t count = static_cast<std::size_t>(coverageWidth) * static_cast<std::size_t>(coverageHeight);
    std::vector<double> toInside(count);
    std::vector<double> toOutside(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A fine pixel counts as ink from half coverage up.
        const bool inside = coverage[i] >= 0.5f;
        toInside[i] = inside ? 0.0f : infinity;
        toOutside[i] = inside ? infinity : 0.0f;
    }
    // Afterwards toInside holds each cell's squared distance, in fine pixels, to the nearest ink
    // cell, and toOutside its squared distance to the nearest blank cell.
    DistanceTransform(toInside, coverageWidth, coverageHeight);
    DistanceTransform(toOutside, coverageWidth, coverageHeight);
    // The edge lies half a fine pixel beyond the last marked centre.
    std::vector<float> fine(count);
    // Example: a blank cell next to ink gets sqrt(1) - 0.5 = 0.5, and an ink cell next to blank
    // gets 0.5 - 1 = -0.5. A bitmap with no ink leaves toInside infinite, so every value is capped
    // at far.
    for (std::size_t i = 0; i < count; ++i)
        fine[i] = std::min(far, static_cast<float>(toInside[i] > 0 ? std::sqrt(toInside[i]) - 0.5
                                                                   : 0.5 - std::sqrt(toOutside[i])));

    Field field(width, height);
    const int regionWidth = coverageWidth / scale;
    const int regionHeight = coverageHeight / scale;
    // The least distance on the bitmap's four borders, converted to field pixels.
    const float margin = [&] {
        // The distances at the bitmap's border are only good up to the
        // nearest ink; beyond the bitmap the field keeps growing from there.
        float least = far;
        for (int x = 0; x < coverageWidth; ++x) {
            least = std::min({least, fine[static_cast<std::size_t>(x)],
                              fine[static_cast<std::size_t>((coverageHeight - 1) * coverageWidth + x)]});
        }
        for (int y = 0; y < coverageHeight; ++y) {
            least = std::min({least, fine[static_cast<std::size_t>(y * coverageWidth)],
                              fine[static_cast<std::size_t>(y * coverageWidth + coverageWidth - 1)]});
        }
        return least / static_cast<float>(scale);
    }();
    // Each field pixel averages its scale by scale block of fine distances, then divides by scale
    // to turn fine pixels into field pixels. Example with scale 2: fine values 1, 1, 3, 3 average
    // to 2, which is 1 field pixel.
    const float inverse = 1.0f / static_cast<float>(scale * scale);
    // The active region is the bitmap's footprint clamped to the picture; pixels beyond it keep
    // far.
    field.active_ = {std::clamp(originX, 0, width), std::clamp(originY, 0, height),
                     std::clamp(originX + regionWidth, 0, width), std::clamp(originY + regionHeight, 0, height)};
    const Region& active = field.active_;
    for (int y = active.top; y < active.bottom; ++y) {
        for (int x = active.left; x < active.right; ++x) {
            const int rx = x - originX;
            const int ry = y - originY;
            float value;
            if (rx >= 0 && ry >= 0 && rx < regionWidth && ry < regionHeight) {
                float sum = 0;
                for (int j = 0; j < scale; ++j) {
                    const float* row = &fine[static_cast<std::size_t>((ry * scale + j) * coverageWidth + rx * scale)];
                    for (int i = 0; i < scale; ++i)
                        sum += row[i];
                }
                value = sum * inverse / static_cast<float>(scale);
            } else {
                const float dx = static_cast<float>(std::max({0, -rx, rx - regionWidth + 1}));
                const float dy = static_cast<float>(std::max({0, -ry, ry - regionHeight + 1}));
                value = margin + std::sqrt(dx * dx + dy * dy);
            }
            (*field.values_)[static_cast<std::size_t>(y * width + x)] = value;
        }
    }
    return field;
}

float Field::At(int x, int y) const
{
    // Clamping makes coordinates outside the picture read the nearest edge pixel.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // shift_ is set by Grown and is zero otherwise.
    return (*values_)[static_cast<std::size_t>(y * width_ + x)] - shift_;
}

float Field::Sample(float x, float y) const
{
    // Pixel centres sit at +0.5, so subtracting it puts samples on integer positions. Example: x =
    // 3.75 gives fx 3.25, ix 3 and tx 0.25, a quarter of the way from pixel 3 to pixel 4.
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const float x0 = std::floor(fx);
    const float y0 = std::floor(fy);
    const float tx = fx - x0;
    const float ty = fy - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    // At clamps, so near the border both corners of a pair can be the same edge pixel.
    const float top = At(ix, iy) + (At(ix + 1, iy) - At(ix, iy)) * tx;
    const float bottom = At(ix, iy + 1) + (At(ix + 1, iy + 1) - At(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

Field Field::Grown(float amount) const
{
    // The copy shares values_ through the shared pointer. Raising shift_ lowers every reading by
    // amount, so a pixel at distance 3 reads -1 after Grown(4) and counts as inside.
    Field grown = *this;
    grown.shift_ += amount;
    return grown;
}
