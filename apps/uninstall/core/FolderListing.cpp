/*
 * ListFolder reads one folder through a duplicated descriptor. ListTree walks a tree depth first
 * through ListBelow, opening each subfolder without following links, and sorts the relative paths
 * it collects.
 */
#include "uninstall/core/FolderListing.h"

#include "uninstall/core/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each level holds a descriptor open; this keeps well inside the limit.
constexpr int maxDepth = 64;

void ListBelow(int folderFd, const std::string& prefix, int depth, std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    // An unreadable folder is listed as itself with its trailing '/'; the root, whose prefix is
    // empty, is never added.
    if (!ListFolder(folderFd, names)) {
        if (!prefix.empty())
            paths.push_back(prefix);
        return;
    }
    if (names.empty() && !prefix.empty())
        paths.push_back(prefix);
    for (const std::string& name : names) {
        const std::string path = prefix + name;
        struct stat info {};
        // Anything that cannot be inspected, or is not a folder (a link to one included), is
        // listed as a leaf.
        if (fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)) {
            paths.push_back(path);
            continue;
        }
        const UniqueFd subfolder(openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // Example: a tree holding a/b.txt and an empty c gives "a/b.txt" and "c/".
        if (subfolder.IsOpen() && depth < maxDepth)
            ListBelow(subfolder.Get(), path + "/", depth + 1, paths);
        else
            paths.push_back(path + "/");
    }
}

} // namespace

bool ListFolder(int folderFd, std::vector<std::string>& names)
{
    // closedir closes the duplicate, so the caller's descriptor stays open.
    const int listingFd = fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (listingFd < 0)
        return false;
    DIR* listing = fdopendir(listingFd);
    if (!listing) {
        close(listingFd);
        return false;
    }
    // A duplicated descriptor shares its position: start from the beginning.
    rewinddir(listing);
    bool complete = true;
    while (true) {
        // errno is cleared first because readdir returns null both at the end and on an error.
        errno = 0;
        const dirent* entry = readdir(listing);
        if (!entry) {
            complete = errno == 0;
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    closedir(listing);
    return complete;
}

std::vector<std::string> ListTree(int folderFd)
{
    std::vector<std::string> paths;
    ListBelow(folderFd, std::string(), 0, paths);
    std::sort(paths.begin(), paths.end());
    return paths;
}
