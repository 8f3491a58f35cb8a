/*
 * Runs the profile screen as a small state machine: selectedSlot with onDeleteIcon says what is
 * highlighted, editingName locks the screen to typing, and a confirmState other than ANSWER_NONE
 * routes input to the question box. FillFromProfiles must run on entry to reset these fields;
 * Update draws and follows the mouse, and the input handlers branch on editingName and
 * confirmState. Choosing a named slot selects it and goes to the main menu, an empty slot starts
 * typing, and a named slot's delete icon opens the question.
 */
#include "ui/UsersList.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "ui/InterfaceSounds.h"
#include "ui/MainMenu.h"
#include "ui/NameEditing.h"
#include "ui/Screens.h"

#include <algorithm>

void CGUsersList::Layout(std::int32_t x0, std::int32_t y0)
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    // Row height scales with width: at 1024 wide c is 50, and each name area is 3c, 150 pixels,
    // right of its c-wide marker.
    const std::int32_t c = 50 * w / 1024;
    for (int i = 0; i < kSlots; ++i) {
        const std::int32_t top = y0 + i * c;
        slotMarkers[i].Create(x0, top, 0.0f, 0.0f, x0 + c, top + c, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
        names[i].Layout(x0 + c, top, c, 0xFFFFFFFF);
        names[i].editing = 0;
        nameAreas[i] = {x0 + c, top, x0 + 4 * c, top + c};
    }
    iconTexture.LoadOwned(textureArchive, "DEL_ICON.DDS");
    highlightedIconTexture.LoadOwned(textureArchive, "DEL_ICON2.DDS");
    iconTexture.SetTransparent();
    highlightedIconTexture.SetTransparent();
    // The icons start half a cell past the name areas' right edge at 4c, so at 4.5c from x0.
    const std::int32_t x1 = x0 + 45 * c / 10;
    for (int i = 0; i < kSlots; ++i) {
        const std::int32_t top = y0 + i * c;
        deleteIcons[i].Create(x1, top, 0.0f, 0.0f, x1 + c, top + c, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
        // The mask is built from the icon texture loaded above, so those loads come before this
        // loop.
        deleteIcons[i].BuildHitMask(iconTexture);
    }
    markerTexture.LoadOwned(textureArchive, "CURSOR.DDS");
    markerTexture.SetTransparent();
    const std::int32_t m = 512 * w / 1024;
    // At 1024 wide m is 512 and the box starts at x 512 - 358 = 154.
    question.Layout(w / 2 - 7 * m / 10, h / 2 - m / 6, m);
}

void CGUsersList::ListParts(CGScreenParts& parts)
{
    parts.Add(names).Add(deleteIcons).Add(slotMarkers).Add(iconTexture).Add(highlightedIconTexture);
    parts.Add(markerTexture).Add(question);
}

void CGUsersList::FillFromProfiles()
{
    for (int i = 0; i < kSlots; ++i) {
        names[i].SetCodes(profiles[i].nameCodes);
        names[i].editing = 0;
    }
    // The list is entered from the main menu, which always has a current
    // user; without one the highlight starts on the first slot.
    selectedSlot = std::clamp(profileState.currentUser, 0, kSlots - 1);
    // Resetting these drops a half-typed name or an open question left from an earlier visit.
    onDeleteIcon = 0;
    editingName = 0;
    confirmState = ANSWER_NONE;
}

bool CGUsersList::HasProfile(int slot) { return !IsNameEmpty(profiles[slot].nameCodes); }

int CGUsersList::SlotUnderMouse(int& onIcon) const
{
    for (int i = 0; i < kSlots; ++i) {
        // Slots are tried from the top and the first hit wins; an empty slot's icon is never
        // tested.
        if (HasProfile(i) && deleteIcons[i].ContainsPoint()) {
            onIcon = 1;
            return i;
        }
        if (nameAreas[i].Contains(windowInput.mouseX, windowInput.mouseY)) {
            onIcon = 0;
            return i;
        }
    }
    return -1;
}

void CGUsersList::Update()
{
    DrawCutSceneSplash();
    ShowUserCaption();
    // Hovering is ignored while the question is open or a name is typed, and a point over no slot
    // keeps the last selection.
    if (confirmState == ANSWER_NONE && windowInput.mouseMoved && !editingName) {
        int onIcon = 0;
        const int hovered = SlotUnderMouse(onIcon);
        if (hovered >= 0) {
            selectedSlot = hovered;
            onDeleteIcon = onIcon;
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        names[i].Draw();
        if (HasProfile(i)) {
            // Only the selected slot's icon highlights, and only when onDeleteIcon says the icon
            // rather than the name is selected.
            const bool iconHighlighted = i == selectedSlot && onDeleteIcon;
            deleteIcons[i].SetAnimated(iconHighlighted);
            deleteIcons[i].Draw(iconHighlighted ? highlightedIconTexture : iconTexture);
        }
        if (i == selectedSlot)
            slotMarkers[i].Draw(markerTexture);
    }
    if (confirmState != ANSWER_NONE) {
        question.FollowMouse(confirmState);
        question.Draw(confirmState);
    }
}

void CGUsersList::Answer()
{
    if (confirmState == ANSWER_YES) {
        // With an empty selected name, yes only closes the question.
        if (!SelectedName().IsEmpty()) {
            DeleteProfile(selectedSlot);
            SelectedName().ClearCodes();
            onDeleteIcon = 0;
        }
    } else {
        // No returns the highlight from the icon to the name.
        onDeleteIcon = 0;
    }
    confirmState = ANSWER_NONE;
}

void CGUsersList::ActOnSelectedSlot()
{
    const bool named = !SelectedName().IsEmpty();
    if (!onDeleteIcon) {
        if (named) {
            SelectProfile(selectedSlot);
            SetGameState(GS_MAIN_MENU);
        } else {
            // Typing starts at the first letter; editingName then blocks hover, clicks, Cancel,
            // Left and Right until Confirm finishes the name.
            editingName = 1;
            SelectedName().cursorPosition = 0;
            SelectedName().editing = 1;
        }
    } else if (named) {
        // The question opens with yes highlighted.
        confirmState = ANSWER_YES;
    }
}

void CGUsersList::Click()
{
    if (editingName)
        return;
    if (confirmState != ANSWER_NONE) {
        // A click outside both answers acts on the highlighted one.
        const QuestionAnswer answer = question.AnswerAt(windowInput.mouseX, windowInput.mouseY);
        if (answer != ANSWER_NONE)
            confirmState = answer;
        // Answer acts on that state, so a click on yes, on no or elsewhere always ends the
        // question.
        Answer();
        PlayInterfaceSound(kConfirmSound);
        return;
    }
    int onIcon = 0;
    const int clicked = SlotUnderMouse(onIcon);
    // A click over no slot does nothing, not even a sound.
    if (clicked < 0)
        return;
    selectedSlot = clicked;
    onDeleteIcon = onIcon;
    ActOnSelectedSlot();
    PlayInterfaceSound(kConfirmSound);
}

void CGUsersList::Confirm()
{
    PlayInterfaceSound(kConfirmSound);
    if (editingName) {
        // Only a true result stores the profile and ends typing; on false the screen stays in
        // typing mode.
        if (CursorForward(SelectedName())) {
            CreateProfile(selectedSlot, SelectedName().codes);
            SelectedName().editing = 0;
            editingName = 0;
        }
    } else if (confirmState != ANSWER_NONE) {
        Answer();
    } else {
        ActOnSelectedSlot();
    }
}

void CGUsersList::Cancel()
{
    PlayInterfaceSound(kConfirmSound);
    if (editingName)
        return;
    // Escape closes the question unanswered; with no current user it does nothing beyond the
    // sound.
    if (confirmState != ANSWER_NONE)
        confirmState = ANSWER_NONE;
    else if (profileState.currentUser >= 0)
        SetGameState(GS_MAIN_MENU);
}

void CGUsersList::Backspace()
{
    if (editingName)
        DeleteLetter(SelectedName());
    else
        PlayInterfaceSound(kConfirmSound);
}

void CGUsersList::Letter(char letter)
{
    if (editingName)
        TypeLetter(SelectedName(), letter);
}

void CGUsersList::Up()
{
    // With the question open these keys do nothing; while typing they change the cursor letter, up
    // toward the next code.
    if (confirmState != ANSWER_NONE)
        return;
    if (editingName) {
        StepLetter(SelectedName(), +1);
        return;
    }
    onDeleteIcon = 0;
    // At the top the selection stays and no move sound plays; onDeleteIcon is already cleared, so
    // the highlight returns to the name.
    if (selectedSlot - 1 < 0) {
        selectedSlot = 0;
        return;
    }
    --selectedSlot;
    PlayInterfaceSound(kMoveSound);
}

void CGUsersList::Down()
{
    if (confirmState != ANSWER_NONE)
        return;
    if (editingName) {
        StepLetter(SelectedName(), -1);
        return;
    }
    onDeleteIcon = 0;
    if (selectedSlot + 1 >= kSlots) {
        selectedSlot = kSlots - 1;
        return;
    }
    ++selectedSlot;
    PlayInterfaceSound(kMoveSound);
}

void CGUsersList::Left()
{
    if (editingName)
        return;
    // Left moves the question's highlight from no to yes, or outside the question moves it off the
    // delete icon.
    if (confirmState == ANSWER_NO) {
        confirmState = ANSWER_YES;
        PlayInterfaceSound(kConfirmSound);
    } else if (confirmState == ANSWER_NONE && onDeleteIcon) {
        onDeleteIcon = 0;
        PlayInterfaceSound(kMoveSound);
    }
}

void CGUsersList::Right()
{
    if (editingName)
        return;
    if (confirmState == ANSWER_YES) {
        confirmState = ANSWER_NO;
        PlayInterfaceSound(kConfirmSound);
    } else if (confirmState == ANSWER_NONE && !onDeleteIcon && HasProfile(selectedSlot)) {
        onDeleteIcon = 1;
        PlayInterfaceSound(kMoveSound);
    }
}
