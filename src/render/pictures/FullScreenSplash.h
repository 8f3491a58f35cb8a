#pragma once
// CGFullScreenSplash: a full-screen picture drawn blended over the menus
// (the cut-scene splash B1/B2, the final splash C1/C2).
#include "render/pictures/FullScreenPicture.h"

class CGFullScreenSplash : public CGFullScreenPicture {
public:
    // Loads `name` from textureArchive, or `fallbackName` when that fails.
    void Load(std::string_view name, std::string_view fallbackName);
    void Draw();
    // Lets go of the texture without deleting it.
    void Forget() { texture = nullptr; }
};
