/*
 * Spreads colour from drawn texels (alpha not zero) into the transparent texels around them, ring
 * by ring, never touching alpha. It first finds the transparent texels that touch a drawn one.
 * Each pass gives every texel in that ring the rounded average of its known neighbours, marks the
 * ring known, and collects the next ring from their unknown neighbours. Texels more than `passes`
 * rings out keep their colour. `rgba` must hold width·height·4 bytes.
 */
#include "tools/databuilder/encode/ColourBleed.h"

namespace {

// Calls visit(index) for the up to eight neighbours of texel (x, y).
template <typename Visit>
void EachNeighbour(int x, int y, int width, int height, Visit visit)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            // (dx || dy) skips the texel itself, and the bounds checks drop neighbours past the
            // edge, so corner texels get three neighbours and edge texels five.
            if ((dx || dy) && nx >= 0 && ny >= 0 && nx < width && ny < height)
                visit(static_cast<std::size_t>(ny * width + nx));
        }
    }
}

} // namespace

void BleedColours(std::vector<std::uint8_t>& rgba, int width, int height, int passes)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto w = static_cast<std::size_t>(width);
    std::vector<bool> known(count);
    for (std::size_t i = 0; i < count; ++i)
        known[i] = rgba[i * 4 + 3] != 0;

    // The first ring: transparent texels touching coloured ones.
    std::vector<std::size_t> ring, next;
    for (std::size_t i = 0; i < count; ++i) {
        if (known[i])
            continue;
        bool touches = false;
        EachNeighbour(static_cast<int>(i % w), static_cast<int>(i / w), width, height,
                      [&](std::size_t j) { touches = touches || known[j]; });
        if (touches)
            ring.push_back(i);
    }
    // Each pass colours a ring with the average of its coloured neighbours,
    // then moves one ring further out.
    for (int pass = 0; pass < passes && !ring.empty(); ++pass) {
        for (std::size_t i : ring) {
            int sum[3] = {0, 0, 0}, n = 0;
            EachNeighbour(static_cast<int>(i % w), static_cast<int>(i / w), width, height, [&](std::size_t j) {
                if (!known[j])
                    return;
                for (std::size_t c = 0; c < 3; ++c)
                    sum[c] += rgba[j * 4 + c];
                ++n;
            });
            for (std::size_t c = 0; c < 3; ++c)
                rgba[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
        // Texels are marked known only after the whole ring is coloured. That way no ring texel
        // averages in another's fresh colour, and the result does not depend on visiting order.
        for (std::size_t i : ring)
            known[i] = true;
        next.clear();
        // Stops a texel beside several ring texels from being queued twice.
        std::vector<bool> queued(count);
        for (std::size_t i : ring) {
            EachNeighbour(static_cast<int>(i % w), static_cast<int>(i / w), width, height, [&](std::size_t j) {
                if (!known[j] && !queued[j]) {
                    queued[j] = true;
                    next.push_back(j);
                }
            });
        }
        ring.swap(next);
    }
}
