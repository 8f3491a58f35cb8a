// Caption strips: the high-score title, the level-intro and name-entry
// captions ("HISCORES.DDS"), the yes/no question with the game-over caption
// ("AREYOU.DDS", "AREYOU2.DDS") and the level-end labels with the Space
// prompt ("SCORE.DDS"). The game shows fixed bands of each; the shapes of
// those bands (width : height) are noted with each one.
#include "tools/databuilder/art/Art.h"
#include "tools/databuilder/art/Palette.h"
#include "tools/databuilder/art/Widgets.h"

#include <array>

namespace {

constexpr int size = 512;

Image HighScores(const Font& font)
{
    Image image(size, size);
    // Title band v 0..0.25, shown 4 : 1.
    DrawTitle(image, font, "HIGH SCORES", Rect{92, 14, 420, 114}, 46, Tone::Normal);
    DrawSnowflake(image, 40, 64, 22, palette::ice);
    DrawSnowflake(image, 472, 64, 22, palette::ice);
    // Level-intro caption, v 0.6..0.8, shown 5 : 1.
    DrawTitle(image, font, "GET READY!", Rect{24, 0.6f * size + 10, 488, 0.8f * size - 10}, 48, Tone::Highlighted);
    // Name-entry caption, v 0.8..1, shown 5 : 1 with the name to its right.
    DrawTitle(image, font, "YOUR NAME:", Rect{20, 0.8f * size + 14, 496, size - 14.0f}, 40, Tone::Normal, Align::Right);
    return image;
}

// An answer square: the chosen one lit warm, so it stands out at a glance.
void DrawAnswer(Image& image, const Font& font, const std::string& word, Rect box, bool chosen)
{
    if (!chosen) {
        DrawPlate(image, box, 12, Tone::Normal, 0.95f);
        DrawLabel(image, font, word, box.Inset(6, 8), 16, Tone::Normal);
        return;
    }
    const Field field = FieldAround(image, RoundedBox(box.left, box.top, box.right, box.bottom, 12), box, 16);
    Look look;
    look.shadow = WithAlpha(palette::ink, 0.6f);
    look.shadowDy = 2.5f;
    look.shadowSoftness = 3;
    look.glow = WithAlpha(palette::amber, 0.7f);
    look.glowRadius = 12;
    look.outline = palette::gold;
    look.outlineWidth = 2;
    look.fill = VerticalGradient(box.top, box.bottom, palette::amber, palette::ember);
    look.bevelWidth = 3;
    look.bevelLight = WithAlpha(palette::snow, 0.7f);
    look.bevelDark = WithAlpha(Hex(0x7A2E0A), 0.5f);
    DrawLook(image, field, look);
    DrawLabel(image, font, word, box.Inset(6, 8), 16, Tone::Normal);
}

// The question box, v 0.02..0.5, shown b wide and 0.48 b tall; the game
// answers the mouse in two squares whose corners it gives as fractions of
// b: yes from (0.17578125, 0.15625) to (0.283203125, 0.263671875) below
// the box's top, no from x 0.712890625 to 0.8203125.
Image Question(const Font& font, bool yesHighlighted)
{
    Image image(size, size);
    const float top = 0.02f * size;
    DrawPlate(image, Rect{10, top + 8, size - 10.0f, top + 166}, 26, Tone::Normal, 0.94f);
    DrawTitle(image, font, "ARE YOU SURE?", Rect{40, top + 18, size - 40.0f, top + 66}, 30, Tone::Normal);
    const float boxTop = top + 0.15625f * size, boxBottom = top + 0.263671875f * size;
    const Rect yes{0.17578125f * size, boxTop, 0.283203125f * size, boxBottom};
    const Rect no{0.712890625f * size, boxTop, 0.8203125f * size, boxBottom};
    DrawAnswer(image, font, "YES", yes, yesHighlighted);
    DrawAnswer(image, font, "NO", no, !yesHighlighted);

    // Game-over caption, v 0.6..1, shown 5 : 2.
    DrawTitle(image, font, "GAME OVER", Rect{20, 0.6f * size + 20, size - 20.0f, size - 20.0f}, 72, Tone::Highlighted);
    return image;
}

// Level-end labels, k = 1..3 in the quarter bands from the top, each shown
// 8 q wide and 2 q tall while the figure's digits, q tall, start 6 q from
// the label's left: the words keep to the left three quarters, their
// capitals centred on the figure's middle, just above the band's centre.
// The prompt, v 0.78125..0.9375, is shown 6.4 : 1.
Image Score(const Font& font)
{
    Image image(size, size);
    static const std::array<const char*, 3> labels{"TIME BONUS", "ENEMIES", "DIAMONDS"};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const float top = 128.0f * static_cast<float>(k);
        const float middle = top + 128.0f * (0.5f - 1.0f / 32.0f);
        DrawTitle(image, font, labels[k], Rect{16, middle - 28, 352, middle + 28}, 30, Tone::Normal, Align::Right);
    }
    const float promptTop = 0.78125f * size, promptBottom = 0.9375f * size;
    const float middle = (promptTop + promptBottom) * 0.5f;
    DrawTitle(image, font, "PRESS", Rect{60, promptTop + 8, 240, promptBottom - 8}, 28, Tone::Highlighted,
              Align::Right);
    DrawKeyCap(image, font, Rect{262, middle - 26, 452, middle + 26}, "SPACE", Tone::Highlighted);
    return image;
}

} // namespace

Pictures CaptionPictures(const Font& font)
{
    Pictures pictures;
    pictures.push_back({"HISCORES.DDS", HighScores(font), PictureFormat::DdsArgb});
    pictures.push_back({"AREYOU.DDS", Question(font, false), PictureFormat::DdsArgb});
    pictures.push_back({"AREYOU2.DDS", Question(font, true), PictureFormat::DdsArgb});
    pictures.push_back({"SCORE.DDS", Score(font), PictureFormat::DdsArgb});
    return pictures;
}
