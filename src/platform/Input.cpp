// The layer's own key table, injected input for tests, and the system cursor.
#include "platform/Input.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"

#include <array>

namespace {

// One entry per virtual-key code 0 .. 255, set through SetKeyDown.
std::array<bool, 256> keysDown{};
int cursorDisplayCount = 0;

} // namespace

void ResetCursorCount() { cursorDisplayCount = 0; }

short GetAsyncKeyState(int virtualKey)
{
    // Codes outside the table report up instead of failing.
    if (virtualKey < 0 || virtualKey >= static_cast<int>(keysDown.size()))
        return 0;
    return keysDown[virtualKey] ? static_cast<short>(0x8000) : 0;
}

void SetKeyDown(int virtualKey, bool down)
{
    if (virtualKey >= 0 && virtualKey < static_cast<int>(keysDown.size()))
        keysDown[virtualKey] = down;
}

void ReleaseAllKeys() { keysDown.fill(false); }

void InjectKeyDown(HWND window, int virtualKey)
{
    // Marked down before posting, so a poll made before the message is handled already sees the
    // key held.
    SetKeyDown(virtualKey, true);
    PostMessage(window, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0);
}

void InjectKeyUp(HWND window, int virtualKey)
{
    SetKeyDown(virtualKey, false);
    PostMessage(window, WM_KEYUP, static_cast<WPARAM>(virtualKey), 0);
}

void InjectMouseMove(HWND window, int x, int y) { PostMessage(window, WM_MOUSEMOVE, 0, MakePointParam(x, y)); }

void InjectLeftClick(HWND window, int x, int y)
{
    // Down and up are posted back to back at the same point, so both arrive in one pump.
    PostMessage(window, WM_LBUTTONDOWN, 1, MakePointParam(x, y));
    PostMessage(window, WM_LBUTTONUP, 0, MakePointParam(x, y));
}

int ShowCursor(BOOL show)
{
    // The cursor is visible while the count is 0 or more. From 0, one ShowCursor(FALSE) gives -1
    // and hides it, and a matching TRUE shows it again.
    cursorDisplayCount += show ? 1 : -1;
    CurrentWindowSystem().ShowSystemCursor(cursorDisplayCount >= 0);
    return cursorDisplayCount;
}

BOOL SetCursorPos(int x, int y)
{
    HWND window = GetGameWindow();
    // Without a game window, returns 0 and the cursor does not move.
    if (!window)
        return 0;
    CurrentWindowSystem().WarpCursor(*window, x, y);
    return 1;
}
