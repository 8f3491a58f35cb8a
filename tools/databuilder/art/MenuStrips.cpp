// The strips of the main menu, the in-game menu and the difficulty choice.
// Each entry shows one horizontal band of its strip; the game cuts the bands
// at fixed texture areas and builds the mouse masks from the normal strip's
// alpha, so every plate stays inside its band with clear space around it.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

#include <array>

namespace {

constexpr int size = 512;

// Main menu: six bands of 1/8 from v = 0.25; an entry is drawn b wide and
// b/8 tall, so the bands keep the 8:1 shape of the plates.
Image MainMenu(const Font& font, Tone tone)
{
    static const std::array<const char*, 6> entries{"CONTINUE",    "NEW GAME", "PLAYERS",
                                                    "HIGH SCORES", "OPTIONS",  "QUIT"};
    Image image(size, size);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float top = 128.0f + 64.0f * static_cast<float>(i);
        const Rect plate{40, top + 8, 472, top + 56};
        DrawPlate(image, plate, 16, tone, 0.9f, 7);
        const Colour flake = tone == Tone::Highlighted ? palette::gold : WithAlpha(palette::ice, 0.55f);
        DrawSnowflake(image, plate.left + 30, plate.CentreY(), 12, flake);
        DrawSnowflake(image, plate.right - 30, plate.CentreY(), 12, flake);
        DrawLabel(image, font, entries[i], plate.Inset(56, 6), 22, tone);
    }
    return image;
}

// In-game menu: four bands 0.2 tall from v = 0.02, u 0.1..0.9. On screen an
// entry starts two thirds of its height below the one above, so each plate
// keeps to the middle of its band and the overlapping rectangles never put
// two plates under one mouse position.
Image GameMenu(const Font& font, Tone tone)
{
    static const std::array<const char*, 4> entries{"RESUME", "OPTIONS", "END GAME", "QUIT"};
    Image image(size, size);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float top = size * (0.02f + 0.2f * static_cast<float>(i));
        const Rect plate{64, top + 26, 448, top + 76};
        DrawPlate(image, plate, 18, tone);
        DrawLabel(image, font, entries[i], plate.Inset(24, 6), 24, tone);
    }
    return image;
}

// Difficulty: three bands of a third, each shown W/4 by W/12; the number of
// snowflakes under the word tells the steepness.
Image Difficulty(const Font& font, Tone tone)
{
    static const std::array<const char*, 3> entries{"EASY", "MEDIUM", "HARD"};
    Image image(size, size);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const float top = size * static_cast<float>(i) / 3.0f;
        const Rect plate{28, top + 22, 484, top + 148};
        DrawPlate(image, plate, 30, tone);
        DrawLabel(image, font, entries[i], Rect{plate.left + 20, plate.top + 8, plate.right - 20, plate.top + 82}, 44,
                  tone);
        const Colour flake = tone == Tone::Highlighted ? palette::gold : palette::ice;
        const int count = static_cast<int>(i) + 1;
        for (int k = 0; k < count; ++k) {
            const float x = plate.CentreX() + (static_cast<float>(k) - static_cast<float>(count - 1) * 0.5f) * 40.0f;
            DrawSnowflake(image, x, plate.bottom - 28, 14, flake);
        }
    }
    return image;
}

} // namespace

Pictures MenuStripPictures(const Font& font)
{
    Pictures pictures;
    pictures.push_back({"MAINMENU.DDS", MainMenu(font, Tone::Normal), PictureFormat::DdsHitMask});
    pictures.push_back({"MAINMENU2.DDS", MainMenu(font, Tone::Highlighted), PictureFormat::DdsHitMask});
    pictures.push_back({"GAMEMENU.DDS", GameMenu(font, Tone::Normal), PictureFormat::DdsHitMask});
    pictures.push_back({"GAMEMENU2.DDS", GameMenu(font, Tone::Highlighted), PictureFormat::DdsHitMask});
    pictures.push_back({"DIFLEVEL.DDS", Difficulty(font, Tone::Normal), PictureFormat::DdsHitMask});
    pictures.push_back({"DIFLEVEL2.DDS", Difficulty(font, Tone::Highlighted), PictureFormat::DdsHitMask});
    return pictures;
}
