#pragma once
// The options screen: display mode, detail, music and sound volume rows, and
// the OK, defaults and cancel buttons. One instance is opened from the main
// menu, one from the in-game menu.
#include "state/DisplaySetup.h"
#include "ui/MenuEntries.h"
#include "ui/OptionSlider.h"
#include "ui/Screen.h"
#include "ui/ScreenRect.h"
#include "ui/widgets/GraphModeText.h"

#include <memory>

class CGOptions final : public CGScreen {
public:
    enum Item { MODE_ROW = 0, DETAIL_ROW, MUSIC_ROW, SOUND_ROW, OK_BUTTON, DEFAULTS_BUTTON, CANCEL_BUTTON, ITEM_COUNT };
    static constexpr int kRowCount = 4;

    void Layout(std::int32_t x0, std::int32_t y0);
    void ListParts(CGScreenParts& parts) override;
    void Release() override;

    // Fills the screen from the display setup when its state is entered
    // (the caller copies the detail level into the running setting).
    void FillFromSetup();
    // Remembers the setup so that cancel can put it back.
    void KeepSetupCopy();
    // Moves a volume slider and applies its volume at once.
    void SetMusicStep(int step);
    void SetSoundStep(int step);

    void Update() override;
    void Click() override;
    void Confirm() override;
    void Cancel() override;
    void Up() override;
    void Down() override;
    void Left() override;
    void Right() override;

    CGAnimatedBackPicture items[ITEM_COUNT];
    CGMenuStrip strip; // "OPTIONS.DDS", "OPTIONS2.DDS"
    std::unique_ptr<CGGraphModeText> modeText;
    OptionSlider detailSlider;
    OptionSlider musicSlider;
    OptionSlider soundSlider;
    int selectedEntry = MODE_ROW;
    int editedMode = 0;
    DisplaySetup savedSetup;
    // The decrease and increase areas of each row.
    ScreenRect arrowAreas[kRowCount][2];
    int openedFromGame = 0;

private:
    // Steps a row by -1 or +1 within its limits; the move sound only when
    // the value moved. Volumes are applied again even when it did not.
    void StepRow(int row, int delta);
    void Act(int button);
    // Slider values and the mode into the setup and the running detail level.
    void StoreSetup();
    void Leave();
    int ModeCount() const;
};
