#pragma once
// What every screen offers the game flow: its per-frame work and one
// operation per input. An input a screen does not take is ignored there.
#include "ui/ScreenParts.h"

class CGScreen : public CGPartGroup {
public:
    // Draws the screen and follows the mouse.
    virtual void Update() = 0;
    // The left button, with the mouse position already set.
    virtual void Click() {}
    // Enter.
    virtual void Confirm() {}
    // Escape.
    virtual void Cancel() {}
    virtual void Up() {}
    virtual void Down() {}
    virtual void Left() {}
    virtual void Right() {}
    virtual void Backspace() {}
    virtual void Space() {}
    // A letter key, 'A'..'Z'.
    virtual void Letter(char) {}
};
