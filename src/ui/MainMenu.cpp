/*
 * Holds the main menu screen. Layout sizes the entries as bands of the menu strip, and Update
 * draws the splash, the user's name and the entries each frame. Click, Confirm, Up and Down move
 * selectedEntry through FirstEntry()..QUIT, and Act then turns it into a new game state. Continue
 * takes part only while continueEnabled is set.
 */
#include "ui/MainMenu.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "audio/Music.h"
#include "game/GameStart.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"
#include "ui/Screens.h"

CGMainMenu mainMenu;

void CGMainMenu::Layout()
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    // b is half the screen width. At a width of 1024 each entry is 512 wide and 64 high, with its
    // left edge at 1024 − 10240/19 = 486.
    const std::int32_t b = 512 * w / 1024;
    // The strip is obtained first because each entry's hit mask is built from strip.normal.
    strip.Obtain("MAINMENU.DDS", "MAINMENU2.DDS");
    selectedEntry = NEW_GAME;
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        const std::int32_t left = w - 20 * b / 19;
        const std::int32_t top = h - b + b / 6 + i * (b / 8);
        LayoutEntry(entries[i], left, top, left + b, top + b / 8, 0.0f, 0.25f + 0.125f * i, 1.0f, 0.375f + 0.125f * i,
                    strip.normal);
    }
    // continueEnabled is kept: it depends on the profile, not the screen
    // size, and a display-mode change must not take the entry away.
    userCaption.Layout(35 * w / 100, h / 32, 80 * w / 1024, 0xFF19FFFF);
    userCaption.showBlanks = 0;
}

void CGMainMenu::ListParts(CGScreenParts& parts) { parts.Add(entries).Add(strip).Add(userCaption); }

void CGMainMenu::Release()
{
    CGScreen::Release();
    selectedEntry = NEW_GAME;
}

void CGMainMenu::SetUserName(const std::int32_t (&nameCodes)[5]) { userCaption.SetCodes(nameCodes); }

void CGMainMenu::Update()
{
    DrawCutSceneSplash();
    userCaption.Draw();
    FollowMouse(entries, FirstEntry(), QUIT, selectedEntry);
    DrawEntries(entries, FirstEntry(), QUIT, selectedEntry, strip);
}

void CGMainMenu::Click()
{
    const int clicked = EntryUnderMouse(entries, FirstEntry(), QUIT);
    if (clicked < 0)
        return;
    selectedEntry = clicked;
    PlayInterfaceSound(kConfirmSound);
    Act();
}

void CGMainMenu::Confirm()
{
    PlayInterfaceSound(kConfirmSound);
    Act();
}

void CGMainMenu::Up()
{
    --selectedEntry;
    // Up from the first entry wraps to QUIT; without continue, the wrap skips CONTINUE.
    if (selectedEntry < FirstEntry())
        selectedEntry = QUIT;
    PlayInterfaceSound(kMoveSound);
}

void CGMainMenu::Down()
{
    ++selectedEntry;
    if (selectedEntry >= ENTRY_COUNT)
        selectedEntry = FirstEntry();
    PlayInterfaceSound(kMoveSound);
}

void CGMainMenu::Act()
{
    switch (selectedEntry) {
    case CONTINUE:
        // The music stops before ContinueGame takes over.
        musicThread.Stop();
        ContinueGame();
        break;
    case NEW_GAME: SetGameState(GS_DIFFICULTY); break;
    case USERS: SetGameState(GS_USERS); break;
    case HIGH_SCORES: SetGameState(GS_HIGH_SCORES); break;
    case OPTIONS:
        // The display setup is copied first so that the options screen's Cancel can restore it.
        mainOptions.KeepSetupCopy();
        SetGameState(GS_OPTIONS);
        break;
    case QUIT: SetGameState(GS_QUIT); break;
    default: break;
    }
}

void ShowUserCaption()
{
    const UserProfile* profile = CurrentProfile();
    if (!profile)
        return;
    mainMenu.SetUserName(profile->nameCodes);
    mainMenu.userCaption.Draw();
}

void ReturnToMainMenu()
{
    PlayInterfaceSound(kConfirmSound);
    SetGameState(GS_MAIN_MENU);
}
