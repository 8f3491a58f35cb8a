#pragma once
// CGTexture: one device texture made from a picture file, found in an
// archive or in the "Textures" folder, with the name it was loaded under so
// that it can be made again after the device was reset.
#include "platform/graphics/Interfaces.h"
#include "resources/FolderFile.h"

#include <string>
#include <string_view>

class CGTexture {
public:
    CGTexture() = default;
    CGTexture(const CGTexture&) = delete;
    CGTexture& operator=(const CGTexture&) = delete;
    virtual ~CGTexture();

    // From the archive entry of exactly this name, else from the loose file.
    // A picture that exists but cannot be made into a texture is a fatal
    // graphics error.
    bool LoadFromArchive(CGFolderFile& archive, std::string_view name);
    // From "<start directory>/Textures/<name>".
    bool LoadFromDisk(std::string_view name);
    // From a path used as given; a picture that cannot be made into a
    // texture only gives false here.
    bool LoadFromPath(std::string_view path);
    // Drops the device texture (before a device reset). Returns true.
    bool ReleaseTexture();
    // Makes the device texture again from `name`: textureArchive, then
    // levelTextureArchive, each falling back to the loose file. Names that
    // are empty or longer than 128 characters cannot be reloaded.
    bool Reload();

    IDirect3DTexture8* texture = nullptr;
    std::string name;    // what it was loaded under; empty until loaded
    int transparent = 0; // nonzero: objects using it are drawn blended
    int width = 0;       // size of the top mip level
    int height = 0;

private:
    // How a failed creation from a loose file is reported.
    enum class DiskFailure { Fatal, Quiet };
    bool LoadFile(std::string_view path, std::string_view loadedName, DiskFailure failure);
    HRESULT Create(const void* bytes, std::size_t size);
};
