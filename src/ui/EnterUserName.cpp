/*
 * Lays out, draws and edits the start-up name field, then turns the typed name into profile 0.
 * Layout must run before Update, because it places the caption, the field and the help corner and
 * obtains their textures. ListParts hands each of these to the screen's bookkeeping. Keys go to
 * the shared name-editing helpers.
 */
#include "ui/EnterUserName.h"
#include "state/GameState.h"
#include "state/Profiles.h"
#include "gfx/RenderGlobals.h"
#include "ui/InterfaceSounds.h"
#include "ui/NameEditing.h"

// Sizes follow the width. At 1024 x 768, d is 640 and s is 72, so the caption spans (64, 320) to
// (704, 448), the field starts at x 704, and help fills the bottom-right 256 pixels.
void CGEnterUserName::Layout()
{
    const std::int32_t w = renderDisplay.screenWidth;
    const std::int32_t h = renderDisplay.screenHeight;
    const std::int32_t d = 640 * w / 1024;
    const std::int32_t s = 72 * w / 1024;
    const std::int32_t a = w / 2 - 7 * d / 10;
    const std::int32_t b = h / 2 - d / 10;
    captionPicture.Create(a, b, 0.0f, 0.8f, a + d, b + d / 5, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
    // The codes stay: a layout after a mode change keeps what was typed.
    name.Layout(a + d, h / 2 - 3 * s / 5, s, 0xFFFFFFFF);
    // Each layout puts editing back on the first letter.
    name.editing = 1;
    name.cursorPosition = 0;
    const std::int32_t l = 256 * w / 1024;
    helpPicture.Create(w - l, h - l, 0.0f, 0.0f, w, h, 1.0f, 1.0f, 0xFFFFFFFF, 1.0f);
    helpTexture.Obtain("USERHELP.DDS");
    helpTexture.SetTransparent();
    captionTexture.Obtain("HISCORES.DDS");
}

void CGEnterUserName::ListParts(CGScreenParts& parts)
{
    parts.Add(name).Add(helpPicture).Add(captionPicture).Add(helpTexture).Add(captionTexture);
}

void CGEnterUserName::Update()
{
    captionPicture.Draw(captionTexture);
    helpPicture.Draw(helpTexture);
    name.Draw();
}

void CGEnterUserName::Confirm()
{
    PlayInterfaceSound(kConfirmSound);
    // The sound plays first. Only once CursorForward reports true is profile 0 created and
    // selected, and only then does the main menu open.
    if (!CursorForward(name))
        return;
    CreateProfile(0, name.codes);
    SelectProfile(0);
    SetGameState(GS_MAIN_MENU);
}

void CGEnterUserName::Up() { StepLetter(name, +1); }

void CGEnterUserName::Down() { StepLetter(name, -1); }

void CGEnterUserName::Backspace() { DeleteLetter(name); }

void CGEnterUserName::Letter(char letter) { TypeLetter(name, letter); }
