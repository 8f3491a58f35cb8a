#pragma once
// The table of the eight best scores: place, name and score per row under
// the title band.
#include "render/pictures/BackPicture.h"
#include "ui/Screen.h"
#include "ui/ScreenTexture.h"
#include "ui/widgets/EditText.h"
#include "ui/widgets/LongNumberText.h"
#include "ui/widgets/NumberText.h"

class CGHighScores final : public CGScreen {
public:
    static constexpr int kRows = 8;

    void Layout(std::int32_t x0, std::int32_t y0);
    void ListParts(CGScreenParts& parts) override;
    // Shows the high scores as they are now.
    void Update() override;
    // Enter and Escape lead back to the main menu.
    void Confirm() override;
    void Cancel() override;

    CGNumberText places[kRows];
    CGEditText names[kRows];
    CGLongNumberText scores[kRows];
    CGBackPicture titlePicture;
    CGScreenTexture titleTexture; // "HISCORES.DDS"
};
