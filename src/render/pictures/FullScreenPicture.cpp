/*
 * Pairs a CGBackPicture with a heap texture it owns and deletes. LoadPicture frees both, lays the
 * picture over the current screen size with white vertex colour and keeps the texture only when
 * one of the names loads. Suspend drops the vertex buffer and device texture; Resume rebuilds the
 * buffer, then reloads the texture.
 */
#include "render/pictures/FullScreenPicture.h"
#include "gfx/RenderGlobals.h"
#include "resources/Texture.h"

#include <memory>

CGFullScreenPicture::~CGFullScreenPicture() { Release(); }

void CGFullScreenPicture::Release()
{
    picture.Release();
    delete texture;
    texture = nullptr;
}

bool CGFullScreenPicture::Suspend()
{
    picture.Suspend();
    if (texture)
        texture->ReleaseTexture();
    return true;
}

bool CGFullScreenPicture::Resume()
{
    if (!picture.Resume())
        return false;
    // Having no texture counts as success; only a failed buffer or reload returns false.
    return !texture || texture->Reload();
}

void CGFullScreenPicture::LoadPicture(CGFolderFile& archive, std::string_view name, std::string_view fallbackName,
                                      float rhw)
{
    Release();
    picture.Create(0, 0, 0.0f, 0.0f, renderDisplay.screenWidth, renderDisplay.screenHeight, 1.0f, 0.75f, 0xFFFFFFFF,
                   rhw);
    auto loaded = std::make_unique<CGTexture>();
    // The fallback is tried only when it is non-empty. If both loads fail, the unique_ptr deletes
    // the object, texture stays null and draws do nothing.
    if (loaded->LoadFromArchive(archive, name) ||
        (!fallbackName.empty() && loaded->LoadFromArchive(archive, fallbackName)))
        texture = loaded.release();
}

void CGFullScreenPicture::DrawTinted(D3DCOLOR factor) { picture.DrawTinted(texture, factor); }
