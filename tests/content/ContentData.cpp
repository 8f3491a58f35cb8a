#include "ContentData.h"

#include "support/RecordingDevice.h"
#include "tools/databuilder/DataFolder.h"

#include "platform/graphics/PixelFormats.h"
#include "resources/FolderFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// CTest runs every test in a process of its own; building the folder in
// each would take minutes. The first process builds it into a folder named
// for this test program's build (size and time of the executable), later
// ones find it there. A build goes to a private folder first and is renamed
// into place whole, so a folder that is there is complete even after a
// process was killed while building.
std::string ProgramStamp()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const auto size = fs::file_size(self, ec);
    const auto time = fs::last_write_time(self, ec).time_since_epoch().count();
    return std::to_string(size) + "-" + std::to_string(time);
}

// Holds an exclusive lock on a file for as long as it lives, so that of the
// test processes CTest starts together only one builds while the rest wait.
class FileLock {
public:
    explicit FileLock(const fs::path& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR, 0644))
    {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~FileLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

fs::path BuildShared()
{
    const FileLock lock(fs::current_path() / "content-data.lock");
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
    if (ec) {
        ADD_FAILURE() << "cannot move the built folder into place: " << ec.message();
        return fresh / "game";
    }
    // Folders of earlier test builds, or of builds cut short, are of no
    // further use; no other process is building while the lock is held.
    for (const auto& entry : fs::directory_iterator(fs::current_path(), ec)) {
        if (entry.path().filename().string().rfind("content-data-", 0) == 0 && entry.path() != shared)
            fs::remove_all(entry.path(), ec);
    }
    return shared / "game";
}

// One recording device for all texture reads of the program, kept as made:
// tests that draw make devices of their own in the renderer's `device`.
IDirect3DDevice8* Device()
{
    static RecordingRenderDevice recording;
    static IDirect3DDevice8* const made = recording.Open() ? device : nullptr;
    return made;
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

const std::map<std::string, std::string>& ObjectArchive()
{
    static const auto entries = ReadArchive(BuiltFolder() / "OBX" / "OBX.ff");
    return entries;
}

const std::map<std::string, std::string>& SoundArchive()
{
    static const auto entries = ReadArchive(BuiltFolder() / "Sound" / "SOUND.ff");
    return entries;
}

bool LoadTexels(const std::string& bytes, Texels& texels, HRESULT* result)
{
    IDirect3DDevice8* device = Device();
    if (!device)
        return false;
    IDirect3DTexture8* texture = nullptr;
    const HRESULT made = D3DXCreateTextureFromFileInMemory(device, bytes.data(), static_cast<UINT>(bytes.size()),
                                                           &texture);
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
