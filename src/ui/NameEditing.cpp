/*
 * Edits the codes of a CGEditText at its cursor, where code 0 is the blank and 1..26 are A..Z.
 * Every letter write goes through ClampedCursor, so an out-of-range cursorPosition still lands
 * inside codes.
 */
#include "ui/NameEditing.h"
#include "ui/InterfaceSounds.h"

namespace {

constexpr int kLetterCodes = 27;

int ClampedCursor(const CGEditText& name)
{
    if (name.cursorPosition < 0)
        return 0;
    return name.cursorPosition < CGEditText::kLength ? name.cursorPosition : CGEditText::kLength - 1;
}

} // namespace

void StepLetter(CGEditText& name, int delta)
{
    PlayInterfaceSound(kLetterSound);
    std::int32_t& code = name.codes[ClampedCursor(name)];
    // The double modulo keeps negative steps in range: code 0 with delta -1 gives (-1 % 27 + 27) %
    // 27 = 26, which is Z.
    code = ((code + delta) % kLetterCodes + kLetterCodes) % kLetterCodes;
}

void TypeLetter(CGEditText& name, char letter)
{
    if (letter < 'A' || letter > 'Z')
        return;
    PlayInterfaceSound(kLetterSound);
    const int cursor = ClampedCursor(name);
    name.codes[cursor] = letter - 'A' + 1;
    name.cursorPosition = cursor < CGEditText::kLength - 1 ? cursor + 1 : cursor;
}

void DeleteLetter(CGEditText& name)
{
    PlayInterfaceSound(kConfirmSound);
    int cursor = ClampedCursor(name);
    if (name.codes[cursor] == 0 && cursor > 0)
        --cursor;
    name.codes[cursor] = 0;
    name.cursorPosition = cursor;
}

bool CursorForward(CGEditText& name)
{
    // This reads the raw cursorPosition; only on the last letter does the name's emptiness decide
    // the result.
    if (name.cursorPosition < CGEditText::kLength - 1) {
        ++name.cursorPosition;
        return false;
    }
    if (name.IsEmpty()) {
        name.cursorPosition = 0;
        return false;
    }
    return true;
}
