/*
 * Draws one or two digits plus the glyph named "11.DDS" into a five-cell row. The digits come from
 * the shared digit glyphs. Layout loads these textures and places the cells before any Draw call,
 * and Release drops them.
 */
#include "ui/widgets/NumberText.h"
#include "ui/ScreenTexture.h"

void CGNumberText::Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour)
{
    cells.Layout(left, top, size, colour);
    digits.Load();
    symbol = GetTransparentTexture("11.DDS");
}

// With the symbol, 7 fills cells 0 and 1, while 12 fills cells 0, 1 and 2.
void CGNumberText::DrawLeft(int value, int withSymbol)
{
    int next = 0;
    if (value < 10) {
        cells.Draw(next++, digits.Digit(value));
    } else {
        cells.Draw(next++, digits.Digit(value / 10));
        cells.Draw(next++, digits.Digit(value % 10));
    }
    if (withSymbol)
        cells.Draw(next, symbol);
}

void CGNumberText::DrawRight(int value, int withSymbol)
{
    if (withSymbol)
        cells.Draw(2, symbol);
    if (value < 10) {
        cells.Draw(1, digits.Digit(value));
    } else {
        cells.Draw(0, digits.Digit(value / 10));
        cells.Draw(1, digits.Digit(value % 10));
    }
}

void CGNumberText::Release()
{
    cells.Release();
    digits.Forget();
    symbol = nullptr;
}
