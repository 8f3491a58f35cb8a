#include "uninstall/core/GameFiles.h"

#include "uninstall/core/FolderRemoval.h"
#include "uninstall/core/Shortcuts.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The numbered board folders go before "Board" because DeleteFolder removes
// no subfolders.
const char* const removalOrder[] = {
    "Textures", "Sound", "Particles", "OBX", "ObjectsInfo", "Board/0", "Board/1", "Board/2", "Board",
};

const char* const dataFolders[] = {"Textures", "Sound", "Particles", "OBX", "ObjectsInfo", "Board"};

bool HasEntry(int folderFd, const char* name, mode_t type)
{
    struct stat info {};
    return fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && (info.st_mode & S_IFMT) == type;
}

bool LooksLikeGameFolderAt(int folderFd)
{
    for (const char* name : dataFolders)
        if (HasEntry(folderFd, name, S_IFDIR))
            return true;
    return HasEntry(folderFd, gameProgramName, S_IFREG);
}

}

bool LooksLikeGameFolder(const std::string& folder)
{
    const UniqueFd folderFd = OpenFolder(folder);
    return folderFd.IsOpen() && LooksLikeGameFolderAt(folderFd.Get());
}

bool RemoveGameFiles(const std::string& folder, std::string& uninstallerPath)
{
    const UniqueFd folderFd = OpenFolder(folder);
    if (!folderFd.IsOpen() || !LooksLikeGameFolderAt(folderFd.Get()))
        return false;
    for (const char* subfolder : removalOrder)
        if (DeleteFolderAt(folderFd.Get(), subfolder) != DF_REMOVED)
            return false;

    // A shortcut already gone is no reason to stop.
    DeleteShortcut(SF_DESKTOP, "Floebound Demo", true);
    DeleteShortcut(SF_PROGRAMS, "Floebound Demo\\Start", true);
    DeleteShortcut(SF_PROGRAMS, "Floebound Demo\\Uninstall", true);
    DeleteShortcut(SF_PROGRAMS, "Floebound Demo", false);

    uninstallerPath = JoinPath(folder, uninstallerFileName);
    // The folder itself normally stays (DF_FOLDER_KEPT): it still holds the
    // uninstaller, and the clean-up script removes it later.
    return DeleteFolder(folder) != DF_ENTRY_KEPT;
}
