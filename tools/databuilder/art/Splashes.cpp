// The two full-screen pictures: "B1.JPG" behind the menus and cut scenes,
// and "C1.JPG" after the last board and when the game closes. Like the logos
// they are square and the game shows their top three quarters.
//
// The menus stand on the right half and the player's name at the top from
// 35 % of the width, so B1 keeps its detail on the left and low, with the
// game's name small in the top left corner.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Scenery.h"

namespace {

constexpr int size = 1024;

Image MenuBackground(const Font& font)
{
    const float horizon = 440;
    const SkyLook dusk{palette::ink, palette::deep, Hex(0x3E7EB4), Hex(0xFFB466), 0.28f};
    Image image(size, size);
    DrawSky(image, horizon, dusk);
    DrawStars(image, horizon * 0.7f, 160, 77);
    DrawAurora(image, 80, 190, Hex(0x5CFFD2), 31);
    DrawAurora(image, 170, 250, Hex(0x5CFFD2), 12);
    DrawSea(image, horizon, dusk);
    DrawIceberg(image, 120, horizon, 260, 92, dusk.glowX, 8);
    DrawIceberg(image, 560, horizon, 130, 38, dusk.glowX, 9);
    DrawIceberg(image, 850, horizon, 360, 140, dusk.glowX, 10);
    DrawFloe(image, 720, 520, 120, 22, 21);
    DrawFloe(image, 430, 600, 150, 30, 22);
    DrawFloe(image, 190, 680, 230, 50, 23);
    DrawIgloo(image, 160, 688, 58);
    DrawFloe(image, 900, 720, 190, 40, 24);
    DrawTitle(image, font, "FLOEBOUND", Rect{28, 22, 330, 82}, 40, Tone::Normal, Align::Left);
    return image;
}

Image Farewell(const Font& font)
{
    const float horizon = 470;
    const SkyLook dawn{palette::deep, Hex(0x2C6AAA), Hex(0xFFC27A), Hex(0xFFE0A0), 0.5f};
    Image image(size, size);
    DrawSky(image, horizon, dawn);
    DrawStars(image, horizon * 0.35f, 60, 5);
    // The sun, half risen.
    const Rect sun{512 - 70, horizon - 70, 512 + 70, horizon + 70};
    const Field disc = FieldAround(image, Circle(512, horizon, 62), sun, 120);
    Glow(image, disc, 120, WithAlpha(palette::gold, 0.5f), BlendMode::Plus);
    Fill(image, disc, RadialGradient(512, horizon, 62, {{0, Hex(0xFFF8E0)}, {1, palette::gold}}));
    DrawSea(image, horizon, dawn);
    DrawIceberg(image, 170, horizon, 300, 100, dawn.glowX, 12);
    DrawIceberg(image, 860, horizon, 280, 80, dawn.glowX, 13);
    DrawFloe(image, 300, 620, 210, 45, 31);
    DrawIgloo(image, 330, 628, 62);
    DrawFloe(image, 760, 680, 240, 50, 32);
    DrawTitle(image, font, "THANKS FOR PLAYING", Rect{70, 120, size - 70.0f, 240}, 80, Tone::Highlighted);
    DrawLabel(image, font, "SEE YOU ON THE ICE", Rect{250, 262, size - 250.0f, 306}, 30, Tone::Normal);
    return image;
}

} // namespace

Pictures SplashPictures(const Font& font)
{
    Pictures pictures;
    pictures.push_back({"B1.JPG", MenuBackground(font), PictureFormat::Jpeg});
    pictures.push_back({"C1.JPG", Farewell(font), PictureFormat::Jpeg});
    return pictures;
}
