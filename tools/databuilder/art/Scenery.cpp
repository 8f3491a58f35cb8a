/*
 * Paints the scenery layers into a shared Image: a sky gradient above a horizon line, stars and an
 * aurora added onto it, a sea from the horizon down, and icebergs, floes and igloos drawn over the
 * result. The sky and sea write opaque pixels with Set, so anything blended into those areas must
 * be drawn after them or it is overwritten. The stars and aurora use Plus blending and so only add
 * light to the sky already there. Every random or noisy detail comes from a seed, so the same
 * arguments always give the same picture.
 */
#include "tools/databuilder/art/Scenery.h"

#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/draw/Noise.h"

#include <cmath>
#include <memory>

void DrawSky(Image& image, float horizon, const SkyLook& look)
{
    const float w = static_cast<float>(image.Width());
    // Rounding up covers a fractional horizon: at 200.4 the sky fills rows 0 to 200, and the sea,
    // which starts at row 200, shares that row.
    const int rows = static_cast<int>(std::ceil(horizon));
    // The haze noise is built once as a SampledGrid over the sky's rows and then read per pixel
    // with At.
    const SampledGrid hazes(image.Width(), rows, 4,
                            [](float x, float y) { return FractalNoise(x / 140, y / 40, 4, 5); });
    for (int y = 0; y < rows; ++y) {
        // t runs from near 0 at the top row to about 1 at the horizon.
        const float t = (static_cast<float>(y) + 0.5f) / horizon;
        // The split at 0.55 gives two blends: t = 0.275 lands halfway from zenith to middle, and t
        // = 0.775 lands halfway from middle to horizon.
        const Colour base = t < 0.55f ? Mix(look.zenith, look.middle, t / 0.55f)
                                      : Mix(look.middle, look.horizon, (t - 0.55f) / 0.45f);
        for (int x = 0; x < image.Width(); ++x) {
            // The glow is a Gaussian centred at glowX on the horizon. Directly above that point at
            // the horizon it is 1. At the top row dy is 2.2, so it falls to about exp(-10.6),
            // which is nearly nothing.
            const float dx = (static_cast<float>(x) / w - look.glowX) * 1.6f;
            const float dy = (horizon - static_cast<float>(y)) / horizon * 2.2f;
            const float glow = std::exp(-(dx * dx + dy * dy) * 2.2f);
            const float haze = hazes.At(static_cast<float>(x), static_cast<float>(y));
            Colour c = Mix(base, look.glow, Clamp01(glow * (0.85f + 0.3f * haze)));
            // A faint snow haze that grows towards the horizon.
            c = Mix(c, palette::snow, 0.04f * haze * t);
            image.Set(x, y, WithAlpha(c, 1));
        }
    }
}

void DrawStars(Image& image, float horizon, int count, std::uint32_t seed)
{
    // Seeding the generator makes the star field repeat exactly for the same seed.
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const float x = random.Between(0, static_cast<float>(image.Width()));
        // Stars are placed only in the upper 80% of the sky.
        const float y = random.Between(0, horizon * 0.8f);
        // Brightness fades with height: a star at y = 0 keeps its full draw, while one at 0.8 of
        // the horizon keeps a fifth of it.
        const float bright = random.Between(0.25f, 1.0f) * (1.0f - y / horizon);
        // The brightest stars get a radius 1.6 times larger.
        const float r = random.Between(0.5f, 1.5f) * (bright > 0.8f ? 1.6f : 1.0f);
        const Colour colour = random.Between(0, 1) < 0.2f ? palette::gold : palette::frost;
        // The box reaches 4 radii each way, far enough for the halo to fade out.
        const int x0 = static_cast<int>(x - r * 4), x1 = static_cast<int>(x + r * 4) + 1;
        const int y0 = static_cast<int>(y - r * 4), y1 = static_cast<int>(y + r * 4) + 1;
        for (int py = y0; py <= y1; ++py) {
            for (int px = x0; px <= x1; ++px) {
                const float d = std::hypot(static_cast<float>(px) + 0.5f - x, static_cast<float>(py) + 0.5f - y);
                // The core is solid out to r - 0.5 and fades over one pixel. Beyond that, the
                // dimmer Gaussian halo, capped at 0.35, takes over.
                const float core = Clamp01(r + 0.5f - d);
                const float halo = std::exp(-d * d / (r * r * 3.0f)) * 0.35f;
                image.Blend(px, py, colour, bright * std::max(core, halo), BlendMode::Plus);
            }
        }
    }
}

void DrawAurora(Image& image, float top, float bottom, Colour colour, std::uint32_t seed)
{
    const float w = static_cast<float>(image.Width());
    const float span = bottom - top;
    for (int x = 0; x < image.Width(); ++x) {
        const float u = static_cast<float>(x) / w;
        // The curtain's lower edge folds and wanders; its light comes in
        // vertical rays and fades out in places, so it reads as a ribbon.
        const float edge = top + span * (0.5f + 0.3f * std::sin(u * 5.1f + static_cast<float>(seed % 7)) +
                                         0.2f * (FractalNoise(u * 5, 0.5f, 3, seed) - 0.5f) * 2);
        const float rays = 0.5f + 0.5f * FractalNoise(u * 70, 0.2f, 2, seed + 7);
        const float patches = SmoothStep(0.25f, 0.65f, FractalNoise(u * 3, 1.5f, 2, seed + 3));
        // Each column fades in over the first fifth of the width and out over the last fifth. A
        // column with zero strength is skipped entirely.
        const float strength = SmoothStep(0.0f, 0.2f, u) * SmoothStep(1.0f, 0.8f, u) * rays * patches;
        if (strength <= 0)
            continue;
        for (int y = static_cast<int>(edge - span * 0.8f); y < static_cast<int>(edge) + 10; ++y) {
            const float above = edge - static_cast<float>(y); // pixels above the lower edge
            // Below the edge the light dies within a few pixels (0.35·e⁻¹, about 0.13, at 3
            // pixels). Above it, the light decays over 0.22 of the span.
            const float light = above < 0 ? 0.35f * std::exp(above / 3.0f) : std::exp(-above / (span * 0.22f));
            // The colour shifts towards a second fixed colour with height, reaching it fully at
            // 0.7 of the span.
            const Colour tint = Mix(colour, Hex(0x9A7CFF), Clamp01(above / (span * 0.7f)));
            image.Blend(x, y, tint, 0.6f * strength * light, BlendMode::Plus);
        }
    }
}

void DrawSea(Image& image, float horizon, const SkyLook& look)
{
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    // Ripples: noise stretched along the horizon, finer towards it.
    const SampledGrid ripples(image.Width(), image.Height(), 2, [=](float x, float y) {
        // t is clamped at 0 so grid rows above the horizon still get valid frequencies.
        const float t = std::max(0.0f, (y - horizon) / (h - horizon));
        // At the horizon, ripples are about 15 per width across and only 2 pixels tall. At the
        // bottom there are about 165 per width, 12 pixels tall.
        return FractalNoise(x / w * (6 + 60 * t) * 2.5f, y / (2 + 10 * t), 3, 11);
    });
    for (int y = static_cast<int>(horizon); y < image.Height(); ++y) {
        const float t = (static_cast<float>(y) - horizon) / (h - horizon);
        // The square root darkens the water quickly: at t = 0.25 the base is already halfway to
        // abyss.
        const Colour base = Mix(Mix(look.horizon, palette::ocean, 0.8f), palette::abyss, std::sqrt(t));
        for (int x = 0; x < image.Width(); ++x) {
            const float u = static_cast<float>(x) / w;
            const float ripple = ripples.At(static_cast<float>(x), static_cast<float>(y));
            // The glow's reflection narrows with depth, its scale growing from 2.5 to 6.5. It also
            // dims to 30% at the bottom edge.
            const float dx = (u - look.glowX) * (2.5f + 4 * t);
            const float column = std::exp(-dx * dx * 6) * (1.0f - t * 0.7f);
            // ripple·1.4 - 0.2 breaks the reflected column into streaks wherever ripples are low.
            Colour c = Mix(base, look.glow, Clamp01(column * (ripple * 1.4f - 0.2f)));
            // Ice-coloured glints appear only where ripple exceeds 0.55, and they fade with depth.
            c = Mix(c, palette::ice, 0.12f * SmoothStep(0.55f, 0.9f, ripple) * (1 - t));
            image.Set(x, y, WithAlpha(c, 1));
        }
    }
}

void DrawIceberg(Image& image, float cx, float horizon, float width, float height, float glowX, std::uint32_t seed)
{
    // The outline: a ridge of random peaks between two sloping feet.
    std::vector<Point> ridge;
    Random random(seed);
    const int peaks = 7;
    // The feet sit one pixel below the horizon so the berg meets the sea without a gap.
    ridge.push_back({cx - width * 0.5f, horizon + 1});
    // There are interior ridge points for i = 1..6 at u = i/7. Each gets ±3% width jitter and
    // 65–100% of the sine hump's height.
    for (int i = 1; i < peaks; ++i) {
        const float u = static_cast<float>(i) / peaks;
        const float hump = std::sin(u * pi);
        ridge.push_back({cx - width * 0.5f + width * u + random.Between(-0.03f, 0.03f) * width,
                         horizon - height * hump * random.Between(0.65f, 1.0f)});
    }
    ridge.push_back({cx + width * 0.5f, horizon + 1});
    const Shape berg = Polygon(ridge);
    const Rect bounds{cx - width * 0.5f, horizon - height, cx + width * 0.5f, horizon + 1};
    // The berg's side facing the sky's glow is the lit one.
    const bool litFromLeft = glowX * static_cast<float>(image.Width()) < cx;
    const Paint light = [=](float x, float y) {
        const float across = (x - bounds.left) / bounds.Width();
        const float lit = litFromLeft ? 1 - across : across;
        const float down = Clamp01((y - bounds.top) / bounds.Height());
        // Colour runs from glacier on the shaded side to frost on the lit side, and up to half-way
        // towards ocean at the bottom.
        return Mix(Mix(palette::glacier, palette::frost, lit), palette::ocean, down * 0.5f);
    };
    const Field field = FieldAround(image, berg, bounds, 3);
    Fill(image, field, light);
    Bevel(image, field, 4, WithAlpha(palette::snow, 0.6f), WithAlpha(palette::deep, 0.4f));
    // Its reflection, squashed and faint.
    const Shape mirrored = [berg, horizon](float x, float y) { return berg(x, horizon - (y - horizon) * 1.6f) / 1.3f; };
    FillShape(
        image, mirrored,
        [=](float x, float y) {
            // The paint reads the berg's colour at the plain mirror row. Its alpha starts at 0.35
            // and falls to zero 0.6 heights below the horizon.
            return WithAlpha(light(x, 2 * horizon - y), 0.35f * Clamp01(1 - (y - horizon) / (height * 0.6f)));
        },
        BlendMode::Over, Rect{bounds.left, horizon, bounds.right, horizon + height * 0.7f}.Pixels());
}

void DrawFloe(Image& image, float cx, float cy, float rx, float ry, std::uint32_t seed)
{
    const float thickness = ry * 0.35f;
    // The rim's wobble round the floe, looked up by angle.
    auto wobbles = std::make_shared<SampledGrid>(721, 1, 1, [seed](float step, float) {
        const float angle = step / 720.0f * 2 * pi - pi;
        // Noise along a circle, so the rim closes without a seam.
        return 1.0f +
               0.16f * (FractalNoise(std::cos(angle) * 1.3f + 10, std::sin(angle) * 1.3f + 10, 4, seed) - 0.5f) * 2;
    });
    // Each returned shape centred at (x0, y0) takes its angle in radius-normalised space and maps
    // it back to the 0..720 sample index.
    auto rough = [=](float x0, float y0) {
        return [=](float x, float y) {
            const float angle = std::atan2((y - y0) / ry, (x - x0) / rx);
            const float wobble = wobbles->At((angle + pi) / (2 * pi) * 720.0f, 0);
            return Ellipse(x0, y0, rx * wobble, ry * wobble)(x, y);
        };
    };
    // The bounds leave 20% slack around the radii plus the thickness below.
    const Rect bounds{cx - rx * 1.2f, cy - ry * 1.2f, cx + rx * 1.2f, cy + ry * 1.2f + thickness};
    // Shadow in the water, then the ice edge, then the snowy top.
    SoftShadow(image, FieldAround(image, rough(cx, cy + thickness), bounds, ry * 0.6f), 0, ry * 0.15f, ry * 0.35f,
               WithAlpha(palette::ink, 0.55f));
    // The edge is the top swept down through the floe's thickness.
    std::vector<Shape> layers;
    // Six copies, shifted down by 1/6 to 6/6 of the thickness, sweep out the side. The top itself,
    // at k = 0, is drawn afterwards over them.
    for (int k = 1; k <= 6; ++k)
        layers.push_back(rough(cx, cy + thickness * static_cast<float>(k) / 6.0f));
    const Field side = FieldAround(image, Union(std::move(layers)), bounds, 4);
    Fill(image, side, VerticalGradient(cy, cy + ry + thickness, palette::glacier, palette::deep));
    const Field top = FieldAround(image, rough(cx, cy), bounds, 6);
    Look look;
    look.fill = RadialGradient(cx - rx * 0.3f, cy - ry * 0.4f, rx * 1.3f,
                               {{0, palette::snow}, {0.6f, palette::frost}, {1, palette::ice}});
    look.innerGlow = WithAlpha(palette::glacier, 0.35f);
    look.innerGlowWidth = ry * 0.25f;
    look.bevelWidth = 2.5f;
    look.bevelLight = WithAlpha(palette::snow, 0.9f);
    look.bevelDark = WithAlpha(palette::ocean, 0.5f);
    DrawLook(image, top, look);
}

void DrawIgloo(Image& image, float cx, float y, float radius)
{
    // The bounds cover only the upper half-disc, since the dome is cut at y.
    const Rect bounds{cx - radius, y - radius, cx + radius, y};
    const Shape dome = Intersection(Circle(cx, y, radius),
                                    RoundedBox(cx - radius - 1, y - radius - 1, cx + radius + 1, y, 0));
    DrawIconPart(image, dome, bounds,
                 RadialGradient(cx - radius * 0.4f, y - radius * 0.7f, radius * 1.4f,
                                {{0, palette::snow}, {0.7f, palette::frost}, {1, palette::ice}}),
                 std::max(1.0f, radius * 0.04f));
    // Snow blocks: three courses, their joints staggered.
    const Colour joint = WithAlpha(palette::glacier, 0.6f);
    const float line = radius * 0.025f;
    // Two horizontal joints split the dome into three courses at 0.33 and 0.62 of the radius.
    // Intersecting with the dome stops them at the curve.
    for (float k : {0.33f, 0.62f}) {
        FillShape(image,
                  Intersection(dome, Capsule({cx - radius, y - radius * k}, {cx + radius, y - radius * k}, line)),
                  Solid(joint), BlendMode::Over, bounds.Pixels(2));
    }
    struct Course {
        float low, high;
        std::vector<float> joints;
    };
    // Vertical joint offsets are fractions of the radius. Each course's offsets differ from its
    // neighbours' so the joints stagger.
    const Course courses[] = {{0, 0.33f, {-0.62f, 0.62f}},
                              {0.33f, 0.62f, {-0.35f, 0.05f, 0.45f}},
                              {0.62f, 0.9f, {-0.15f, 0.2f}}};
    for (const Course& course : courses) {
        for (float u : course.joints) {
            const Shape cut = Capsule({cx + u * radius, y - radius * course.low},
                                      {cx + u * radius, y - radius * course.high}, line);
            FillShape(image, Intersection(dome, cut), Solid(joint), BlendMode::Over, bounds.Pixels(2));
        }
    }
    // The door is a half-disc of 0.38 radius on the base line, painted over the joints.
    const Shape door = Intersection(Circle(cx, y, radius * 0.38f),
                                    RoundedBox(cx - radius, y - radius, cx + radius, y, 0));
    FillShape(image, door, VerticalGradient(y - radius * 0.38f, y, Hex(0xFFC878), palette::ember), BlendMode::Over,
              bounds.Pixels(2));
    // Plus blending makes the light around the door add brightness to the snow.
    Glow(image, FieldAround(image, door, bounds, radius * 0.6f), radius * 0.5f, WithAlpha(palette::amber, 0.4f),
         BlendMode::Plus);
}
