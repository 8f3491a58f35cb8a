/*
 * Removes what an installation put in place, reaching every path from an open base folder one
 * component at a time, so that neither links nor ".." lead out of that base. Results are RR_GONE
 * when the entry is gone or never was there, RR_KEPT when something else sits at the name and is
 * left, and RR_FAILED on other errors. Installed files go only when their size and SHA-256 match
 * the record; folders go only when empty.
 */
#include "uninstall/core/FolderRemoval.h"

#include "uninstall/core/FileHash.h"
#include "uninstall/core/FolderListing.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Directory-only, link-refusing flags for every folder reached while walking a path.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opening failed because there is nothing of ours to reach: no entry, a
// plain file where a folder was expected, or a link (never followed).
bool IsAbsent(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

// Example: "a//./b/" splits into "a" and "b"; empty and "." parts vanish, so "" and "/" give no
// parts.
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

// Opens the folder holding the last component of `relativePath` below
// `baseFd`, one component at a time, and names that component in `leaf`.
// On failure `error` holds the reason; ".." or an empty path is EINVAL, as
// it would climb out of the folder or name none.
UniqueFd OpenParentAt(int baseFd, const std::string& relativePath, std::string& leaf, int& error)
{
    const std::vector<std::string> parts = SplitPath(relativePath);
    if (parts.empty() || std::find(parts.begin(), parts.end(), "..") != parts.end()) {
        error = EINVAL;
        return UniqueFd();
    }
    leaf = parts.back();
    // Starts from a duplicate so the caller's base descriptor is never closed here.
    UniqueFd folder(fcntl(baseFd, F_DUPFD_CLOEXEC, 0));
    error = folder.IsOpen() ? 0 : errno;
    for (size_t i = 0; i + 1 < parts.size() && folder.IsOpen(); ++i) {
        UniqueFd next(openat(folder.Get(), parts[i].c_str(), folderFlags));
        error = next.IsOpen() ? 0 : errno;
        // The swapping move leaves the previous level in `next`, closed at the end of the
        // iteration, so one folder is open at a time. A failed open leaves `folder` closed and
        // keeps that step's errno.
        folder = std::move(next);
    }
    return folder;
}

UniqueFd OpenFolderAt(int baseFd, const std::string& relativePath, int& error)
{
    // An empty path, or one of only slashes and dots, names the base folder itself.
    if (SplitPath(relativePath).empty()) {
        UniqueFd folder(fcntl(baseFd, F_DUPFD_CLOEXEC, 0));
        error = folder.IsOpen() ? 0 : errno;
        return folder;
    }
    std::string leaf;
    const UniqueFd parent = OpenParentAt(baseFd, relativePath, leaf, error);
    if (!parent.IsOpen())
        return UniqueFd();
    UniqueFd folder(openat(parent.Get(), leaf.c_str(), folderFlags));
    error = folder.IsOpen() ? 0 : errno;
    return folder;
}

RemovalResult Unlink(int parentFd, const std::string& name, int flags)
{
    // ENOENT counts as success because the entry is already gone; errno is read only when unlinkat
    // failed.
    return unlinkat(parentFd, name.c_str(), flags) == 0 || errno == ENOENT ? RR_GONE : RR_FAILED;
}

// Opening the file asks for no more than reading it; a file that is not
// plain (a pipe, a device, a folder) is never read.
RemovalResult CheckInstalledFile(int parentFd, const std::string& leaf, uint64_t size, const std::string& sha256)
{
    const UniqueFd file(openat(parentFd, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return errno == ENOENT ? RR_GONE : errno == ELOOP || errno == ENXIO ? RR_KEPT : RR_FAILED;
    struct stat info {};
    if (fstat(file.Get(), &info) != 0)
        return RR_FAILED;
    // Comparing sizes first spares hashing a file that cannot match.
    if (!S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) != size)
        return RR_KEPT;
    const std::optional<std::string> hash = Sha256OfFile(file.Get());
    if (!hash)
        return RR_FAILED;
    // RR_GONE here means the file is the installed one and may be unlinked.
    return *hash == sha256 ? RR_GONE : RR_KEPT;
}

} // namespace

RemovalResult RemoveInstalledFile(int baseFd, const std::string& relativePath, uint64_t size, const std::string& sha256)
{
    std::string leaf;
    int error = 0;
    const UniqueFd parent = OpenParentAt(baseFd, relativePath, leaf, error);
    if (!parent.IsOpen())
        return IsAbsent(error) ? RR_GONE : RR_FAILED;
    const RemovalResult check = CheckInstalledFile(parent.Get(), leaf, size, sha256);
    return check == RR_GONE ? Unlink(parent.Get(), leaf, 0) : check;
}

RemovalResult RemoveMatchingFiles(int baseFd, const std::string& relativePath,
                                  const std::function<bool(std::string_view)>& matches)
{
    int error = 0;
    const UniqueFd folder = OpenFolderAt(baseFd, relativePath, error);
    if (!folder.IsOpen())
        return IsAbsent(error) ? RR_GONE : RR_FAILED;
    std::vector<std::string> names;
    if (!ListFolder(folder.Get(), names))
        return RR_FAILED;
    for (const std::string& name : names) {
        struct stat info {};
        // Only matching plain files are removed; links, folders and entries that vanished before
        // fstatat are skipped.
        if (!matches(name) || fstatat(folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        // The first failed unlink stops the walk; files unlinked before it stay removed.
        if (Unlink(folder.Get(), name, 0) != RR_GONE)
            return RR_FAILED;
    }
    return RR_GONE;
}

RemovalResult RemoveFolderIfEmpty(int baseFd, const std::string& relativePath)
{
    std::string leaf;
    int error = 0;
    const UniqueFd parent = OpenParentAt(baseFd, relativePath, leaf, error);
    if (!parent.IsOpen())
        return IsAbsent(error) ? RR_GONE : RR_FAILED;
    if (unlinkat(parent.Get(), leaf.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        return RR_GONE;
    // A folder holding something, or a file or link where the folder was.
    return errno == ENOTEMPTY || errno == EEXIST || errno == ENOTDIR ? RR_KEPT : RR_FAILED;
}

UniqueFd OpenFolder(const std::string& path)
{
    std::string trimmed = path;
    // Trailing slashes go, except for "/" alone, which then has an empty leaf and is refused.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const size_t slash = trimmed.rfind('/');
    const std::string leaf = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    if (leaf.empty() || leaf == "." || leaf == "..")
        return UniqueFd();
    // Example: "/opt/game/" opens "/opt" then "game", and "game" opens "." then "game"; only the
    // last component is refused as a link.
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : trimmed.substr(0, slash);
    const UniqueFd parentFd(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.IsOpen())
        return UniqueFd();
    return UniqueFd(openat(parentFd.Get(), leaf.c_str(), folderFlags));
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}
