/*
 * Ties the full-screen pictures to the clock: each step reads the milliseconds since startTime,
 * asks LogoFades for that moment's frame and draws with its factor. The logo uses the faded
 * (alpha) mode at rhw 1, the background the opaque tinted mode at rhw 0.5. Release also clears
 * startTime.
 */
#include "render/pictures/LogoScreen.h"
#include "platform/Clock.h"
#include "render/pictures/LogoFades.h"
#include "resources/Archives.h"

namespace {

// Subtracting unsigned before the cast keeps the elapsed time correct across a wrap of
// timeGetTime.
std::int32_t ElapsedSince(std::uint32_t startTime) { return static_cast<std::int32_t>(timeGetTime() - startTime); }

} // namespace

void CGLogoScreen::Load(std::string_view name) { LoadPicture(textureArchive, name, {}, 1.0f); }

int CGLogoScreen::Step()
{
    if (!texture)
        return 0;
    const FadeFrame frame = LogoScreenFrame(ElapsedSince(startTime));
    if (frame.draw)
        picture.DrawFaded(texture, frame.factor);
    return frame.result;
}

void CGLogoScreen::Release()
{
    startTime = 0;
    CGFullScreenPicture::Release();
}

void CGLogoBackGround::Load(std::string_view name) { LoadPicture(textureArchive, name, {}, 0.5f); }

void CGLogoBackGround::LoadFromLevelTextures(std::string_view name)
{
    LoadPicture(levelTextureArchive, name, {}, 0.5f);
}

int CGLogoBackGround::StepFade(FadeFrame (*frameAt)(std::int32_t elapsed))
{
    if (!texture)
        return 0;
    const FadeFrame frame = frameAt(ElapsedSince(startTime));
    // Drawn on every frame; both fade functions return draw as true.
    DrawTinted(frame.factor);
    return frame.result;
}

int CGLogoBackGround::FadeIn() { return StepFade(LogoFadeInFrame); }

int CGLogoBackGround::FadeOut() { return StepFade(LogoFadeOutFrame); }

int CGLogoBackGround::DrawSteady()
{
    if (texture)
        DrawTinted(0xFFFFFFFF);
    // Returns 1 even without a texture, so the steady phase has no end of its own.
    return 1;
}

void CGLogoBackGround::Release()
{
    startTime = 0;
    CGFullScreenPicture::Release();
}
