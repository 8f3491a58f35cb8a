/*
 * Turns picture bytes from an archive entry or a loose file into one device texture, inflating
 * files whose name ends in "ddx" first. LoadFromArchive falls back to LoadFromDisk when the entry
 * is missing, has no bytes or cannot be made into a texture. LoadFromDisk and LoadFromPath both
 * end in LoadFile; they differ in how the path is built and whether a failed creation is reported.
 * Create swaps in a new texture only on success and refreshes the size. Reload drops the texture
 * and loads again by the stored name.
 */
#include "resources/Texture.h"

#include "platform/Files.h"
#include "platform/graphics/D3DXTexture.h"
#include "resources/Archives.h"
#include "resources/Inflate.h"
#include "resources/TextCase.h"
#include "resources/TextureHost.h"

#include <climits>
#include <vector>

namespace {

// A compressed picture may inflate to at most this many times its size.
constexpr std::size_t inflateLimit = 200;
constexpr std::size_t maxReloadableName = 128;

bool IsCompressedName(std::string_view path)
{
    // Compares the last three characters without case, so "sky.DDX" counts; a path shorter than
    // three characters never does.
    return path.size() >= 3 && EqualIgnoringCase(path.substr(path.size() - 3), "ddx");
}

} // namespace

CGTexture::~CGTexture() { ReleaseTexture(); }

bool CGTexture::ReleaseTexture()
{
    if (texture) {
        texture->Release();
        texture = nullptr;
    }
    return true;
}

// Makes the device texture from picture bytes; on success it replaces the
// one held and the size is taken from its top level.
HRESULT CGTexture::Create(const void* bytes, std::size_t size)
{
    // The D3DX call takes a UINT length, so larger inputs are refused instead of being cut short.
    if (size > UINT_MAX)
        return D3DXERR_INVALIDDATA;
    IDirect3DTexture8* created = nullptr;
    const HRESULT result = D3DXCreateTextureFromFileInMemory(TextureDevice(), bytes, static_cast<UINT>(size), &created);
    if (FAILED(result))
        return result;
    // The old texture is released only after creation succeeded, so a failed Create keeps the one
    // held.
    ReleaseTexture();
    texture = created;
    D3DSURFACE_DESC top{};
    texture->GetLevelDesc(0, &top);
    width = static_cast<int>(top.Width);
    height = static_cast<int>(top.Height);
    return result;
}

bool CGTexture::LoadFromArchive(CGFolderFile& archive, std::string_view requested)
{
    CGFile* entry = archive.GetFile(requested);
    if (!entry || !entry->data)
        return LoadFromDisk(requested);
    const HRESULT result = Create(entry->data.get(), static_cast<std::size_t>(entry->size));
    // Copied before the entry's bytes may be released, and used both for the error text and as the
    // loaded name.
    const std::string entryName = entry->name;
    if (!archive.keepData)
        entry->ReleaseData();
    // A failed creation from the archive still tries the loose file; only when that also fails is
    // the archive's HRESULT reported.
    if (FAILED(result) && !LoadFromDisk(requested)) {
        ReportTextureError(static_cast<std::uint32_t>(result), "making a texture of \"" + entryName + "\"");
        return false;
    }
    name = entryName;
    return true;
}

bool CGTexture::LoadFromDisk(std::string_view requested)
{
    // With start directory "." and name "wood.bmp" this gives "./Textures/wood.bmp".
    const std::string path = TextureStartDirectory() + "/Textures/" + std::string(requested);
    return LoadFile(path, requested, DiskFailure::Fatal);
}

bool CGTexture::LoadFromPath(std::string_view path) { return LoadFile(path, path, DiskFailure::Quiet); }

bool CGTexture::LoadFile(std::string_view path, std::string_view loadedName, DiskFailure failure)
{
    std::string file;
    if (!ReadWholeFile(path, file))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    std::size_t size = file.size();
    std::vector<std::uint8_t> inflated;
    if (IsCompressedName(path)) {
        // A 1000-byte file may inflate to at most 200000 bytes; more fails the load.
        if (!InflateWithLimit(bytes, size, size * inflateLimit, inflated))
            return false;
        bytes = inflated.data();
        size = inflated.size();
    }
    if (FAILED(Create(bytes, size))) {
        if (failure == DiskFailure::Fatal)
            ReportTextureError(0, "making a texture of \"" + std::string(path) + "\"");
        return false;
    }
    name = loadedName;
    return true;
}

bool CGTexture::Reload()
{
    if (name.empty() || name.size() > maxReloadableName)
        return false;
    ReleaseTexture();
    // Copied so that the view handed down does not point into `name`, which the loads assign.
    const std::string reloadName = name;
    // The level archive is tried only when the first archive and its loose-file fallback both
    // fail.
    return LoadFromArchive(textureArchive, reloadName) || LoadFromArchive(levelTextureArchive, reloadName);
}
