/*
 * Edits a name letter by letter, keeping the cursor and the letter codes within their ranges.
 */
#include "ui/NameEditing.h"
#include "ui/InterfaceSounds.h"

namespace {

constexpr int kLetterCodes = 27;

int ClampedCursor(const CGEditText& name)
{
    // Keeps the index inside codes even when cursorPosition is out of range.
    if (name.cursorPosition < 0)
        return 0;
    return name.cursorPosition < CGEditText::kLength ? name.cursorPosition : CGEditText::kLength - 1;
}

} // namespace

void StepLetter(CGEditText& name, int delta)
{
    PlayInterfaceSound(kLetterSound);
    std::int32_t& code = name.codes[ClampedCursor(name)];
    // Wraps in both directions: 26 plus 1 gives 0, and 0 minus 1 gives (-1 + 27) % 27 = 26.
    code = ((code + delta) % kLetterCodes + kLetterCodes) % kLetterCodes;
}

void CursorBack(CGEditText& name)
{
    PlayInterfaceSound(kConfirmSound);
    if (name.cursorPosition > 0)
        --name.cursorPosition;
}

bool CursorForward(CGEditText& name)
{
    if (name.cursorPosition < CGEditText::kLength - 1) {
        ++name.cursorPosition;
        return false;
    }
    // Enter on the last letter of a blank name starts over at the first letter instead of
    // finishing.
    if (name.IsEmpty()) {
        name.cursorPosition = 0;
        return false;
    }
    return true;
}
