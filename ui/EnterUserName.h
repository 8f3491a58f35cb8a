#pragma once
// The name entry shown at start-up when there is no current user: the name
// typed here becomes profile 0 and the current user. There is no way back.
#include "render/pictures/BackPicture.h"
#include "ui/ScreenTexture.h"
#include "ui/widgets/EditText.h"

class CGEnterUserName {
public:
    void Layout();
    void Release();
    bool Suspend();
    bool Resume();

    void Update();
    void Confirm();
    void Up();
    void Down();
    void Backspace();

    CGEditText name;
    CGBackPicture helpPicture;
    CGScreenTexture helpTexture; // "USERHELP.DDS"
    CGBackPicture captionPicture;
    CGScreenTexture captionTexture; // "HISCORES.DDS"
};
