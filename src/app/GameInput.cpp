/*
 * Sends keys and clicks to the screen of the current game-flow state: letters go to Letter, a
 * fixed table maps the other known keys to screen methods, and any other key is reported as not
 * taken.
 */
#include "app/GameInput.h"
#include "app/StateScreens.h"
#include "state/GameState.h"
#include "platform/WinTypes.h"

namespace {

// The keys the game takes besides the letters, and what each asks of the
// current screen.
struct KeyInput {
    int virtualKey;
    void (CGScreen::*input)();
};
constexpr KeyInput keyInputs[] = {
    {VK_ESCAPE, &CGScreen::Cancel}, {VK_LEFT, &CGScreen::Left},      {VK_RIGHT, &CGScreen::Right},
    {VK_UP, &CGScreen::Up},         {VK_DOWN, &CGScreen::Down},      {VK_RETURN, &CGScreen::Confirm},
    {VK_SPACE, &CGScreen::Space},   {VK_BACK, &CGScreen::Backspace},
};

CGScreen* CurrentScreen() { return ScreenOfState(gameFlow.gameState).screen; }

} // namespace

void OnClick()
{
    if (CGScreen* screen = CurrentScreen())
        screen->Click();
}

bool DispatchKey(int virtualKey)
{
    CGScreen* screen = CurrentScreen();
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (screen)
            screen->Letter(static_cast<char>(virtualKey));
        // A known key counts as taken even when the current state has no screen.
        return true;
    }
    for (const KeyInput& key : keyInputs) {
        if (key.virtualKey != virtualKey)
            continue;
        if (screen)
            (screen->*key.input)();
        return true;
    }
    return false;
}
