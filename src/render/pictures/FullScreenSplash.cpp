/*
 * Loads a full-screen picture from textureArchive at rhw 0.5 and draws it blended only when a
 * texture loaded.
 */
#include "render/pictures/FullScreenSplash.h"
#include "resources/Archives.h"

void CGFullScreenSplash::Load(std::string_view name, std::string_view fallbackName)
{
    LoadPicture(textureArchive, name, fallbackName, 0.5f);
}

void CGFullScreenSplash::Draw()
{
    if (texture)
        picture.Draw(texture);
}
