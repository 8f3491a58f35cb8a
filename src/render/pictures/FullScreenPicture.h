#pragma once
// A picture over the whole back buffer that owns its texture, showing the
// top three quarters of it: the base of the splash and logo pictures.
#include "render/pictures/BackPicture.h"

#include <string_view>

class CGFolderFile;

class CGFullScreenPicture {
public:
    CGFullScreenPicture() = default;
    CGFullScreenPicture(const CGFullScreenPicture&) = delete;
    CGFullScreenPicture& operator=(const CGFullScreenPicture&) = delete;
    virtual ~CGFullScreenPicture();

    // Drops the picture's vertex buffer and deletes the texture.
    void Release();
    // Around a device reset: the vertex buffer and the device texture go,
    // the texture's name stays so that Resume can make it again.
    bool Suspend();
    bool Resume();

    bool HasTexture() const { return texture != nullptr; }

    CGBackPicture picture;
    CGTexture* texture = nullptr;

protected:
    // Releases what is held, lays the picture over the screen and loads the
    // first of the names that `archive` (or the loose files) has.
    void LoadPicture(CGFolderFile& archive, std::string_view name, std::string_view fallbackName, float rhw);
    void DrawTinted(D3DCOLOR factor);
};
