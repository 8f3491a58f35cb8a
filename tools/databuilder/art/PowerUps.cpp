// "POWERUP.JPG": the title and the six bonus explanations shown along the
// letterbox's bottom bar on the scripted demonstration boards. A JPEG has no
// alpha, so each panel is a complete banner filling its texture area: the
// title (0.2, 0.03125)-(0.8, 0.15625) and panel i = 1..6 (0.1, v)-(0.9,
// v + 0.125) with v = 0.15625 + 0.125 (i - 1). Each banner keeps a margin
// of the background colour so filtering at the area edges blends into it.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Icons.h"
#include "tools/databuilder/art/Palette.h"

#include <array>

namespace {

constexpr int size = 512;
constexpr Colour background = palette::abyss;

void Banner(Image& image, Rect area)
{
    const Rect plate = area.Inset(3, 3);
    const Field field = FieldAround(image, RoundedBox(plate.left, plate.top, plate.right, plate.bottom, 10), plate, 4);
    Look look;
    look.outline = palette::gold;
    look.outlineWidth = 1.5f;
    look.fill = VerticalGradient(plate.top, plate.bottom, palette::ocean, palette::deep);
    look.innerGlow = WithAlpha(palette::ice, 0.25f);
    look.innerGlowWidth = 10;
    look.bevelWidth = 2;
    look.bevelLight = WithAlpha(palette::snow, 0.5f);
    look.bevelDark = WithAlpha(palette::ink, 0.5f);
    DrawLook(image, field, look);
}

struct Explanation {
    BonusSymbol symbol;
    const char* name;
    const char* effect;
};

} // namespace

Pictures PowerUpPictures(const Font& font)
{
    Image image(size, size, background);
    // On screen the first explanation panel covers the last thirtieth of
    // the title's area, so the title's banner keeps in from both ends.
    const Rect titleArea{0.2f * size, 0.03125f * size, 0.8f * size, 0.15625f * size};
    const Rect title = titleArea.Inset(0.04f * (titleArea.right - titleArea.left), 0);
    Banner(image, title);
    DrawTitle(image, font, "BONUS", title.Inset(30, 12), 28, Tone::Highlighted);
    DrawSnowflake(image, title.left + 26, title.CentreY(), 13, palette::gold);
    DrawSnowflake(image, title.right - 26, title.CentreY(), 13, palette::gold);

    // In the order of the boards' demonstration kinds 1..6.
    static const std::array<Explanation, 6> panels{{
        {BonusSymbol::ExtraLife, "EXTRA LIFE", "ONE MORE TRY FOR THE HERO"},
        {BonusSymbol::DoubleFish, "MORE FISH", "CARRY TWO FISH AT ONCE"},
        {BonusSymbol::Speed, "FAST MOVE", "QUICKER JUMPS FOR A WHILE"},
        {BonusSymbol::Helmet, "VIKING HELMET", "DEFEAT ENEMIES ON CONTACT"},
        {BonusSymbol::Freeze, "FREEZE", "ENEMIES STAND FROZEN"},
        {BonusSymbol::TimeStop, "SUPER HERO", "THE CLOCK STOPS"},
    }};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const float top = (0.15625f + 0.125f * static_cast<float>(i)) * size;
        const Rect area{0.1f * size, top, 0.9f * size, top + 0.125f * size};
        Banner(image, area);
        DrawBonusSymbol(image, panels[i].symbol, Rect{area.left + 10, top + 6, area.left + 62, top + 58});
        DrawLabel(image, font, panels[i].name, Rect{area.left + 74, top + 7, area.right - 12, top + 31}, 17,
                  Tone::Highlighted, Align::Left);
        DrawLabel(image, font, panels[i].effect, Rect{area.left + 74, top + 35, area.right - 12, top + 56}, 12,
                  Tone::Normal, Align::Left);
    }
    Pictures pictures;
    pictures.push_back({"POWERUP.JPG", std::move(image), PictureFormat::Jpeg});
    return pictures;
}
