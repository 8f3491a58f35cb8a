#include "uninstall/core/Shortcuts.h"

#include "uninstall/core/FileReading.h"
#include "uninstall/core/FolderRemoval.h"
#include "uninstall/core/XdgFolders.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Far above the few lines the install script writes.
constexpr off_t maxEntrySize = 64 * 1024;

// The path of `name` in the folder of `kind`, with its backslashes as separators.
std::optional<std::string> ShortcutPath(ShortcutFolder kind, const std::string& name)
{
    const std::optional<std::string> folder = kind == SF_DESKTOP ? DesktopFolder() : ProgramsFolder();
    if (!folder)
        return std::nullopt;
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return JoinPath(*folder, relative);
}

// A value as a desktop entry holds it: backslashes doubled.
std::string EntryValue(const std::string& text)
{
    std::string value;
    for (char c : text) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

} // namespace

int DeleteShortcut(ShortcutFolder kind, const std::string& name, bool isFile)
{
    if (name.empty())
        return 0;
    const std::optional<std::string> path = ShortcutPath(kind, name);
    if (!path)
        return 0;
    // unlink and rmdir act on a link itself, never on what it points to.
    if (isFile)
        return unlink((*path + ".desktop").c_str()) == 0 ? 1 : 0;
    return rmdir(path->c_str()) == 0 ? 1 : 0;
}

bool IsEntryOfGame(ShortcutFolder kind, const std::string& name, const std::string& gameFolder)
{
    const std::optional<std::string> path = ShortcutPath(kind, name);
    if (name.empty() || !path)
        return false;
    const std::optional<std::string> text = ReadSmallFile(AT_FDCWD, *path + ".desktop", maxEntrySize, true);
    if (!text)
        return false;
    const std::string line = "Path=" + EntryValue(gameFolder);
    for (size_t start = 0; start < text->size();) {
        const size_t end = std::min(text->find('\n', start), text->size());
        if (text->compare(start, end - start, line) == 0)
            return true;
        start = end + 1;
    }
    return false;
}
