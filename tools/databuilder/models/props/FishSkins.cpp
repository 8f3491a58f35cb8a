#include "tools/databuilder/models/props/FishSkins.h"

#include "tools/databuilder/art/Icons.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/models/props/SkinPainting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int size = 128;

struct FishLook {
    FishColours colours;
    bool bars; // upright bars across the body (the marlin) instead of stripes along the back
    unsigned seed;
};

// Overlapping scales: rows of arcs, each darker at its rim.
float ScaleRim(float s, float t, float across, float along)
{
    const float row = t * along;
    const float shift = (static_cast<int>(std::floor(row)) % 2) * 0.5f;
    const float fs = s * across + shift - std::floor(s * across + shift) - 0.5f;
    const float ft = row - std::floor(row) - 0.2f;
    const float r = std::sqrt(fs * fs + ft * ft * 1.6f);
    return SmoothStep(0.38f, 0.5f, r) * (1.0f - SmoothStep(0.5f, 0.6f, r));
}

// The body wrapped about its length: s around (belly 0.25, back 0.75,
// flanks 0, 0.5 and 1), t from the snout (0) to the tail (1): the first
// eighth is the tip of the snout, so the eye sits behind it.
constexpr float eyeAt = 0.2f;

Colour FishBody(const FishLook& look, float s, float t)
{
    const FishColours& k = look.colours;
    const float up = std::cos(6.2832f * (s - 0.75f));          // 1 on the back, -1 under the belly
    const float flank = s < 0.75f && s > 0.25f ? 1.0f : -1.0f; // which side, for the eyes
    Colour c = Mix(k.belly, k.back,
                   SmoothStep(-0.35f, 0.45f, up + (AreaNoise(s, t, 6, look.seed, true) - 0.5f) * 0.2f));
    if (look.bars) {
        const float bar = 0.5f + 0.5f * std::sin(t * 40.0f);
        c = Mix(c, k.fin,
                SmoothStep(0.7f, 0.95f, bar) * SmoothStep(-0.2f, 0.3f, up) * SmoothStep(0.2f, 0.3f, t) * 0.8f);
    } else {
        for (float x : {0.35f, 0.5f, 0.65f}) {
            const float stripe = SmoothStep(0.04f, 0.0f, std::fabs(t - x + up * 0.04f)) * SmoothStep(0.1f, 0.5f, up);
            c = Mix(c, k.stripe, stripe * 0.7f);
        }
    }
    c = Shade(c, -ScaleRim(s, t, 28, 16) * 0.16f * SmoothStep(0.12f, 0.25f, t));
    // The lateral line and the gill cover.
    c = Mix(c, k.stripe,
            SmoothStep(0.05f, 0.0f, std::fabs(up - 0.15f - 0.05f * std::sin(t * 9))) * SmoothStep(0.2f, 0.3f, t) *
                0.45f);
    c = Mix(c, k.stripe,
            SmoothStep(0.012f, 0.0f, std::fabs(t - eyeAt - 0.1f - 0.04f * up * up)) * SmoothStep(-0.8f, -0.4f, up) *
                0.8f);
    // A sheen along the back.
    c = Shade(c, SmoothStep(0.5f, 1.0f, up) * 0.12f);
    // The eyes, one on each flank: dark with a gold ring and a glint.
    const float eyeS = flank > 0 ? 0.55f : 0.95f;
    const float across = std::fabs(s - eyeS);
    const float eye = std::hypot(std::min(across, 1 - across) * 2.0f, (t - eyeAt) * 1.5f);
    c = Mix(c, palette::gold, SmoothStep(0.11f, 0.09f, eye));
    c = Mix(c, palette::ink, SmoothStep(0.08f, 0.06f, eye));
    c = Mix(c, palette::snow,
            SmoothStep(0.03f, 0.015f,
                       std::hypot(std::min(across, 1 - across) * 2.0f - 0.025f, (t - eyeAt + 0.01f) * 1.5f)));
    // The mouth.
    c = Mix(c, palette::ink, SmoothStep(0.06f, 0.0f, std::fabs(up + 0.1f)) * SmoothStep(0.13f, 0.1f, t) * 0.8f);
    c.a = 1;
    return c;
}

// Fins: s across both faces, t from the root out; rays fan along t over
// the fin colour and the edge is lighter.
Colour FishFin(const FishLook& look, float s, float t)
{
    const FishColours& k = look.colours;
    Colour c = Mix(k.fin, k.back, (1 - t) * 0.35f);
    const float ray = 0.5f + 0.5f * std::cos(s * 50.0f);
    c = Shade(c, -SmoothStep(0.7f, 1.0f, ray) * 0.12f);
    c = Mix(c, Mix(k.fin, palette::snow, 0.5f), SmoothStep(0.6f, 1.0f, t) * 0.6f);
    c.a = 1;
    return c;
}

void PaintFish(Image& image, const UvRect& area, const FishLook& look)
{
    PaintArea(image, Within(area, fishBodyArea), [&](float s, float t) { return FishBody(look, s, t); });
    PaintArea(image, Within(area, {0, fishBodyArea.v1, 1, 1}), [&](float s, float t) { return FishFin(look, s, t); });
}

const FishColours marlinColours{Hex(0x1C3A78), Hex(0xDCE8F4), Hex(0x7FB8F0), Hex(0x0E2250)};

} // namespace

UvRect MoreFishHalf(int which, const UvRect& area)
{
    const float top = which == 0 ? 0.0f : 0.5f;
    return {area.u0, top + area.v0 * 0.5f, area.u1, top + area.v1 * 0.5f};
}

Pictures FishSkins()
{
    Pictures pictures;
    for (int number = 1; number <= 5; ++number) {
        Image image(size, size);
        PaintFish(image, {0, 0, 1, 1}, {FishKind(number), false, 300u + static_cast<unsigned>(number)});
        pictures.push_back({"FISH" + std::to_string(number) + "_SKIN.DDS", std::move(image), PictureFormat::DdsArgb});
    }
    Image marlin(size, size);
    PaintFish(marlin, {0, 0, 1, 1}, {marlinColours, true, 310});
    pictures.push_back({"MARLIN_SKIN.DDS", std::move(marlin), PictureFormat::DdsArgb});
    // The two fish of the bonus are those of its icon: kinds 1 and 2.
    Image pair(size, size * 2);
    PaintFish(pair, MoreFishHalf(0, {0, 0, 1, 1}), {FishKind(1), false, 321});
    PaintFish(pair, MoreFishHalf(1, {0, 0, 1, 1}), {FishKind(2), false, 322});
    pictures.push_back({"MOREFISH_SKIN.DDS", std::move(pair), PictureFormat::DdsArgb});
    return pictures;
}
