#pragma once
// The main menu: continue, new game, users, high scores, options, quit.

class CGMainMenu {
public:
    int selectedEntry = 1;
    // Whether entry 0 (continue) takes part.
    int continueEnabled = 0;
};

extern CGMainMenu mainMenu;
