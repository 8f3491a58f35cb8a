#pragma once
// Typing a name, shared by the users list and the name entry: a letter key
// sets the letter at the cursor and moves on, Up and Down step it through
// the blank and A..Z, Enter moves right and stores a finished name,
// Backspace deletes.
#include "ui/widgets/EditText.h"

// The letter at the cursor one code up (Z wraps to the blank) or down (the
// blank wraps to Z), with the letter sound.
void StepLetter(CGEditText& name, int delta);
// A typed letter 'A'..'Z' at the cursor, which then moves one letter right
// (it stays on the last), with the letter sound.
void TypeLetter(CGEditText& name, char letter);
// Backspace, with the confirm sound: the letter at the cursor is deleted; on
// a blank the cursor first moves one letter left, so the letter typed last
// goes.
void DeleteLetter(CGEditText& name);
// Enter while typing (the caller plays the confirm sound): true when the
// cursor was on the last letter of a name that is not empty, which is then
// finished; an empty name sends the cursor back to the first letter, and
// otherwise the cursor moves one letter right.
bool CursorForward(CGEditText& name);
