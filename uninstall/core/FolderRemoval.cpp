#include "uninstall/core/FolderRemoval.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opening failed because there is no folder to list: nothing there, a plain
// file, or a link (never followed). Other failures are real errors.
bool IsAbsent(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

bool IsKept(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || strcasecmp(name, "uninstall.exe") == 0;
}

// The names in an open folder, in listing order. The whole listing is taken
// before anything is deleted, so deleting cannot disturb it.
bool ListFolder(int folderFd, std::vector<std::string>& names)
{
    const int listingFd = fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (listingFd < 0)
        return false;
    DIR* listing = fdopendir(listingFd);
    if (!listing) {
        close(listingFd);
        return false;
    }
    while (const dirent* entry = readdir(listing))
        names.emplace_back(entry->d_name);
    closedir(listing);
    return true;
}

std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// Opens folder `parts[0..count)` below `baseFd`, one component at a time.
// On failure `error` holds the reason.
UniqueFd OpenComponents(int baseFd, const std::vector<std::string>& parts, size_t count, int& error)
{
    UniqueFd folder(fcntl(baseFd, F_DUPFD_CLOEXEC, 0));
    error = folder.IsOpen() ? 0 : errno;
    for (size_t i = 0; i < count && folder.IsOpen(); ++i) {
        UniqueFd next(openat(folder.Get(), parts[i].c_str(), folderFlags));
        error = next.IsOpen() ? 0 : errno;
        folder = std::move(next);
    }
    return folder;
}

int DeleteFolderIn(int parentFd, const std::string& name)
{
    UniqueFd folder(openat(parentFd, name.c_str(), folderFlags));
    if (!folder.IsOpen())
        return IsAbsent(errno) ? DF_REMOVED : DF_ENTRY_KEPT;
    std::vector<std::string> names;
    if (!ListFolder(folder.Get(), names))
        return DF_ENTRY_KEPT;
    for (const std::string& entry : names) {
        if (IsKept(entry.c_str()))
            continue;
        // Without AT_REMOVEDIR a subfolder is refused, and a link goes as a link.
        if (unlinkat(folder.Get(), entry.c_str(), 0) != 0)
            return DF_ENTRY_KEPT;
    }
    return unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) == 0 ? DF_REMOVED : DF_FOLDER_KEPT;
}

// Opens the folder holding the last component of `path` and names that
// component in `leaf`. Leaves `leaf` empty when there is none to remove: the
// root, "." or "..".
UniqueFd OpenParent(std::string path, std::string& leaf)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (leaf == "." || leaf == "..")
        leaf.clear();
    if (leaf.empty())
        return UniqueFd();
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return UniqueFd(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}

int DeleteFolderAt(int baseFd, const std::string& relativePath)
{
    const std::vector<std::string> parts = SplitPath(relativePath);
    // ".." would climb out of the folder the path is meant to stay below.
    if (parts.empty() || std::find(parts.begin(), parts.end(), "..") != parts.end())
        return DF_ENTRY_KEPT;
    int error = 0;
    const UniqueFd parent = OpenComponents(baseFd, parts, parts.size() - 1, error);
    if (!parent.IsOpen())
        return IsAbsent(error) ? DF_REMOVED : DF_ENTRY_KEPT;
    return DeleteFolderIn(parent.Get(), parts.back());
}

int DeleteFolder(const std::string& path)
{
    std::string leaf;
    const UniqueFd parent = OpenParent(path, leaf);
    if (leaf.empty())
        return DF_ENTRY_KEPT;
    if (!parent.IsOpen())
        return IsAbsent(errno) ? DF_REMOVED : DF_ENTRY_KEPT;
    return DeleteFolderIn(parent.Get(), leaf);
}

UniqueFd OpenFolder(const std::string& path)
{
    std::string leaf;
    const UniqueFd parent = OpenParent(path, leaf);
    if (!parent.IsOpen())
        return UniqueFd();
    return UniqueFd(openat(parent.Get(), leaf.c_str(), folderFlags));
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}
