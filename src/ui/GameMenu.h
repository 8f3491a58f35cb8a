#pragma once
// The in-game menu over the frozen level: resume, options, end game, quit
// (after a yes/no question).
#include "ui/MenuEntries.h"
#include "ui/QuestionBox.h"
#include "ui/Screen.h"

class CGGameMenu final : public CGScreen {
public:
    enum Entry { RESUME = 0, OPTIONS, END_GAME, QUIT, ENTRY_COUNT };

    void Layout();
    void ListParts(CGScreenParts& parts) override;

    void Update() override;
    void Click() override;
    void Confirm() override;
    void Cancel() override;
    void Up() override;
    void Down() override;
    void Left() override;
    void Right() override;

    CGAnimatedBackPicture entries[ENTRY_COUNT];
    CGMenuStrip strip; // "GAMEMENU.DDS", "GAMEMENU2.DDS"
    int selectedEntry = RESUME;
    CGQuestionBox question;
    // 0 no question shown, 1 yes highlighted, 2 no highlighted.
    int confirmState = ANSWER_NONE;

private:
    void Act();
    // Acts on the highlighted answer of the question.
    void Answer();
};
