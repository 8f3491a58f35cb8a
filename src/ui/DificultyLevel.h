#pragma once
// The difficulty choice that starts a new game: easy, medium, hard.
#include "ui/MenuEntries.h"
#include "ui/Screen.h"

class CGDificultyLevel final : public CGScreen {
public:
    static constexpr int kEntries = 3;

    void Layout();
    void ListParts(CGScreenParts& parts) override;
    void Release() override;

    void Update() override;
    void Click() override;
    void Confirm() override;
    // Back to the main menu.
    void Cancel() override;
    void Up() override;
    void Down() override;

    CGAnimatedBackPicture entries[kEntries];
    CGMenuStrip strip; // "DIFLEVEL.DDS", "DIFLEVEL2.DDS"
    int selectedEntry = 1;
};
