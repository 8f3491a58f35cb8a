#pragma once
// Typing a name with the arrow keys, shared by the users list and the name
// entry: Up and Down step the letter at the cursor through the blank and
// A..Z, Enter moves right and stores a finished name, Backspace moves left.
#include "ui/widgets/EditText.h"

// The letter at the cursor one code up (Z wraps to the blank) or down (the
// blank wraps to Z), with the letter sound.
void StepLetter(CGEditText& name, int delta);
// The cursor one letter left, not below the first, with the confirm sound.
void CursorBack(CGEditText& name);
// Enter while typing (the caller plays the confirm sound): true when the
// cursor was on the last letter of a name that is not empty, which is then
// finished; an empty name sends the cursor back to the first letter, and
// otherwise the cursor moves one letter right.
bool CursorForward(CGEditText& name);
