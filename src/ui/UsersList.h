#pragma once
// The eight player profiles: choose one, create one by typing a name into an
// empty slot, or delete one after a yes/no question.
#include "render/pictures/AnimatedBackPicture.h"
#include "ui/QuestionBox.h"
#include "ui/Screen.h"
#include "ui/ScreenRect.h"
#include "ui/ScreenTexture.h"
#include "ui/widgets/EditText.h"

class CGUsersList final : public CGScreen {
public:
    static constexpr int kSlots = 8;

    void Layout(std::int32_t x0, std::int32_t y0);
    void ListParts(CGScreenParts& parts) override;

    // Copies the profiles' names in when the screen is entered.
    void FillFromProfiles();
    void Update() override;
    void Click() override;
    void Confirm() override;
    void Cancel() override;
    void Up() override;
    void Down() override;
    void Left() override;
    void Right() override;
    void Backspace() override;
    // Typed letters while a name is being typed.
    void Letter(char letter) override;

    CGEditText names[kSlots];
    ScreenRect nameAreas[kSlots];
    CGAnimatedBackPicture deleteIcons[kSlots];
    CGScreenTexture iconTexture;            // "DEL_ICON.DDS"
    CGScreenTexture highlightedIconTexture; // "DEL_ICON2.DDS"
    CGBackPicture slotMarkers[kSlots];
    CGScreenTexture markerTexture; // "CURSOR.DDS"
    int selectedSlot = 0;
    int onDeleteIcon = 0;
    int editingName = 0;
    CGQuestionBox question;
    // 0 no question, 1 yes highlighted, 2 no highlighted.
    int confirmState = ANSWER_NONE;

private:
    // The slot under the mouse, its delete icon before its name; -1 for none.
    int SlotUnderMouse(int& onIcon) const;
    void ActOnSelectedSlot();
    // Only a slot that holds a profile has a delete icon.
    static bool HasProfile(int slot);
    // Deletes the selected profile when yes is highlighted; closes the question.
    void Answer();
    CGEditText& SelectedName() { return names[selectedSlot]; }
};
