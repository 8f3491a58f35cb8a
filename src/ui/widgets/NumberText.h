#pragma once
// CGNumberText: one or two digits and an optional symbol glyph (the lives
// counter, the places of the high-score table).
#include "ui/widgets/CellRow.h"
#include "ui/widgets/Glyphs.h"

class CGNumberText {
public:
    void Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour);
    // From cell 0: the digits, then the symbol.
    void DrawLeft(int value, int withSymbol);
    // Units in cell 1, tens in cell 0; the symbol in cell 2.
    void DrawRight(int value, int withSymbol);
    void Release();
    bool Suspend() { return cells.Suspend(); }
    bool Resume() { return cells.Resume(); }

private:
    CGCellRow<5> cells;
    CGDigitGlyphs digits;
    // The glyph the digit pattern names for 11.
    CGTexture* symbol = nullptr;
};
