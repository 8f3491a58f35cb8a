// Full-screen overlays, both drawn stretched over the whole screen with the
// colour 0x80808080, which halves their colour and their alpha.
// "MENUGROUND.DDS" dims whatever lies behind a menu or the level-end tally;
// "CUTSCENE.DDS" is the letterbox of the scripted boards, whose bottom bar
// carries the power-up panels (from H - W/8 to H - W/16).
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"
#include "tools/databuilder/draw/Noise.h"

#include <cmath>

namespace {

constexpr int size = 256;

// Deep blue, darker and denser towards the corners, with frost creeping in
// from them.
Image MenuGround()
{
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / size - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / size - 0.5f;
            const float r = std::sqrt(u * u + v * v) / 0.7071f;
            const Colour base = Mix(palette::deep, palette::ink, SmoothStep(0.2f, 1.0f, r));
            image.Set(x, y, WithAlpha(base, 0.8f + 0.2f * SmoothStep(0.3f, 1.0f, r)));
            const float frost = FractalNoise(static_cast<float>(x) / 18, static_cast<float>(y) / 18, 4, 71) *
                                SmoothStep(0.62f, 1.0f, r);
            if (frost > 0.25f)
                image.Blend(x, y, palette::ice, (frost - 0.25f) * 0.9f);
        }
    }
    return image;
}

// Black bars top and bottom (a sixth of the height each) with a thin frost
// line along their inner edges; transparent between.
Image Letterbox()
{
    Image image(size, size);
    const float bar = size * 0.168f;
    for (int y = 0; y < size; ++y) {
        const float fy = static_cast<float>(y) + 0.5f;
        const float inside = std::min(fy, static_cast<float>(size) - fy); // distance from the nearer screen edge
        const float edge = inside - bar;                                  // negative within a bar
        for (int x = 0; x < size; ++x) {
            if (edge < 0)
                image.Set(x, y, Mix(palette::ink, Colour{0, 0, 0, 1}, Clamp01(-edge / bar)));
            const float line = std::fabs(edge + 1.0f);
            if (line < 1.5f)
                image.Blend(x, y, palette::ice, 1.0f - line / 1.5f);
            else if (edge > 0 && edge < 6)
                image.Blend(x, y, palette::ink, 0.5f * (1.0f - edge / 6));
        }
    }
    return image;
}

} // namespace

Pictures OverlayPictures()
{
    Pictures pictures;
    pictures.push_back({"MENUGROUND.DDS", MenuGround(), PictureFormat::DdsArgb});
    pictures.push_back({"CUTSCENE.DDS", Letterbox(), PictureFormat::DdsArgb});
    return pictures;
}
