#pragma once
// The shared textures, by name, and their release and restore around a
// device reset.
#include "resources/Texture.h"
#include "resources/TextMap.h"

#include <string_view>

extern CGTextMap<CGTexture*> textureMap;

// The texture in textureMap under `name`; otherwise a new one loaded from
// textureArchive (or the loose file) and stored under the name it loaded
// under. One that could not be loaded has an empty name and no device
// texture, is stored under the name asked for and is still returned
// (objects draw untextured).
CGTexture* GetTexture(std::string_view name);

// Drops every device texture of the map, in key order.
void ReleaseAllTextures();
// Remakes them in key order, skipping those never loaded. At the first that
// cannot be remade: fatal graphics error with code 1, false.
bool RestoreAllTextures();
