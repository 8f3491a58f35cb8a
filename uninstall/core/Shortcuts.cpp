#include "uninstall/core/Shortcuts.h"

#include "uninstall/core/FolderRemoval.h"
#include "uninstall/core/XdgFolders.h"

#include <algorithm>
#include <unistd.h>

int DeleteShortcut(ShortcutFolder kind, const std::string& name, bool isFile)
{
    if (name.empty())
        return 0;
    const std::optional<std::string> folder = kind == SF_DESKTOP ? DesktopFolder() : ProgramsFolder();
    if (!folder)
        return 0;
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::string path = JoinPath(*folder, relative);
    // unlink and rmdir act on a link itself, never on what it points to.
    if (isFile)
        return unlink((path + ".desktop").c_str()) == 0 ? 1 : 0;
    return rmdir(path.c_str()) == 0 ? 1 : 0;
}
