#pragma once
// CGEditText: a five-letter name, optionally edited with a blinking cursor
// letter. Letter codes: 0 the blank, 1..26 the letters A..Z.
#include "ui/widgets/CellRow.h"
#include "ui/widgets/Glyphs.h"

#include <cstdint>

class CGEditText {
public:
    static constexpr int kLength = 5;

    void Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour);
    // Each cell shows its letter (blanks only with showBlanks); while
    // editing, the letter at the cursor shows only in the second half of
    // every 500 ms, so it blinks at 2 Hz.
    void Draw();
    void Release();
    bool Suspend() { return cells.Suspend(); }
    bool Resume() { return cells.Resume(); }

    void SetCodes(const std::int32_t (&newCodes)[kLength]);
    void ClearCodes();
    bool IsEmpty() const;
    // Whether the cursor letter shows at this frame time.
    static bool CursorVisibleAt(std::uint64_t frameTick);

    std::int32_t codes[kLength] = {0, 0, 0, 0, 0};
    int cursorPosition = 0;
    int editing = 0;
    // 0 for names only shown, not typed into (the menus' caption, the high
    // scores): their blanks draw nothing instead of the blank glyph.
    int showBlanks = 1;

private:
    CGCellRow<kLength> cells;
    CGLetterGlyphs letters;
};
