#pragma once
// One watcher of the input the window system hands the game, placed where
// its events become messages and key states: everything a player does
// passes here, whatever device it came from. A recording notes it; a replay
// holds live input back and feeds its own.
#include "platform/WinTypes.h"

class IInputHook {
public:
    virtual ~IInputHook() = default;
    // Before the window system is asked for its events.
    virtual void BeforePump() {}
    // A message on its way to the queue; false keeps it from the game.
    virtual bool Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // A key going down or up in the polled key table; false keeps it back.
    virtual bool Key(int virtualKey, bool down) = 0;
};

// nullptr removes it. The caller keeps ownership.
void SetInputHook(IInputHook* hook);
