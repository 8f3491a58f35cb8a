#pragma once
// CGLongNumberText: up to seven digits (scores and tally figures).
#include "ui/widgets/CellRow.h"
#include "ui/widgets/Glyphs.h"

#include <string_view>

class CGLongNumberText {
public:
    void Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour);
    // Seven digits with leading zeros.
    void DrawPadded(int value);
    // From cell 0 rightwards.
    void DrawLeft(int value);
    // The last digit in cell 6, the others leftwards.
    void DrawRight(int value);
    void Release();
    bool Suspend() { return cells.Suspend(); }
    bool Resume() { return cells.Resume(); }

private:
    // Characters without a glyph (a minus sign) and cells past the row are skipped.
    void DrawText(std::string_view text, int firstCell);

    CGCellRow<7> cells;
    CGDigitGlyphs digits;
};
