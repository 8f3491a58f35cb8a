/*
 * Caches textures by name, loading each on first request. It also releases them all, or reloads
 * them all, around a device change.
 */
#include "resources/TextureSet.h"

#include "resources/Archives.h"
#include "resources/TextureHost.h"

CGTextMap<CGTexture*> textureMap;

CGTexture* GetTexture(std::string_view name)
{
    if (CGTexture* found = textureMap.Find(name))
        return found;
    auto* texture = new CGTexture;
    // The archive load already falls back to the loose file.
    texture->LoadFromArchive(textureArchive, name);
    // The texture is cached and returned whatever the load's outcome, so a repeat request finds it
    // instead of loading again.
    textureMap.Set(texture->name, texture);
    return texture;
}

void ReleaseAllTextures()
{
    for (const auto& [name, texture] : textureMap) {
        if (texture)
            texture->ReleaseTexture();
    }
}

bool RestoreAllTextures()
{
    for (const auto& [name, texture] : textureMap) {
        // Entries that are null or have no name are skipped rather than reloaded.
        if (!texture || texture->name.empty())
            continue;
        // The first failure reports and returns false; textures after it in the map are not
        // reloaded.
        if (!texture->Reload()) {
            ReportTextureError(1, "restoring the texture \"" + texture->name + "\"");
            return false;
        }
    }
    return true;
}
