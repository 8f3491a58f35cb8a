/*
 * Runs the difficulty screen: its entries are cut from bands of one strip texture and stacked
 * toward the right of the screen. Mouse, keys and clicks move selectedEntry, which is set to 1
 * after layout and after release. Confirming stores the selected index as the current profile's
 * difficulty, starts a new game and stops the music.
 */
#include "ui/DificultyLevel.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "audio/Music.h"
#include "game/GameStart.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"
#include "ui/MainMenu.h"
#include "ui/Screens.h"

#include <algorithm>

void CGDificultyLevel::Layout()
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    strip.Obtain("DIFLEVEL.DDS", "DIFLEVEL2.DDS");
    strip.normal.SetTransparent();
    strip.highlighted.SetTransparent();
    // Example for 1024×768: the step is 85, the first top is 384, the left edge is 608, and each
    // entry is 256 wide.
    const std::int32_t step = w / 12;
    const std::int32_t top0 = 8 * h / 12 - 128 * w / 1024;
    const std::int32_t left = 3 * w / 4 - 160 * w / 1024;
    // The bands are thirds of the strip, added up in single precision.
    constexpr float kThird = 0.33333334f;
    float v0 = 0.0f;
    for (int i = 0; i < kEntries; ++i) {
        // Each band's bottom is the next band's top, so the bands meet without gaps.
        const float v1 = v0 + kThird;
        LayoutEntry(entries[i], left, top0 + i * step, left + w / 4, top0 + (i + 1) * step, 0.0f, v0, 1.0f, v1,
                    strip.normal);
        v0 = v1;
    }
    selectedEntry = 1;
}

void CGDificultyLevel::ListParts(CGScreenParts& parts) { parts.Add(entries).Add(strip); }

void CGDificultyLevel::Release()
{
    CGScreen::Release();
    selectedEntry = 1;
}

void CGDificultyLevel::Update()
{
    DrawCutSceneSplash();
    ShowUserCaption();
    FollowMouse(entries, 0, kEntries - 1, selectedEntry);
    DrawEntries(entries, 0, kEntries - 1, selectedEntry, strip);
}

void CGDificultyLevel::Click()
{
    const int clicked = EntryUnderMouse(entries, 0, kEntries - 1);
    // A click outside every entry does nothing.
    if (clicked < 0)
        return;
    selectedEntry = clicked;
    Confirm();
}

void CGDificultyLevel::Confirm()
{
    PlayInterfaceSound(kConfirmSound);
    // Stored before the new game reads the profile.
    if (UserProfile* profile = CurrentProfile())
        profile->difficulty = selectedEntry;
    // With no current profile no difficulty is recorded, but the game still starts.
    NewGame();
    musicThread.Stop();
}

void CGDificultyLevel::Cancel() { ReturnToMainMenu(); }

void CGDificultyLevel::Up()
{
    PlayInterfaceSound(kMoveSound);
    // Clamped at both ends: Up on entry 0, and Down on the last entry, keep the selection but
    // still play the move sound.
    selectedEntry = std::max(selectedEntry - 1, 0);
}

void CGDificultyLevel::Down()
{
    PlayInterfaceSound(kMoveSound);
    selectedEntry = std::min(selectedEntry + 1, kEntries - 1);
}
