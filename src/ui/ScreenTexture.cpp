/*
 * Finds screen textures in textureMap or loads private copies, and CGScreenTexture records which
 * ones the screen must delete. Release, Suspend and Resume touch the texture only when it is
 * owned, leaving shared ones to the map.
 */
#include "ui/ScreenTexture.h"
#include "resources/Archives.h"
#include "resources/TextureSet.h"

#include <memory>

CGTexture* LoadScreenTexture(std::string_view name)
{
    if (CGTexture* shared = textureMap.Find(name))
        return shared;
    auto loaded = std::make_unique<CGTexture>();
    if (!loaded->LoadFromArchive(levelTextureArchive, name))
        return nullptr;
    // The caller now owns the texture; on a failed load the unique_ptr deletes it instead.
    return loaded.release();
}

CGTexture* GetTransparentTexture(std::string_view name)
{
    CGTexture* shared = GetTexture(name);
    if (shared)
        shared->transparent = 1;
    return shared;
}

void CGScreenTexture::Obtain(std::string_view name)
{
    Release();
    texture = LoadScreenTexture(name);
    // A second lookup tells the map's texture from a private load; only a private load is owned.
    owned = texture && textureMap.Find(name) != texture;
}

void CGScreenTexture::LoadOwned(CGFolderFile& archive, std::string_view name)
{
    Release();
    auto loaded = std::make_unique<CGTexture>();
    if (!loaded->LoadFromArchive(archive, name))
        return;
    texture = loaded.release();
    owned = true;
}

void CGScreenTexture::Release()
{
    if (owned)
        delete texture;
    texture = nullptr;
    owned = false;
}

bool CGScreenTexture::Suspend()
{
    if (owned)
        texture->ReleaseTexture();
    return true;
}

// A shared texture counts as restored here, so only owned reloads can make this false.
bool CGScreenTexture::Resume() { return !owned || texture->Reload(); }

void CGScreenTexture::SetTransparent()
{
    if (texture)
        texture->transparent = 1;
}
