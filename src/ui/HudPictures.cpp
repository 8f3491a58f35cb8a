/*
 * Owns the global hud pictures and hudTextures and prepares them. LayoutHud turns
 * ComputeHudLayout's rectangles into pictures with their texture bands and loads each texture.
 * ReleaseHud, SuspendHud and ResumeHud walk the same members through the three ForEach helpers. A
 * member added to HudPictures or HudTextures must also be added to those helpers, or it is left
 * out of releasing and device recovery. The three caption textures are not members: they live in
 * textureMap, which the screens share.
 */
#include "ui/HudPictures.h"
#include "gfx/RenderGlobals.h"
#include "resources/Archives.h"
#include "resources/TextureSet.h"

#include <string>

HudPictures hud;
HudTextures hudTextures;

namespace {

constexpr D3DCOLOR kWhite = 0xFFFFFFFF;
// The menu ground's colour is grey with alpha 0x80, in D3DCOLOR's ARGB order.
constexpr D3DCOLOR kHalfGrey = 0x80808080;

// This list is indexed by BonusIcon, so its order must match the enum: speed, helmet, freeze,
// double fish, time.
const char* const kBonusIconFiles[BONUS_ICON_COUNT] = {"SPEED.DDS", "HELMET.DDS", "FREEZE.DDS", "DOUBLEFISH.DDS",
                                                       "TIME.DDS"};
const char* const kCaptions[] = {"HISCORES.DDS", "AREYOU.DDS", "AREYOU2.DDS"};

// The rectangle's top-left corner gets texture coordinates (u0, v0), and its bottom-right corner
// gets (u1, v1).
void Place(CGBackPicture& picture, const HudRect& r, float u0, float v0, float u1, float v1, D3DCOLOR colour = kWhite)
{
    picture.Create(r.left, r.top, u0, v0, r.right, r.bottom, u1, v1, colour, 1.0f);
}

void PlaceWhole(CGBackPicture& picture, const HudRect& r) { Place(picture, r, 0.0f, 0.0f, 1.0f, 1.0f); }

void Lay(CGLongNumberText& number, const NumberPlace& at) { number.Layout(at.left, at.top, at.size, kWhite); }

void LoadTransparent(CGScreenTexture& texture, const std::string& name)
{
    texture.LoadOwned(textureArchive, name);
    texture.SetTransparent();
}

void LoadFaces(CGScreenTexture (&faces)[kClockFaces])
{
    // There are eleven faces, with k from 0 to 10, so any ClockFace result (at most 10) indexes a
    // loaded face.
    for (int k = 0; k < kClockFaces; ++k)
        LoadTransparent(faces[k], "CLOCK_" + std::to_string(k) + ".DDS");
}

// Every HUD texture the screen owns, for releasing, suspending and resuming.
template <typename Each>
void ForEachTexture(Each each)
{
    HudTextures& t = hudTextures;
    for (CGScreenTexture& face : t.levelClockFaces)
        each(face);
    for (CGScreenTexture& face : t.bonusClockFaces)
        each(face);
    for (CGScreenTexture& icon : t.bonusIcons)
        each(icon);
    for (CGScreenTexture& fish : t.fishIcons)
        each(fish);
    // The single textures are listed by pointer so that one loop reaches each of them.
    for (CGScreenTexture* single : {&t.heroPortrait, &t.menuGround, &t.letterbox, &t.powerUps, &t.score})
        each(*single);
}

template <typename Each>
void ForEachPicture(Each each)
{
    HudPictures& p = hud;
    each(p.levelClock);
    each(p.menuGround);
    for (CGBackPicture& panel : p.powerUpPanels)
        each(panel);
    each(p.bonusClock);
    each(p.bonusIcon);
    for (CGBackPicture& fish : p.fishRow)
        each(fish);
    each(p.heroIcon);
    each(p.promptPicture);
    for (CGBackPicture& label : p.tallyLabels)
        each(label);
    each(p.introCaption);
    each(p.gameOverCaption);
}

template <typename Each>
void ForEachNumber(Each each)
{
    each(hud.scoreDisplay);
    each(hud.tallyDisplay);
    for (CGLongNumberText& figure : hud.tallyFigures)
        each(figure);
    each(hud.livesNumber);
}

// Entered into textureMap, which then owns it; one already there stays.
void ShareCaption(const char* name)
{
    // A caption already in textureMap is neither reloaded nor replaced. A failed load leaves no
    // entry, and the caption lookups then return null.
    if (textureMap.Find(name))
        return;
    if (CGTexture* caption = LoadScreenTexture(name))
        textureMap.Set(name, caption);
}

} // namespace

void LayoutHud()
{
    // The layout is recomputed from the current display size, so calling this again after a mode
    // change moves everything.
    const HudLayout layout = ComputeHudLayout(renderDisplay.screenWidth, renderDisplay.screenHeight);
    HudTextures& t = hudTextures;

    LoadFaces(t.levelClockFaces);
    PlaceWhole(hud.levelClock, layout.levelClock);
    Place(hud.menuGround, layout.menuGround, 0.0f, 0.0f, 1.0f, 1.0f, kHalfGrey);
    LoadTransparent(t.letterbox, "CUTSCENE.DDS");
    t.powerUps.Obtain("POWERUP.JPG");
    // The title uses v 0.03125 to 0.15625 of POWERUP.JPG, and panel i uses the following eighths.
    // For example, panel 1 uses 0.15625 to 0.28125 and panel 6 uses 0.78125 to 0.90625.
    Place(hud.powerUpPanels[0], layout.powerUpPanels[0], 0.2f, 0.03125f, 0.8f, 0.15625f);
    for (int i = 1; i < kPowerUpPanels; ++i) {
        const float v = 0.15625f + 0.125f * static_cast<float>(i - 1);
        Place(hud.powerUpPanels[i], layout.powerUpPanels[i], 0.1f, v, 0.9f, v + 0.125f);
    }
    LoadTransparent(t.menuGround, "MENUGROUND.DDS");
    LoadFaces(t.bonusClockFaces);
    PlaceWhole(hud.bonusClock, layout.bonusClock);
    PlaceWhole(hud.bonusIcon, layout.bonusIcon);
    for (int i = 0; i < BONUS_ICON_COUNT; ++i)
        LoadTransparent(t.bonusIcons[i], kBonusIconFiles[i]);
    for (int i = 0; i < kFishIcons; ++i)
        PlaceWhole(hud.fishRow[i], layout.fishRow[i]);
    // Only five fish textures are loaded, FISH2D_1 to FISH2D_5, into slots 0 to 4. All twenty
    // icons pick from them through FishPicture.
    for (int i = 0; i < 5; ++i)
        LoadTransparent(t.fishIcons[i], "FISH2D_" + std::to_string(i + 1) + ".DDS");

    Lay(hud.scoreDisplay, layout.scoreDisplay);
    Lay(hud.tallyDisplay, layout.tallyDisplay);
    Place(hud.promptPicture, layout.promptPicture, 0.0f, 0.78125f, 1.0f, 0.9375f);
    t.score.Obtain("SCORE.DDS");
    for (int k = 0; k < kTallyStages; ++k) {
        Lay(hud.tallyFigures[k], layout.tallyFigures[k]);
        // Label k takes the k-th quarter band of its texture, counting from the top.
        Place(hud.tallyLabels[k], layout.tallyLabels[k], 0.0f, 0.25f * static_cast<float>(k), 1.0f,
              0.25f * static_cast<float>(k + 1));
    }
    PlaceWhole(hud.heroIcon, layout.heroIcon);
    LoadTransparent(t.heroPortrait, "HEROE.DDS");
    const NumberPlace& lives = layout.livesNumber;
    hud.livesNumber.Layout(lives.left, lives.top, lives.size, kWhite);
    Place(hud.introCaption, layout.introCaption, 0.0f, 0.6f, 1.0f, 0.8f);
    Place(hud.gameOverCaption, layout.gameOverCaption, 0.0f, 0.6f, 1.0f, 1.0f);
    for (const char* caption : kCaptions)
        ShareCaption(caption);
}

void ReleaseHud()
{
    ForEachPicture([](CGBackPicture& picture) { picture.Release(); });
    // The generic lambda covers both CGLongNumberText and CGNumberText.
    ForEachNumber([](auto& number) { number.Release(); });
    ForEachTexture([](CGScreenTexture& texture) { texture.Release(); });
}

bool SuspendHud()
{
    bool suspended = true;
    // Suspend is called before the &&, so every part is still tried after one fails. The flag only
    // records that some part failed.
    ForEachPicture([&](CGBackPicture& picture) { suspended = picture.Suspend() && suspended; });
    ForEachNumber([&](auto& number) { suspended = number.Suspend() && suspended; });
    ForEachTexture([&](CGScreenTexture& texture) { suspended = texture.Suspend() && suspended; });
    return suspended;
}

bool ResumeHud()
{
    bool restored = true;
    // Parts are restored in the same order they are suspended: pictures, then numbers, then
    // textures.
    ForEachPicture([&](CGBackPicture& picture) { restored = picture.Resume() && restored; });
    ForEachNumber([&](auto& number) { restored = number.Resume() && restored; });
    ForEachTexture([&](CGScreenTexture& texture) { restored = texture.Resume() && restored; });
    return restored;
}

// Reads HISCORES.DDS from textureMap, where LayoutHud entered it.
const CGTexture* IntroCaptionTexture() { return textureMap.Find("HISCORES.DDS"); }
const CGTexture* GameOverCaptionTexture() { return textureMap.Find("AREYOU.DDS"); }
