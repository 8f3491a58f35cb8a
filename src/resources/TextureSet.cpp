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
    // One that could not be loaded keeps its empty name (it is never
    // reloaded) but is stored under the name asked for, so that the next
    // lookup finds it instead of searching the files and making another.
    textureMap.Set(texture->name.empty() ? name : std::string_view(texture->name), texture);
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
        if (!texture || texture->name.empty())
            continue;
        if (!texture->Reload()) {
            ReportTextureError(1, "restoring the texture \"" + texture->name + "\"");
            return false;
        }
    }
    return true;
}
