// The key help beside the name entry: which keys change a letter, go on to
// the next one and go back. Shown as a square W/4 wide in the lower right.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

Pictures KeyHelpPictures(const Font& font)
{
    constexpr int size = 256;
    Image image(size, size);
    DrawPlate(image, Rect{6, 6, 250, 250}, 22, Tone::Normal, 0.85f);
    DrawLabel(image, font, "KEYS", Rect{20, 14, 236, 44}, 18, Tone::Highlighted);

    DrawKeyCap(image, font, Rect{20, 60, 66, 104}, "U", Tone::Normal);
    DrawKeyCap(image, font, Rect{72, 60, 118, 104}, "D", Tone::Normal);
    DrawLabel(image, font, "LETTER", Rect{126, 62, 240, 102}, 18, Tone::Normal, Align::Left);

    DrawKeyCap(image, font, Rect{20, 122, 118, 166}, "ENTER", Tone::Normal);
    DrawLabel(image, font, "NEXT", Rect{126, 124, 240, 164}, 18, Tone::Normal, Align::Left);

    DrawKeyCap(image, font, Rect{20, 184, 118, 228}, "BACKSPACE", Tone::Normal);
    DrawLabel(image, font, "BACK", Rect{126, 186, 240, 226}, 18, Tone::Normal, Align::Left);

    Pictures pictures;
    pictures.push_back({"USERHELP.DDS", std::move(image), PictureFormat::DdsArgb});
    return pictures;
}
