#pragma once
// The main menu: continue, new game, users, high scores, options, quit, with
// the current user's name above it.
#include "ui/MenuEntries.h"
#include "ui/Screen.h"
#include "ui/widgets/EditText.h"

#include <cstdint>

class CGMainMenu final : public CGScreen {
public:
    enum Entry { CONTINUE = 0, NEW_GAME, USERS, HIGH_SCORES, OPTIONS, QUIT, ENTRY_COUNT };

    void Layout();
    void ListParts(CGScreenParts& parts) override;
    void Release() override;

    // The name shown as the caption of the menus.
    void SetUserName(const std::int32_t (&nameCodes)[5]);
    void Update() override;
    void Click() override;
    void Confirm() override;
    void Up() override;
    void Down() override;

    CGAnimatedBackPicture entries[ENTRY_COUNT];
    CGMenuStrip strip; // "MAINMENU.DDS", "MAINMENU2.DDS"
    int selectedEntry = NEW_GAME;
    // Whether entry 0 (continue) takes part.
    int continueEnabled = 0;
    CGEditText userCaption;

private:
    int FirstEntry() const { return continueEnabled ? CONTINUE : NEW_GAME; }
    void Act();
};

extern CGMainMenu mainMenu;

// Draws the current user's name as the menus' caption; nothing without a
// current user. The difficulty, options and users screens show it too.
void ShowUserCaption();

// Leaves a screen for the main menu with the confirm sound.
void ReturnToMainMenu();
