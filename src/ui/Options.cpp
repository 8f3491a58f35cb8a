/*
 * Runs the options screen: rows for display mode, detail, music and sound, each stepped by its
 * arrows or by Left and Right, with OK, Defaults and Cancel buttons below. Edits live in
 * editedMode and the three sliders. Music and sound volume take effect at once through
 * SetMusicStep and SetSoundStep, while StoreSetup writes everything into displaySetup.
 * KeepSetupCopy, called by the main menu before it opens this screen, keeps the setup that Cancel
 * restores. Leave returns to the game menu or the main menu depending on openedFromGame.
 */
#include "ui/Options.h"
#include "state/GameState.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "gfx/DetailLevel.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"
#include "ui/MainMenu.h"
#include "ui/Screens.h"

#include <algorithm>

namespace {

// Vertical spans of the arrow areas of the four rows, as fractions of the width.
constexpr double kArrowRows[CGOptions::kRowCount][2] = {
    {0.283203125, 0.390625},
    {0.48046875, 0.587890625},
    {0.681640625, 0.7890625},
    {0.8828125, 0.990234375},
};

// Defaults sets detail to 1 and both volumes to step 8 of 10.
constexpr int kDefaultDetail = 1;
constexpr int kDefaultVolumeStep = 8;

} // namespace

void CGOptions::Layout(std::int32_t x0, std::int32_t y0)
{
    const std::int32_t w = renderDisplay.screenWidth;
    // d is the panel width and r the row height. At a width of 1280 they are 512 and 102; the rows
    // start one band below y0, and the buttons fill the sixth band.
    const std::int32_t d = 512 * w / 1280;
    const std::int32_t r = 102 * w / 1280;
    for (int row = 0; row < kRowCount; ++row) {
        const std::int32_t top = y0 + FractionOf(kArrowRows[row][0], d);
        const std::int32_t bottom = y0 + FractionOf(kArrowRows[row][1], d);
        arrowAreas[row][0] = {x0 + FractionOf(0.03125, d), top, x0 + FractionOf(0.138671875, d), bottom};
        arrowAreas[row][1] = {x0 + FractionOf(0.87890625, d), top, x0 + FractionOf(0.986328125, d), bottom};
    }
    // The rows use their whole rectangle as the hit mask, so they can be made before the strip is
    // obtained. The buttons come after it because LayoutEntry builds their masks from
    // strip.normal.
    for (int row = 0; row < kRowCount; ++row) {
        items[row].Create(x0, y0 + (row + 1) * r, 0.0f, 0.2f + 0.2f * row, x0 + d, y0 + (row + 2) * r, 1.0f,
                          0.4f + 0.2f * row, 0xFFFFFFFF, 1.0f);
        items[row].FillHitMask();
    }
    strip.Obtain("OPTIONS.DDS", "OPTIONS2.DDS");
    const std::int32_t t = d / 3;
    const std::int32_t buttonTop = y0 + 5 * r;
    const std::int32_t buttonBottom = y0 + 6 * r;
    LayoutEntry(items[OK_BUTTON], x0, buttonTop, x0 + t, buttonBottom, 0.0f, 0.0f, 0.33f, 0.2f, strip.normal);
    LayoutEntry(items[DEFAULTS_BUTTON], x0 + t, buttonTop, x0 + 2 * t, buttonBottom, 0.33f, 0.0f, 0.66f, 0.2f,
                strip.normal);
    LayoutEntry(items[CANCEL_BUTTON], x0 + 2 * t, buttonTop, x0 + 3 * t, buttonBottom, 0.66f, 0.0f, 1.0f, 0.2f,
                strip.normal);

    modeText = std::make_unique<CGGraphModeText>();
    modeText->Layout(x0 + 80 * w / 1280, y0 + 150 * w / 1280, 32 * w / 1024, 0xFFFFFFFF);

    const std::int32_t sliderLeft = x0 + 80 * w / 1280;
    const std::int32_t sliderRight = x0 + 435 * w / 1280;
    const std::int32_t knobSize = 56 * w / 1024;
    // Detail has three positions; music and sound have eleven each.
    detailSlider.Layout(sliderLeft, sliderRight, y0 + 272 * w / 1280, knobSize, 2);
    musicSlider.Layout(sliderLeft, sliderRight, y0 + 376 * w / 1280, knobSize, 10);
    soundSlider.Layout(sliderLeft, sliderRight, y0 + 477 * w / 1280, knobSize, 10);
    selectedEntry = MODE_ROW;
    editedMode = 0;
}

void CGOptions::ListParts(CGScreenParts& parts)
{
    parts.Add(items).Add(strip).Add(detailSlider).Add(musicSlider).Add(soundSlider);
    // modeText exists only between Layout and Release.
    if (modeText)
        parts.Add(*modeText);
}

void CGOptions::Release()
{
    CGScreen::Release();
    modeText.reset();
    selectedEntry = MODE_ROW;
}

int CGOptions::ModeCount() const { return static_cast<int>(renderDisplay.displayModes.size()); }

void CGOptions::KeepSetupCopy() { savedSetup = displaySetup; }

void CGOptions::FillFromSetup()
{
    editedMode = displaySetup.modeIndex;
    detailSlider.value = detailSlider.Clamp(displaySetup.detailLevel);
    SetMusicStep(displaySetup.musicVolumeStep);
    SetSoundStep(displaySetup.soundVolumeStep);
}

void CGOptions::SetMusicStep(int step)
{
    musicSlider.value = musicSlider.Clamp(step);
    musicThread.SetVolume(musicVolumeTable[musicSlider.value]);
}

void CGOptions::SetSoundStep(int step)
{
    soundSlider.value = soundSlider.Clamp(step);
    effectVolume = std::clamp(effectVolumeTable[soundSlider.value], 0, 255);
}

void CGOptions::Update()
{
    if (!gameFlow.inLevel) {
        DrawCutSceneSplash();
        ShowUserCaption();
    }
    FollowMouse(items, MODE_ROW, CANCEL_BUTTON, selectedEntry);
    // Only the buttons pulse. The rows are redrawn unanimated right after, using the highlighted
    // strip when selected.
    DrawEntries(items, OK_BUTTON, CANCEL_BUTTON, selectedEntry, strip);
    for (int row = 0; row < kRowCount; ++row) {
        items[row].SetAnimated(0);
        items[row].Draw(row == selectedEntry ? strip.highlighted : strip.normal);
    }
    // editedMode is kept within the modes present, or 0 when there are none; with no modes, the
    // check below skips the text.
    editedMode = std::clamp(editedMode, 0, std::max(ModeCount() - 1, 0));
    if (modeText && editedMode < ModeCount()) {
        const D3DDISPLAYMODE& mode = renderDisplay.displayModes[editedMode];
        modeText->Draw(static_cast<int>(mode.Width), static_cast<int>(mode.Height), static_cast<int>(mode.RefreshRate));
    }
    detailSlider.Draw();
    musicSlider.Draw();
    soundSlider.Draw();
}

void CGOptions::StepRow(int row, int delta)
{
    int* value = nullptr;
    int limit = 0;
    switch (row) {
    case MODE_ROW:
        value = &editedMode;
        limit = ModeCount() - 1;
        break;
    case DETAIL_ROW:
        value = &detailSlider.value;
        limit = detailSlider.max;
        break;
    case MUSIC_ROW:
        value = &musicSlider.value;
        limit = musicSlider.max;
        break;
    case SOUND_ROW:
        value = &soundSlider.value;
        limit = soundSlider.max;
        break;
    default: return;
    }
    const int wanted = *value + delta;
    // The upper bound is never below 0, and the sound plays only for a step that moved: music at
    // 10 stepped +1 wants 11, keeps 10 and stays silent.
    const int kept = std::clamp(wanted, 0, std::max(limit, 0));
    if (kept == wanted && kept != *value)
        PlayInterfaceSound(kMoveSound);
    *value = kept;
    // The volumes are applied again so the change is heard at once.
    if (row == MUSIC_ROW)
        SetMusicStep(musicSlider.value);
    else if (row == SOUND_ROW)
        SetSoundStep(soundSlider.value);
}

void CGOptions::Click()
{
    // Arrow areas are tested before the buttons; a hit selects that row and steps it.
    for (int row = 0; row < kRowCount; ++row) {
        for (int side = 0; side < 2; ++side) {
            if (arrowAreas[row][side].Contains(windowInput.mouseX, windowInput.mouseY)) {
                selectedEntry = row;
                StepRow(row, side == 0 ? -1 : +1);
                return;
            }
        }
    }
    const int clicked = EntryUnderMouse(items, OK_BUTTON, CANCEL_BUTTON);
    if (clicked < 0)
        return;
    selectedEntry = clicked;
    Act(clicked);
}

void CGOptions::StoreSetup()
{
    displaySetup.modeIndex = editedMode;
    displaySetup.detailLevel = detailSlider.value;
    displaySetup.musicVolumeStep = musicSlider.value;
    displaySetup.soundVolumeStep = soundSlider.value;
    // The global detailLevel is updated here, along with the stored setup.
    detailLevel = detailSlider.value;
}

void CGOptions::Leave() { SetGameState(openedFromGame ? GS_GAME_MENU : GS_MAIN_MENU); }

void CGOptions::Act(int button)
{
    // Every button plays the confirm sound, Defaults included.
    PlayInterfaceSound(kConfirmSound);
    switch (button) {
    case OK_BUTTON:
        StoreSetup();
        // The new mode takes effect at the start of the next frame.
        if (editedMode != renderDisplay.currentModeIndex)
            renderDisplay.renderStatus |= RS_MODE_CHANGE;
        Leave();
        break;
    case DEFAULTS_BUTTON:
        // Defaults stores the new values at once and stays on the screen.
        detailSlider.value = detailSlider.Clamp(kDefaultDetail);
        SetMusicStep(kDefaultVolumeStep);
        SetSoundStep(kDefaultVolumeStep);
        StoreSetup();
        break;
    case CANCEL_BUTTON:
        // Cancel puts back the copy kept on opening, clamped to the sliders, and stores it before
        // leaving.
        editedMode = savedSetup.modeIndex;
        detailSlider.value = detailSlider.Clamp(savedSetup.detailLevel);
        SetMusicStep(savedSetup.musicVolumeStep);
        SetSoundStep(savedSetup.soundVolumeStep);
        StoreSetup();
        Leave();
        break;
    default: break;
    }
}

void CGOptions::Confirm()
{
    // Enter on a row does nothing; only the buttons act.
    if (selectedEntry >= OK_BUTTON && selectedEntry <= CANCEL_BUTTON)
        Act(selectedEntry);
}

void CGOptions::Cancel() { Act(CANCEL_BUTTON); }

void CGOptions::Up()
{
    // From Defaults or Cancel, Up goes straight to the sound row.
    if (selectedEntry == DEFAULTS_BUTTON || selectedEntry == CANCEL_BUTTON) {
        selectedEntry = SOUND_ROW;
        PlayInterfaceSound(kMoveSound);
        return;
    }
    // On the top row, Up stays put and plays no sound.
    if (selectedEntry - 1 < 0) {
        selectedEntry = 0;
        return;
    }
    --selectedEntry;
    PlayInterfaceSound(kMoveSound);
}

void CGOptions::Down()
{
    // Down does nothing from a button.
    if (selectedEntry > SOUND_ROW)
        return;
    ++selectedEntry;
    PlayInterfaceSound(kMoveSound);
}

void CGOptions::Left()
{
    // On a row, Left steps its value; among the buttons it moves left and stops at OK.
    if (selectedEntry <= SOUND_ROW) {
        StepRow(selectedEntry, -1);
    } else if (selectedEntry > OK_BUTTON) {
        --selectedEntry;
        PlayInterfaceSound(kMoveSound);
    }
}

void CGOptions::Right()
{
    if (selectedEntry <= SOUND_ROW) {
        StepRow(selectedEntry, +1);
    } else if (selectedEntry < CANCEL_BUTTON) {
        ++selectedEntry;
        PlayInterfaceSound(kMoveSound);
    }
}
