#include "ContentData.h"

#include "support/RecordingDevice.h"
#include "tools/databuilder/DataFolder.h"

#include "platform/graphics/PixelFormats.h"
#include "resources/FolderFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// CTest runs every test in a process of its own; building the folder in
// each would take minutes. The first process builds it into a folder named
// for this test program's build (size and time of the executable), later
// ones find it there. A build goes to a private folder first and is renamed
// into place whole, so a process never sees half a folder.
std::string ProgramStamp()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const auto size = fs::file_size(self, ec);
    const auto time = fs::last_write_time(self, ec).time_since_epoch().count();
    return std::to_string(size) + "-" + std::to_string(time);
}

fs::path BuildShared()
{
    const fs::path shared = fs::current_path() / ("content-data-" + ProgramStamp());
    if (fs::is_directory(shared / "game"))
        return shared / "game";
    const fs::path fresh = fs::current_path() / ("content-data-building-" + std::to_string(::getpid()));
    Font font;
    std::string error;
    if (!font.Load(fontPath, error) || !BuildDataFolder((fresh / "game").string(), font, error)) {
        ADD_FAILURE() << "building the data folder failed: " << error;
        return fresh / "game";
    }
    std::error_code ec;
    fs::rename(fresh, shared, ec);
    if (ec) // another process was quicker; its folder is the same
        fs::remove_all(fresh, ec);
    // Folders of earlier builds of the tests are of no further use.
    for (const auto& entry : fs::directory_iterator(fs::current_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("content-data-", 0) == 0 && name.rfind("content-data-building-", 0) != 0 &&
            entry.path() != shared)
            fs::remove_all(entry.path(), ec);
    }
    return shared / "game";
}

// One recording device for all texture reads of the program.
IDirect3DDevice8* Device()
{
    static RecordingRenderDevice recording;
    static const bool open = recording.Open();
    return open ? device : nullptr;
}

} // namespace

const std::filesystem::path& BuiltFolder()
{
    static const fs::path folder = BuildShared();
    return folder;
}

std::map<std::string, std::string> ReadArchive(const std::filesystem::path& path)
{
    std::map<std::string, std::string> entries;
    CGFolderFile archive;
    if (!archive.Open(path.string()))
        return entries;
    std::vector<std::string> names;
    for (const auto& [name, file] : archive.entries)
        names.push_back(name);
    for (const std::string& name : names) {
        CGFile* file = archive.GetFile(name);
        if (file && file->data)
            entries[name].assign(reinterpret_cast<const char*>(file->data.get()), static_cast<std::size_t>(file->size));
    }
    return entries;
}

const std::map<std::string, std::string>& TextureArchive()
{
    static const auto entries = ReadArchive(BuiltFolder() / "Textures" / "TEXTURES.ff");
    return entries;
}

const std::map<std::string, std::string>& LevelTextureArchive()
{
    static const auto entries = ReadArchive(BuiltFolder() / "Textures" / "LV.ff");
    return entries;
}

const std::map<std::string, std::string>& WaterArchive()
{
    static const auto entries = ReadArchive(BuiltFolder() / "Textures" / "WATER.ff");
    return entries;
}

bool LoadTexels(const std::string& bytes, Texels& texels, HRESULT* result)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return false;
    IDirect3DTexture8* texture = nullptr;
    const HRESULT made =
        D3DXCreateTextureFromFileInMemory(device, bytes.data(), static_cast<UINT>(bytes.size()), &texture);
    if (result)
        *result = made;
    if (made < 0 || !texture)
        return false;
    D3DSURFACE_DESC desc{};
    D3DLOCKED_RECT locked{};
    bool ok = texture->GetLevelDesc(0, &desc) >= 0 && texture->LockRect(0, &locked, nullptr, 0) >= 0;
    if (ok) {
        texels.format = desc.Format;
        texels.width = static_cast<int>(desc.Width);
        texels.height = static_cast<int>(desc.Height);
        texels.pitch = locked.Pitch;
        texels.argb.resize(static_cast<std::size_t>(texels.width) * static_cast<std::size_t>(texels.height));
        ok = static_cast<UINT>(locked.Pitch) == RowPitch(desc.Format, desc.Width);
        if (ok)
            ReadArgb(desc.Format, static_cast<const BYTE*>(locked.pBits), desc.Width, desc.Height, texels.argb.data());
        texture->UnlockRect(0);
    }
    texture->Release();
    return ok;
}

const Texels& TexelsOf(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<Texels>> cache;
    auto found = cache.find(name);
    if (found != cache.end())
        return *found->second;
    auto texels = std::make_unique<Texels>();
    const auto& main = TextureArchive();
    const auto& level = LevelTextureArchive();
    auto entry = main.find(name);
    if (entry == main.end())
        entry = level.find(name);
    if (entry == level.end())
        ADD_FAILURE() << name << " is in neither texture archive";
    else if (!LoadTexels(entry->second, *texels))
        ADD_FAILURE() << name << " does not load as a texture";
    return *cache.emplace(name, std::move(texels)).first->second;
}

TexelRect AreaTexels(const Texels& texels, float u0, float v0, float u1, float v1)
{
    const auto w = static_cast<float>(texels.width), h = static_cast<float>(texels.height);
    return {static_cast<int>(std::floor(u0 * w)), static_cast<int>(std::floor(v0 * h)),
            static_cast<int>(std::ceil(u1 * w)), static_cast<int>(std::ceil(v1 * h))};
}
