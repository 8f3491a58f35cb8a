#include "tools/databuilder/encode/ColourBleed.h"

void BleedColours(std::vector<std::uint8_t>& rgba, int width, int height, int passes)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<bool> known(count);
    for (std::size_t i = 0; i < count; ++i)
        known[i] = rgba[i * 4 + 3] != 0;

    // Each pass colours the transparent texels next to coloured ones with
    // their average, one ring further out.
    auto frontier = [&](std::vector<std::size_t>& ring) {
        ring.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * width + x);
                if (known[i])
                    continue;
                bool touches = false;
                for (int dy = -1; dy <= 1 && !touches; ++dy) {
                    for (int dx = -1; dx <= 1 && !touches; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        touches = nx >= 0 && ny >= 0 && nx < width && ny < height &&
                                  known[static_cast<std::size_t>(ny * width + nx)];
                    }
                }
                if (touches)
                    ring.push_back(i);
            }
        }
    };
    std::vector<std::size_t> ring, next;
    frontier(ring);
    for (int pass = 0; pass < passes && !ring.empty(); ++pass) {
        for (std::size_t i : ring) {
            const int x = static_cast<int>(i % static_cast<std::size_t>(width));
            const int y = static_cast<int>(i / static_cast<std::size_t>(width));
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const std::size_t j = static_cast<std::size_t>(ny * width + nx);
                    if (!known[j])
                        continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgba[j * 4 + static_cast<std::size_t>(c)];
                    ++n;
                }
            }
            for (int c = 0; c < 3; ++c)
                rgba[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
        // The next ring: unknown neighbours of this one.
        next.clear();
        for (std::size_t i : ring)
            known[i] = true;
        for (std::size_t i : ring) {
            const int x = static_cast<int>(i % static_cast<std::size_t>(width));
            const int y = static_cast<int>(i / static_cast<std::size_t>(width));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const std::size_t j = static_cast<std::size_t>(ny * width + nx);
                    if (!known[j]) {
                        known[j] = true; // queued once; coloured in the next pass
                        next.push_back(j);
                    }
                }
            }
        }
        // Queued texels are marked known only to avoid queuing them twice;
        // they must not count as coloured before their pass.
        for (std::size_t j : next)
            known[j] = false;
        ring.swap(next);
    }
}
