// The start-up pictures: "L_EMPTY.JPG", the night sea the logos fade in over,
// and the two logos "L1.JPG" (the game) and "L2.JPG" (the studio), each the
// same sea with its mark. The game shows the top three quarters of these
// square pictures over a 4:3 screen.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Scenery.h"

namespace {

// Square pictures of which only the top 768 rows show on screen, so the marks, the horizon and the
// labels all keep above that row.
constexpr int size = 1024;
constexpr float shown = size * 0.75f; // rows the game shows
constexpr float horizon = 560;

// One look shared by the sky, the sea and both icebergs, which take its glowX, so all of them
// match.
const SkyLook night{palette::ink, palette::abyss, Hex(0x123A66), Hex(0x2E6E96), 0.5f};

Image NightSea()
{
    // Each layer is drawn over the one before: sky, then stars and auroras, then the sea and the
    // icebergs at the horizon row.
    Image image(size, size);
    DrawSky(image, horizon, night);
    DrawStars(image, horizon, 420, 1234);
    DrawAurora(image, 120, 260, Hex(0x4CFFC4), 99);
    DrawAurora(image, 230, 330, Hex(0x6CFFD8), 41);
    DrawSea(image, horizon, night);
    DrawIceberg(image, 140, horizon, 240, 60, night.glowX, 3);
    DrawIceberg(image, 880, horizon, 300, 85, night.glowX, 4);
    return image;
}

Image GameLogo(const Font& font)
{
    // Each logo starts from a fresh sea, so it shares the empty picture's background and fades in
    // over it without a jump.
    Image image = NightSea();
    DrawFloe(image, 512, 500, 330, 48, 17);
    DrawIgloo(image, 700, 506, 40);
    // The title sits in rows 250..420, above the floe at 500 and the horizon at 560; the subtitle
    // follows at 600..650.
    DrawTitle(image, font, "FLOEBOUND", Rect{70, 250, size - 70.0f, 420}, 132, Tone::Normal);
    DrawSnowflake(image, 512, 190, 34, palette::ice);
    DrawLabel(image, font, "ADVENTURES ON THE ICE", Rect{200, 600, size - 200.0f, 650}, 28, Tone::Highlighted);
    return image;
}

// The studio's mark: a lantern glowing in an ice ring.
void DrawLantern(Image& image, float cx, float cy)
{
    // The 240-wide badge square bounds every part of the mark; at cy = 250 it spans rows 130..370,
    // clear of the name at 400.
    const Rect badge{cx - 120, cy - 120, cx + 120, cy + 120};
    const Field ring = FieldAround(image, Circle(cx, cy, 112), badge, 30);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.7f);
    look.shadowDy = 8;
    look.shadowSoftness = 10;
    look.glow = WithAlpha(palette::glacier, 0.45f);
    look.glowRadius = 26;
    look.outline = palette::ice;
    look.outlineWidth = 5;
    look.fill = RadialGradient(cx, cy - 30, 150, {{0, palette::ocean}, {1, palette::abyss}});
    look.bevelWidth = 8;
    look.bevelLight = WithAlpha(palette::snow, 0.7f);
    look.bevelDark = WithAlpha(palette::ink, 0.5f);
    DrawLook(image, ring, look);

    const Paint brass = VerticalGradient(cy - 90, cy + 80, palette::gold, palette::ember);
    // The handle: the upper half of a ring, cut by a box that ends at the ring's centre row.
    DrawIconPart(image, Intersection(Ring(cx, cy - 70, 24, 5), RoundedBox(cx - 40, cy - 100, cx + 40, cy - 70, 0)),
                 badge, brass, 3);
    DrawIconPart(image, Polygon({{cx - 40, cy - 46}, {cx - 22, cy - 70}, {cx + 22, cy - 70}, {cx + 40, cy - 46}}),
                 badge, brass, 3);
    const Rect glass{cx - 34, cy - 46, cx + 34, cy + 52};
    const Field light = FieldAround(image, RoundedBox(glass.left, glass.top, glass.right, glass.bottom, 10), glass, 60);
    // The glow is added before the glass, so the glass covers its inner part and only the halo
    // shows round it.
    Glow(image, light, 60, WithAlpha(palette::amber, 0.5f), BlendMode::Plus);
    DrawIconPart(image, RoundedBox(glass.left, glass.top, glass.right, glass.bottom, 10), badge,
                 RadialGradient(cx, cy + 4, 48, {{0, Hex(0xFFF6D8)}, {0.35f, palette::gold}, {1, palette::ember}}), 3);
    DrawSnowflake(image, cx, cy + 3, 22, WithAlpha(palette::snow, 0.85f));
    // Two dark bars on the glass, clipped to its pixels.
    for (float x : {cx - 12.0f, cx + 12.0f})
        FillShape(image, Capsule({x, glass.top + 4}, {x, glass.bottom - 4}, 1.6f),
                  Solid(WithAlpha(Hex(0x7A3A10), 0.5f)), BlendMode::Over, glass.Pixels(2));
    DrawIconPart(image, RoundedBox(cx - 44, cy + 52, cx + 44, cy + 68, 6), badge, brass, 3);
}

Image StudioLogo(const Font& font)
{
    Image image = NightSea();
    DrawLantern(image, 512, 250);
    DrawTitle(image, font, "SNOWLANTERN", Rect{90, 400, size - 90.0f, 500}, 84, Tone::Normal);
    DrawLabel(image, font, "G A M E S", Rect{300, 520, size - 300.0f, 570}, 34, Tone::Highlighted);
    return image;
}

} // namespace

Pictures LogoPictures(const Font& font)
{
    // Checked at compile time: the horizon row 560 lies above the last shown row 768.
    static_assert(shown > horizon, "the horizon must lie in the shown part");
    Pictures pictures;
    pictures.push_back({"L_EMPTY.JPG", NightSea(), PictureFormat::Jpeg});
    pictures.push_back({"L1.JPG", GameLogo(font), PictureFormat::Jpeg});
    pictures.push_back({"L2.JPG", StudioLogo(font), PictureFormat::Jpeg});
    return pictures;
}
