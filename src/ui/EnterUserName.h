#pragma once
// The name entry shown at start-up when there is no current user: the name
// typed here becomes profile 0 and the current user. There is no way back.
#include "render/pictures/BackPicture.h"
#include "ui/Screen.h"
#include "ui/ScreenTexture.h"
#include "ui/widgets/EditText.h"

class CGEnterUserName final : public CGScreen {
public:
    void Layout();
    void ListParts(CGScreenParts& parts) override;

    void Update() override;
    void Confirm() override;
    void Up() override;
    void Down() override;
    void Backspace() override;
    void Letter(char letter) override;

    CGEditText name;
    CGBackPicture helpPicture;
    CGScreenTexture helpTexture; // "USERHELP.DDS"
    CGBackPicture captionPicture;
    CGScreenTexture captionTexture; // "HISCORES.DDS"
};
