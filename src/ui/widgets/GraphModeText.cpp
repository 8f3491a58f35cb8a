/*
 * Turns a display mode into a row of glyph cells. Format pads the width, height and refresh-rate
 * text to a fixed shape. Draw then maps each character through GlyphFor to a digit, x or H
 * texture, and any other character to a null glyph. Layout must run before Draw, since it places
 * the cells and loads the textures, and Release drops them again.
 */
#include "ui/widgets/GraphModeText.h"
#include "ui/ScreenTexture.h"

#include <cstdio>

namespace {

// Every call passes three ints; a format with fewer conversions ignores the extra ones, as printf
// does. The string keeps the length snprintf reports.
std::string Printed(const char* format, int a, int b, int c = 0)
{
    char text[64];
    const int length = std::snprintf(text, sizeof text, format, a, b, c);
    return std::string(text, static_cast<std::size_t>(length));
}

} // namespace

std::string CGGraphModeText::Format(int width, int height, int refreshRate)
{
    // With a rate, each size is padded toward fourteen characters, one per cell: "640x480 60H"
    // (11) becomes "640 x 480  60H", "1024x768 60H" (12) becomes "1024 x 768 60H", and "1280x1024
    // 60H" (13) becomes "1280x1024  60H".
    if (refreshRate != 0) {
        const std::string text = Printed("%dx%d %dH", width, height, refreshRate);
        switch (text.size()) {
        case 13: return Printed("%dx%d  %dH", width, height, refreshRate);
        case 12: return Printed("%d x %d %dH", width, height, refreshRate);
        case 11: return Printed("%d x %d  %dH", width, height, refreshRate);
        default: return text;
        }
    }
    // Without a rate, "640x480" (7) becomes "  640 x 480  " and "1280x1024" (9) becomes " 1280 x
    // 1024 ".
    const std::string text = Printed("%dx%d", width, height);
    switch (text.size()) {
    case 7:
    case 8: return Printed("  %d x %d  ", width, height);
    case 9: return Printed(" %d x %d ", width, height);
    default: return text;
    }
}

void CGGraphModeText::Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour)
{
    cells.Layout(left, top, size, colour);
    digits.Load();
    letterX = GetTransparentTexture("12.DDS");
    letterH = GetTransparentTexture("13.DDS");
}

const CGTexture* CGGraphModeText::GlyphFor(char c) const
{
    if (c == 'x')
        return letterX;
    if (c == 'H')
        return letterH;
    return digits.Character(c);
}

void CGGraphModeText::Draw(int width, int height, int refreshRate)
{
    const std::string text = Format(width, height, refreshRate);
    for (std::size_t i = 0; i < text.size(); ++i)
        cells.Draw(static_cast<int>(i), GlyphFor(text[i]));
}

void CGGraphModeText::Release()
{
    cells.Release();
    digits.Forget();
    letterX = letterH = nullptr;
}
