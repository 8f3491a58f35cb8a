/*
 * Draws a five-code name into its cell row with a glyph looked up per code. Callers change codes,
 * cursorPosition and editing, and Draw reads them each frame.
 */
#include "ui/widgets/EditText.h"
#include "gfx/RenderGlobals.h"

void CGEditText::Layout(std::int32_t left, std::int32_t top, std::int32_t size, D3DCOLOR colour)
{
    cells.Layout(left, top, size, colour);
    letters.Load();
}

// Ticks 0..250 of each 500 hide the cursor letter and 251..499 show it; tick 1260 leaves 260, so
// it shows.
bool CGEditText::CursorVisibleAt(std::uint64_t frameTick) { return frameTick % 500 > 250; }

void CGEditText::Draw()
{
    for (int i = 0; i < kLength; ++i) {
        if (editing && i == cursorPosition && !CursorVisibleAt(frameClock.lastFrameTick))
            continue;
        if (codes[i] == 0 && !showBlanks)
            continue;
        cells.Draw(i, letters.Letter(codes[i]));
    }
}

void CGEditText::Release()
{
    cells.Release();
    letters.Forget();
}

void CGEditText::SetCodes(const std::int32_t (&newCodes)[kLength])
{
    for (int i = 0; i < kLength; ++i)
        codes[i] = newCodes[i];
}

void CGEditText::ClearCodes()
{
    for (std::int32_t& code : codes)
        code = 0;
}

bool CGEditText::IsEmpty() const
{
    // Names hold codes 0..26 only, so all blanks is the same as a zero sum.
    for (std::int32_t code : codes)
        if (code != 0)
            return false;
    return true;
}
