#pragma once
// The in-game menu over the frozen level: resume, options, end game, quit
// (after a yes/no question).
#include "ui/MenuEntries.h"
#include "ui/QuestionBox.h"

class CGGameMenu {
public:
    enum Entry { RESUME = 0, OPTIONS, END_GAME, QUIT, ENTRY_COUNT };

    void Layout();
    void Release();
    bool Suspend();
    bool Resume();

    void Update();
    void Click();
    void Confirm();
    void Cancel();
    void Up();
    void Down();
    void Left();
    void Right();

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
