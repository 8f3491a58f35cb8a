#pragma once
// The difficulty choice that starts a new game: easy, medium, hard.
#include "ui/MenuEntries.h"

class CGDificultyLevel {
public:
    static constexpr int kEntries = 3;

    void Layout();
    void Release();
    bool Suspend();
    bool Resume();

    void Update();
    void Click();
    void Confirm();
    void Up();
    void Down();

    CGAnimatedBackPicture entries[kEntries];
    CGMenuStrip strip; // "DIFLEVEL.DDS", "DIFLEVEL2.DDS"
    int selectedEntry = 1;
};
