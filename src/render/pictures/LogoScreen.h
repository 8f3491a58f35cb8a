#pragma once
// The start-up logo sequence and the exit picture: a background that fades
// in, stays and fades out (CGLogoBackGround), and the logos that fade in and
// out over it one after another (CGLogoScreen). The caller loads a picture,
// sets `startTime` to timeGetTime() and steps it until the step returns 0.
#include "render/pictures/FullScreenPicture.h"
#include "render/pictures/LogoFades.h"

#include <cstdint>

class CGLogoScreen : public CGFullScreenPicture {
public:
    // From textureArchive; without the entry there is no texture.
    void Load(std::string_view name);
    // 1 while the logo's fade runs (drawing it), 0 when it has finished or
    // there is no texture.
    int Step();
    void Release();

    std::uint32_t startTime = 0;
};

class CGLogoBackGround : public CGFullScreenPicture {
public:
    void Load(std::string_view name);
    // The same from levelTextureArchive (the exit picture).
    void LoadFromLevelTextures(std::string_view name);
    // Each draws this frame's shade and returns 1 while running, 0 at the end
    // or without a texture.
    int FadeIn();
    int DrawSteady();
    int FadeOut();
    void Release();

    std::uint32_t startTime = 0;

private:
    int StepFade(FadeFrame (*frameAt)(std::int32_t elapsed));
};
