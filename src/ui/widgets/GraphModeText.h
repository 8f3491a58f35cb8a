#pragma once
// CGGraphModeText: a display mode such as "640 x 480  60H", padded so that
// the columns of every mode stay in place.
#include "ui/widgets/CellRow.h"
#include "ui/widgets/Glyphs.h"

#include <string>

class CGGraphModeText {
public:
    void Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour);
    // Digits show their glyphs, x and H theirs, blanks leave their cell empty.
    void Draw(int width, int height, int refreshRate);
    void Release();
    bool Suspend() { return cells.Suspend(); }
    bool Resume() { return cells.Resume(); }

    // The text drawn for a mode; refresh rate 0 leaves the rate out.
    static std::string Format(int width, int height, int refreshRate);

private:
    const CGTexture* GlyphFor(char c) const;

    CGCellRow<14> cells;
    CGDigitGlyphs digits;
    CGTexture* letterX = nullptr;
    CGTexture* letterH = nullptr;
};
