// The skies painted on the inside of the dome, one per scene style. The
// picture wraps once round the dome (u = 0.5 straight ahead of the board)
// and runs from the zenith (top row) to the sea below the horizon; the
// camera sees only the band just above the horizon, so that band gets the
// light, the clouds and the aurora.
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Noise.h"
#include "tools/databuilder/scenery/SceneStyles.h"
#include "tools/databuilder/scenery/SceneryContent.h"

#include <cmath>

namespace {

constexpr int kWidth = 1024, kHeight = 512;
// Texture rows of the dome's rings (see SkyDome.cpp): the horizon lies at
// this v; below it the dome shows sea.
constexpr float kHorizonV = 0.9f;

struct SkyStyle {
    const char* name;
    Colour zenith, high, low; // the sky from the top down towards the horizon
    Colour glow;              // light low over the horizon
    float glowU, glowStrength;
    float clouds; // how much of the low sky is cloud, 0..1
    Colour cloud; // their colour
    float stars;  // how many stars, per thousand texels of sky
    float aurora; // strength of the aurora's glow
};

const SkyStyle styles[SCENE_STYLES] = {
    {"SKY_DAWN.JPG", Hex(0x2B4C7E), Hex(0x7080B0), Hex(0xE6A4A2), Hex(0xFFD9A0), 0.56f, 1.0f, 0.35f, Hex(0xF3B8A8), 0,
     0},
    {"SKY_CLEAR.JPG", Hex(0x2A6AB4), Hex(0x5E9FD8), Hex(0xA8D4F0), Hex(0xFFFFFF), 0.34f, 0.6f, 0.25f, Hex(0xF4FAFF), 0,
     0},
    {"SKY_VILLAGE.JPG", Hex(0x8AA2BA), Hex(0xB0C3D4), Hex(0xCFDCE7), Hex(0xFFE6C4), 0.62f, 0.35f, 0.7f, Hex(0xE4ECF3),
     0, 0},
    {"SKY_SHORE.JPG", Hex(0x4F7AA6), Hex(0x86A7C4), Hex(0xB8CAD6), Hex(0xFFF1D8), 0.42f, 0.4f, 0.5f, Hex(0xDCE5EC), 0,
     0},
    {"SKY_NIGHT.JPG", Hex(0x040A1C), Hex(0x0A1736), Hex(0x13284C), Hex(0x2E5C7A), 0.5f, 0.3f, 0.0f, Hex(0x13284C), 6,
     1},
    {"SKY_STORM.JPG", Hex(0x262C34), Hex(0x3B434C), Hex(0x505963), Hex(0x9AA6B0), 0.45f, 0.3f, 1.0f, Hex(0x2E353D), 0,
     0},
};

// Height above the horizon, 0 at the horizon and 1 at the zenith.
float Altitude(float v) { return Clamp01((kHorizonV - v) / kHorizonV); }

Colour SkyAt(const SkyStyle& s, const Colour& horizon, float u, float altitude)
{
    Colour c = altitude < 0.12f  ? Mix(horizon, s.low, altitude / 0.12f)
               : altitude < 0.4f ? Mix(s.low, s.high, (altitude - 0.12f) / 0.28f)
                                 : Mix(s.high, s.zenith, (altitude - 0.4f) / 0.6f);
    float du = std::fabs(u - s.glowU);
    du = std::min(du, 1 - du) * 6.0f;
    const float glow = std::exp(-(du * du + altitude * altitude * 40.0f)) * s.glowStrength;
    return Mix(c, s.glow, Clamp01(glow));
}

// Cloud cover at (u, altitude): bands stretched along the horizon, thicker
// low down, wrapping round the dome without a seam.
float Cloud(const SkyStyle& s, float u, float altitude)
{
    if (s.clouds <= 0)
        return 0;
    // Stretched along the horizon: layers rather than puffs.
    const float n = FractalNoise(u * 14, altitude * 40, 5, 311, 14);
    const float band = SmoothStep(0.5f, 0.05f, altitude);
    const float thin = 0.85f - 0.45f * s.clouds;
    return SmoothStep(thin, thin + 0.2f, n * (0.7f + 0.6f * band));
}

// The aurora's glow: folds of green light low in the sky, their tops fading
// into violet.
Colour Aurora(float u, float altitude)
{
    const float fold = 0.09f + 0.05f * (FractalNoise(u * 8, 0.5f, 3, 57, 8) - 0.5f) * 2;
    const float rays = 0.55f + 0.45f * FractalNoise(u * 160, 0.5f, 2, 91, 160);
    const float patches = SmoothStep(0.3f, 0.7f, FractalNoise(u * 5, 2.5f, 2, 23, 5));
    const float above = altitude - fold;
    const float light = above < 0 ? std::exp(above * 120.0f) : std::exp(-above * 9.0f);
    const Colour tint = Mix(Hex(0x4DFFB0), Hex(0x9A6CFF), Clamp01(above * 5.0f));
    return WithAlpha(tint, Clamp01(light * rays * patches * 0.75f));
}

Image PaintSky(int style)
{
    const SkyStyle& s = styles[style];
    const SceneLook& look = SceneStyleLook(style);
    const Colour horizon = Hex(look.fogRgb);
    const Colour sea = Mix(Hex(look.waterArgb & 0xFFFFFF), palette::abyss, 0.5f);
    Image image(kWidth, kHeight);
    Random random(static_cast<std::uint32_t>(style) * 7919u + 13u);
    for (int y = 0; y < kHeight; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / kHeight;
        const float altitude = Altitude(v);
        for (int x = 0; x < kWidth; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kWidth;
            Colour c;
            if (v >= kHorizonV) {
                c = Mix(horizon, sea, SmoothStep(kHorizonV, 1.0f, v));
            } else {
                c = SkyAt(s, horizon, u, altitude);
                const float cloud = Cloud(s, u, altitude);
                // Clouds catch the glow on their lower edges.
                c = Mix(c, Mix(s.cloud, s.glow, 0.25f * s.glowStrength * (1 - altitude)), cloud * 0.85f);
                if (s.aurora > 0) {
                    const Colour a = Aurora(u, altitude);
                    c = {c.r + a.r * a.a, c.g + a.g * a.a, c.b + a.b * a.a, 1};
                }
            }
            image.Set(x, y, WithAlpha({Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1}, 1));
        }
    }
    const int stars = static_cast<int>(s.stars * kWidth * kHeight * kHorizonV / 1000.0f);
    for (int i = 0; i < stars; ++i) {
        const int x = static_cast<int>(random.Between(0, kWidth));
        const float v = random.Between(0, kHorizonV - 0.02f);
        const float bright = random.Between(0.2f, 1.0f) * SmoothStep(0.0f, 0.15f, Altitude(v));
        const Colour tint = random.Between(0, 1) < 0.2f ? palette::gold : palette::frost;
        image.Blend(x, static_cast<int>(v * kHeight), tint, bright, BlendMode::Plus);
    }
    return image;
}

} // namespace

std::string SkyTextureName(int style) { return styles[style].name; }

Pictures SkyPictures()
{
    Pictures pictures;
    for (int style = 0; style < SCENE_STYLES; ++style)
        pictures.push_back({styles[style].name, PaintSky(style), PictureFormat::Jpeg});
    return pictures;
}
