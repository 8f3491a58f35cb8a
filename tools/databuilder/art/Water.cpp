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
constexpr float twoPi = 6.28318530718f;

struct Wave {
    int kx, ky; // crests across the tile
    int turns;  // phase turns per loop
    float height;
    float phase;
};

// Ripples running in every direction, so their crossings make a net of
// light rather than stripes.
constexpr std::array<Wave, 10> waves{{
    {2, 1, 1, 1.0f, 0.0f},
    {-1, 2, 1, 0.9f, 1.3f},
    {-3, -2, 2, 0.7f, 2.1f},
    {2, -3, 1, 0.7f, 0.4f},
    {4, 2, 2, 0.5f, 4.0f},
    {-2, 4, 3, 0.5f, 5.2f},
    {5, -1, 2, 0.4f, 3.3f},
    {1, 5, 3, 0.4f, 1.7f},
    {-4, 3, 2, 0.35f, 2.6f},
    {-5, -4, 3, 0.3f, 0.9f},
}};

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

float CrestWeight(const Wave& w) { return static_cast<float>(w.kx * w.kx + w.ky * w.ky); }

// Height of the surface at texel (x, y), and its curvature: the waves'
// heights weighted by the square of their crest counts. Light gathers where
// the curvature peaks, as it does under real ripples.
void Surface(const Turns& turns, const Shifts& shifts, int x, int y, float& height, float& curvature)
{
    height = curvature = 0;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const Wave& w = waves[i];
        const auto step = static_cast<std::size_t>(((w.kx * x + w.ky * y) % size + size) % size);
        const float s = turns.sine[step] * shifts.cosine[i] + turns.cosine[step] * shifts.sine[i];
        height += s * w.height;
        curvature += s * w.height * CrestWeight(w);
    }
}

Image Frame(int frame)
{
    static const Turns turns;
    float heights = 0, curvatures = 0; // the largest each can reach
    for (const Wave& w : waves) {
        heights += w.height;
        curvatures += w.height * CrestWeight(w);
    }
    const Shifts shifts(frame);
    Image image(size, size);
    const Colour trough{0.34f, 0.43f, 0.52f, 1};
    const Colour crest{0.56f, 0.66f, 0.74f, 1};
    const Colour glint{0.9f, 0.96f, 1.0f, 1};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float height, curvature;
            Surface(turns, shifts, x, y, height, curvature);
            const float level = Clamp01(0.5f + 0.8f * height / heights);
            const float light = std::pow(Clamp01(0.5f + 1.1f * curvature / curvatures), 4.0f);
            image.Set(x, y, Mix(Mix(trough, crest, level), glint, light * 0.8f));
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
