// The water pictures: fifty frames of rippling water that tile seamlessly
// and loop (frame 49 flows into frame 0). Every wave has a whole number of
// crests across the tile and turns a whole number of times per loop, so
// both the edges and the cycle meet. The game tints the frames with the
// board's water colour at double brightness, so they are a neutral light
// blue-grey around half brightness.
#include "tools/databuilder/art/Art.h"

#include <array>
#include <cmath>

namespace {

constexpr int size = 256;
constexpr int frames = 50;

struct Wave {
    int kx, ky;    // crests across the tile
    int turns;     // phase turns per loop
    float height;
    float phase;
};

constexpr std::array<Wave, 9> waves{{
    {1, 2, 1, 1.0f, 0.0f},
    {-2, 1, 1, 0.8f, 1.3f},
    {3, -1, 2, 0.55f, 2.1f},
    {1, 4, 2, 0.4f, 0.4f},
    {-4, -3, 3, 0.3f, 4.0f},
    {5, 2, 3, 0.22f, 5.2f},
    {-3, 6, 4, 0.16f, 3.3f},
    {7, -5, 5, 0.11f, 1.7f},
    {-8, -7, 6, 0.08f, 2.6f},
}};

constexpr float twoPi = 6.28318530718f;

// Cosine and sine of whole steps of a turn across the tile: every wave's
// phase at a texel is such a step, shifted by the wave's phase in the frame.
struct Turns {
    std::array<float, size> cosine{}, sine{};
    Turns()
    {
        for (int i = 0; i < size; ++i) {
            cosine[static_cast<std::size_t>(i)] = std::cos(twoPi * static_cast<float>(i) / size);
            sine[static_cast<std::size_t>(i)] = std::sin(twoPi * static_cast<float>(i) / size);
        }
    }
};

// Each wave's phase shift in one frame, as cosine and sine.
struct Shifts {
    std::array<float, waves.size()> cosine{}, sine{};
    explicit Shifts(int frame)
    {
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const float shift = waves[i].phase - twoPi * static_cast<float>(waves[i].turns * frame) / frames;
            cosine[i] = std::cos(shift);
            sine[i] = std::sin(shift);
        }
    }
};

// Slope of the surface at texel (x, y).
void Slope(const Turns& turns, const Shifts& shifts, int x, int y, float& sx, float& sy)
{
    sx = sy = 0;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const Wave& w = waves[i];
        const auto step = static_cast<std::size_t>(((w.kx * x + w.ky * y) % size + size) % size);
        const float c = turns.cosine[step] * shifts.cosine[i] - turns.sine[step] * shifts.sine[i];
        sx += c * w.height * static_cast<float>(w.kx);
        sy += c * w.height * static_cast<float>(w.ky);
    }
}

Image Frame(int frame)
{
    static const Turns turns;
    const Shifts shifts(frame);
    Image image(size, size);
    const Colour trough{0.36f, 0.45f, 0.53f, 1};
    const Colour crest{0.62f, 0.72f, 0.78f, 1};
    const Colour glint{0.92f, 0.97f, 1.0f, 1};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float sx, sy;
            Slope(turns, shifts, x, y, sx, sy);
            // Light from the upper left, and a sharp sparkle where the
            // surface turns straight to it.
            const float facing = Clamp01(0.5f - (sx * 0.55f + sy * 0.8f) * 0.09f);
            const float sparkle = std::pow(Clamp01(facing * 1.25f - 0.3f), 6.0f);
            image.Set(x, y, Mix(Mix(trough, crest, facing), glint, sparkle));
        }
    }
    return image;
}

} // namespace

Pictures WaterPictures()
{
    Pictures pictures;
    for (int frame = 0; frame < frames; ++frame)
        pictures.push_back({"water" + std::to_string(frame) + ".png", Frame(frame), PictureFormat::Png});
    return pictures;
}

Picture WaterFallbackPicture() { return {"Water.bmp", Frame(0), PictureFormat::Bmp}; }
