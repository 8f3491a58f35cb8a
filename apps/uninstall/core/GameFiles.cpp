/*
 * Removes an installed game in a fixed order of passes, all relative to one descriptor of the game
 * folder. It first empties each data folder in removalOrder (manifest files whose parent is
 * exactly that folder, plus the files the game writes there), then removes that folder if the
 * manifest lists it. Next come the shortcuts and their programs folder, then every other manifest
 * and game-made file, then the listed folders deepest first. Only RR_FAILED stops a pass and makes
 * the whole call return false; RR_KEPT lets it go on. On success it reports what is still in the
 * folder.
 */
#include "uninstall/core/GameFiles.h"

#include "uninstall/core/FolderListing.h"
#include "uninstall/core/FolderRemoval.h"
#include "uninstall/core/Shortcuts.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

// The data folders, emptied in this order before anything else; the
// numbered board folders come before "Board", which holds them.
const char* const removalOrder[] = {
    "Textures", "Sound", "Particles", "OBX", "ObjectsInfo", "Board/0", "Board/1", "Board/2", "Board",
};

// One shortcut: `name` uses backslashes as separators, which the shortcut code turns into '/'
// below the folder of `kind`.
struct Shortcut {
    ShortcutFolder kind;
    const char* name;
};

// Each entry is deleted only when IsEntryOfGame finds it pointing at this game folder; their
// enclosing folder is removed separately, afterwards.
const Shortcut shortcuts[] = {
    {SF_DESKTOP, "Floebound Demo"},
    {SF_PROGRAMS, "Floebound Demo\\Start"},
    {SF_PROGRAMS, "Floebound Demo\\Uninstall"},
};

// `folder` is relative to the game folder and empty for its top; `names` are exact file names the
// game saves there.
struct GameMadeFiles {
    std::string_view folder;
    std::vector<std::string_view> names;
};

// Each name matches both as itself and as a leftover saving temporary of itself.
const GameMadeFiles gameMadeFiles[] = {
    {"", {"gu.gam", "hs.ils", "gmstp.il2"}},
    {"ObjectsInfo", {"ObjectsInfo.oi"}},
};

// Saving writes "NAME.XXXXXX" (six letters or digits) and renames it over NAME.
bool IsSavingTemporary(std::string_view name, std::string_view saved)
{
    // The suffix is the '.' plus six characters: "gu.gam" (6) matches "gu.gam.a1B2c3" (13 = 6 +
    // 7), but not "gu.gam.a1B2c" or "gu.gam.a1-2c3".
    constexpr size_t suffix = 7;
    return name.size() == saved.size() + suffix && name.substr(0, saved.size()) == saved && name[saved.size()] == '.' &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(saved.size()) + 1, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// An exact match: "Board/0" is a data folder, while "Board/3" or "Board/0/x" fall to the second
// pass.
bool IsDataFolder(std::string_view folder)
{
    return std::find(std::begin(removalOrder), std::end(removalOrder), folder) != std::end(removalOrder);
}

// The files of `manifest` and the game's own files in the folders `chosen` accepts.
bool RemoveFilesIn(int gameFd, const InstallManifest& manifest, const std::function<bool(std::string_view)>& chosen)
{
    // Folder entries are skipped here and handled by RemoveEmptiedFolders; a file kept because it
    // changed since installation is not a failure.
    for (const ManifestEntry& entry : manifest.entries)
        if (!entry.isFolder && chosen(ParentFolder(entry.path)) &&
            RemoveInstalledFile(gameFd, entry.path, entry.size, entry.sha256) == RR_FAILED)
            return false;
    // Game-made files are not in the manifest, so they are matched by name in their folder.
    for (const GameMadeFiles& made : gameMadeFiles) {
        const auto matches = [&made](std::string_view name) { return IsGameMadeFile(made.folder, name); };
        if (chosen(made.folder) && RemoveMatchingFiles(gameFd, std::string(made.folder), matches) == RR_FAILED)
            return false;
    }
    return true;
}

// The data folder itself goes only if the manifest lists it as a folder, that is, if the
// installation created it.
bool IsListedFolder(const InstallManifest& manifest, std::string_view folder)
{
    return std::any_of(manifest.entries.begin(), manifest.entries.end(),
                       [folder](const ManifestEntry& entry) { return entry.isFolder && entry.path == folder; });
}

// Deepest first, so that a folder emptied of its subfolders goes too.
bool RemoveEmptiedFolders(int gameFd, const InstallManifest& manifest)
{
    // Views into the manifest's paths, valid while `manifest` lives.
    std::vector<std::string_view> folders;
    for (const ManifestEntry& entry : manifest.entries)
        if (entry.isFolder)
            folders.push_back(entry.path);
    // Depth is the number of '/': "Board/0" (1) sorts before "Board" (0); stable_sort keeps the
    // manifest order among folders of equal depth.
    const auto depth = [](std::string_view path) { return std::count(path.begin(), path.end(), '/'); };
    std::stable_sort(folders.begin(), folders.end(),
                     [&depth](std::string_view a, std::string_view b) { return depth(a) > depth(b); });
    // Stops at the first folder that fails, leaving the rest untried; a folder still holding
    // something is kept without stopping.
    return std::none_of(folders.begin(), folders.end(), [gameFd](std::string_view folder) {
        return RemoveFolderIfEmpty(gameFd, std::string(folder)) == RR_FAILED;
    });
}

// An exact comparison, so only these names at the top of the folder are left out of the report.
bool IsUninstallersOwn(const std::string& path) { return path == uninstallerFileName || path == manifestFileName; }

} // namespace

// Only the entry for exactly `folder` is searched: "ObjectsInfo.oi" counts in "ObjectsInfo" but
// not at the top.
bool IsGameMadeFile(std::string_view folder, std::string_view name)
{
    for (const GameMadeFiles& made : gameMadeFiles)
        if (made.folder == folder)
            for (std::string_view saved : made.names)
                if (name == saved || IsSavingTemporary(name, saved))
                    return true;
    return false;
}

bool RemoveGameFiles(const std::string& folder, const InstallManifest& manifest, std::string& uninstallerPath,
                     std::vector<std::string>& left)
{
    const UniqueFd gameFd = OpenFolder(folder);
    if (!gameFd.IsOpen())
        return false;
    // Any failure returns at once, and what was already removed stays removed.
    for (const char* dataFolder : removalOrder) {
        if (!RemoveFilesIn(gameFd.Get(), manifest, [dataFolder](std::string_view f) { return f == dataFolder; }))
            return false;
        // Running after the files of that same folder means "Board" comes after "Board/0",
        // "Board/1" and "Board/2" have gone, and can then be empty.
        if (IsListedFolder(manifest, dataFolder) && RemoveFolderIfEmpty(gameFd.Get(), dataFolder) == RR_FAILED)
            return false;
    }

    // Only the entries that start this installation: another one's stay. A
    // shortcut already gone is no reason to stop.
    for (const Shortcut& entry : shortcuts)
        if (IsEntryOfGame(entry.kind, entry.name, folder))
            DeleteShortcut(entry.kind, entry.name, true);
    // With false, DeleteShortcut uses rmdir, so the programs folder goes only once it is empty;
    // its result is ignored.
    DeleteShortcut(SF_PROGRAMS, "Floebound Demo", false);

    // Then the files everywhere else, the top of the game folder included.
    const auto elsewhere = [](std::string_view f) { return !IsDataFolder(f); };
    // The second pass covers the top of the folder (parent "") and every folder outside
    // removalOrder, including subfolders of the data folders.
    if (!RemoveFilesIn(gameFd.Get(), manifest, elsewhere) || !RemoveEmptiedFolders(gameFd.Get(), manifest))
        return false;
    // Both outputs are set only on this successful path.
    uninstallerPath = JoinPath(folder, uninstallerFileName);
    left.clear();
    // The listed paths are moved into `left`, which the loop consumes.
    for (std::string& path : ListTree(gameFd.Get()))
        if (!IsUninstallersOwn(path))
            left.push_back(std::move(path));
    return true;
}
