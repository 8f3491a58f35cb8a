#pragma once
// How the screens obtain their textures.
#include <string_view>

class CGFolderFile;
class CGTexture;

// The texture textureMap holds under `name` (it stays the map's); otherwise a
// new one from levelTextureArchive (or the loose file) that the caller owns;
// null when it cannot be loaded. Not entered into the map, not flagged.
CGTexture* LoadScreenTexture(std::string_view name);

// The shared texture of `name` from textureMap or textureArchive (entered
// into the map), flagged transparent: glyphs and slider knobs.
CGTexture* GetTransparentTexture(std::string_view name);

// A texture a screen uses, remembering whether the screen owns it: released
// textures are deleted when owned and only forgotten when textureMap's.
class CGScreenTexture {
public:
    CGScreenTexture() = default;
    CGScreenTexture(const CGScreenTexture&) = delete;
    CGScreenTexture& operator=(const CGScreenTexture&) = delete;
    ~CGScreenTexture() { Release(); }

    // Through LoadScreenTexture.
    void Obtain(std::string_view name);
    // A texture of the screen's own from `archive` (or the loose file); none
    // when it cannot be loaded.
    void LoadOwned(CGFolderFile& archive, std::string_view name);
    void Release();
    // Owned textures drop and remake their device texture around a reset;
    // those of textureMap are restored with the map.
    bool Suspend();
    bool Resume();
    void SetTransparent();

    const CGTexture* Get() const { return texture; }
    operator const CGTexture*() const { return texture; }
    bool Owned() const { return owned; }

private:
    CGTexture* texture = nullptr;
    bool owned = false;
};
