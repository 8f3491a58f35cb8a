/*
 * Routes each key and mouse click to the screen of the current game state. DispatchKey maps
 * virtual keys to the On handlers, and each handler switches on gameState to call that screen's
 * method. States with no use for an input ignore it. The two options states share one set of
 * handlers through CurrentOptions. Escape or Enter on the simple screens goes back to the main
 * menu with an interface sound.
 */
#include "app/GameInput.h"
#include "app/LevelScreens.h"
#include "app/state/GameState.h"
#include "audio/Effects.h"
#include "game/Board.h"
#include "game/Level.h"
#include "game/WarningSound.h"
#include "platform/WinTypes.h"
#include "ui/Screens.h"

namespace {

void BackToMainMenu()
{
    PlayEffect("WAVE_Interface2");
    SetGameState(GS_MAIN_MENU);
}

// Returns null outside the two options states. Callers use it only in the cases for those states,
// so it is never null where it is dereferenced.
CGOptions* CurrentOptions()
{
    if (gameState == GS_OPTIONS)
        return &mainOptions;
    if (gameState == GS_GAME_OPTIONS)
        return &gameOptions;
    return nullptr;
}

} // namespace

// The window procedure stores the click position in mouseX and mouseY before this call.
void OnClick()
{
    switch (gameState) {
    case GS_MAIN_MENU: mainMenu.Click(); break;
    case GS_DIFFICULTY: difficultyScreen.Click(); break;
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Click(); break;
    case GS_USERS: usersList.Click(); break;
    case GS_GAME_MENU: gameMenu.Click(); break;
    default: break;
    }
}

void OnEnter()
{
    switch (gameState) {
    case GS_MAIN_MENU: mainMenu.Confirm(); break;
    case GS_DIFFICULTY: difficultyScreen.Confirm(); break;
    case GS_HIGH_SCORES: BackToMainMenu(); break;
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Confirm(); break;
    case GS_USERS: usersList.Confirm(); break;
    case GS_GAME_MENU: gameMenu.Confirm(); break;
    case GS_ENTER_NAME: enterUserName.Confirm(); break;
    default: break;
    }
}

void OnEscape()
{
    switch (gameState) {
    case GS_DIFFICULTY:
    case GS_HIGH_SCORES: BackToMainMenu(); break;
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Cancel(); break;
    case GS_USERS: usersList.Cancel(); break;
    case GS_GAME_MENU: gameMenu.Cancel(); break;
    // Escape during play stops the warning sound first, so it does not keep sounding under the
    // menu or into the next board.
    case GS_PLAYING:
        StopWarningSound();
        // The menu key skips a demonstration board.
        if (board.isScripted)
            SkipScriptedBoard();
        else
            SetGameState(GS_GAME_MENU);
        break;
    default: break;
    }
}

void OnSpace()
{
    if (gameState == GS_LEVEL_END)
        LevelEndSpace();
}

void OnBackspace()
{
    if (gameState == GS_USERS)
        usersList.Backspace();
    else if (gameState == GS_ENTER_NAME)
        enterUserName.Backspace();
}

void OnUp()
{
    switch (gameState) {
    case GS_MAIN_MENU: mainMenu.Up(); break;
    case GS_DIFFICULTY: difficultyScreen.Up(); break;
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Up(); break;
    case GS_USERS: usersList.Up(); break;
    case GS_GAME_MENU: gameMenu.Up(); break;
    case GS_ENTER_NAME: enterUserName.Up(); break;
    default: break;
    }
}

void OnDown()
{
    switch (gameState) {
    case GS_MAIN_MENU: mainMenu.Down(); break;
    case GS_DIFFICULTY: difficultyScreen.Down(); break;
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Down(); break;
    case GS_USERS: usersList.Down(); break;
    case GS_GAME_MENU: gameMenu.Down(); break;
    case GS_ENTER_NAME: enterUserName.Down(); break;
    default: break;
    }
}

void OnLeft()
{
    switch (gameState) {
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Left(); break;
    case GS_USERS: usersList.Left(); break;
    case GS_GAME_MENU: gameMenu.Left(); break;
    default: break;
    }
}

void OnRight()
{
    switch (gameState) {
    case GS_OPTIONS:
    case GS_GAME_OPTIONS: CurrentOptions()->Right(); break;
    case GS_USERS: usersList.Right(); break;
    case GS_GAME_MENU: gameMenu.Right(); break;
    default: break;
    }
}

// The minimap toggles only during normal play; demonstration boards ignore the key.
void OnMinimapKey()
{
    if (gameState == GS_PLAYING && !board.isScripted)
        minimapVisible = !minimapVisible;
}

// Returns true for every key the game knows, even when the current state ignores it. 'M' matches
// the uppercase virtual-key code.
bool DispatchKey(int virtualKey)
{
    switch (virtualKey) {
    case VK_ESCAPE: OnEscape(); return true;
    case VK_LEFT: OnLeft(); return true;
    case VK_RIGHT: OnRight(); return true;
    case VK_UP: OnUp(); return true;
    case VK_DOWN: OnDown(); return true;
    case VK_RETURN: OnEnter(); return true;
    case VK_SPACE: OnSpace(); return true;
    case VK_BACK: OnBackspace(); return true;
    case 'M': OnMinimapKey(); return true;
    default: return false;
    }
}
