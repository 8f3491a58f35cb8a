/*
 * Draws whole numbers into a seven-cell row of digit glyphs, padded with zeros, from the left, or
 * ending at the right edge. Each form formats the number with snprintf and hands the text to
 * DrawText, which maps it character by character. Layout must come first to place the cells and
 * load the digits.
 */
#include "ui/widgets/LongNumberText.h"

#include <cstdio>

namespace {

// Room for any 32-bit value in either format.
using NumberBuffer = char[16];

} // namespace

void CGLongNumberText::Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour)
{
    cells.Layout(left, top, size, colour);
    digits.Load();
}

void CGLongNumberText::DrawText(std::string_view text, int firstCell)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        cells.Draw(firstCell + static_cast<int>(i), digits.Character(text[i]));
}

void CGLongNumberText::DrawPadded(int value)
{
    NumberBuffer text;
    // The value 42 gives "0000042", one digit per cell.
    const int length = std::snprintf(text, sizeof text, "%07d", value);
    DrawText({text, static_cast<std::size_t>(length)}, 0);
}

void CGLongNumberText::DrawLeft(int value)
{
    NumberBuffer text;
    const int length = std::snprintf(text, sizeof text, "%d", value);
    DrawText({text, static_cast<std::size_t>(length)}, 0);
}

void CGLongNumberText::DrawRight(int value)
{
    NumberBuffer text;
    const int length = std::snprintf(text, sizeof text, "%d", value);
    // For 42 the length is 2, so the text starts at cell 7 - 2 = 5 and the units land in the last
    // cell.
    DrawText({text, static_cast<std::size_t>(length)}, cells.kCount - length);
}

void CGLongNumberText::Release()
{
    cells.Release();
    digits.Forget();
}
