/*
 * Maps archive entry names to paths below a folder and writes each entry with POSIX calls.
 * EntryPathInFolder splits a name on '/' or '\' and refuses any component that could climb out.
 * ExtractEntry then makes each folder on the way with EnsureFolder, which uses lstat so links are
 * not followed. It opens the file with O_NOFOLLOW for the same reason.
 */
#include "tools/resourcewriters/EntryExtraction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Makes the folder unless it is there; a link or a file in its place is refused.
bool EnsureFolder(const fs::path& folder, std::string& error)
{
    // lstat reports a symbolic link itself rather than its target, so a link to a folder is
    // refused and not entered.
    struct stat info;
    if (::lstat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        error = folder.string() + " is not a folder (a link or a file)";
        return false;
    }
    if (::mkdir(folder.c_str(), 0755) != 0) {
        error = "cannot make " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// write may store fewer bytes than asked, or be interrupted before storing any. The loop retries
// both, and treats a return of zero as failure so it cannot spin.
bool WriteAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool EntryPathInFolder(std::string_view name, fs::path& relative)
{
    if (name.empty() || IsSeparator(name.front()))
        return false;
    relative.clear();
    std::size_t start = 0;
    // The `<=` lets the text after the last separator become a component. It also means a trailing
    // separator gives an empty component, which is refused: "a\b/c" gives a/b/c, while "a/" and
    // "a//b" fail.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end]))
            ++end;
        const std::string_view component = name.substr(start, end - start);
        if (component.empty() || component == "." || component == "..")
            return false;
        relative /= std::string(component);
        start = end + 1;
    }
    return true;
}

bool ExtractEntry(const fs::path& folder, std::string_view name, const void* data, std::size_t size, std::string& error)
{
    fs::path relative;
    if (!EntryPathInFolder(name, relative)) {
        error = "refused entry name \"" + std::string(name) + "\": it would leave the target folder";
        return false;
    }
    fs::path current = folder;
    // The last component is the file itself, so only the components before it become folders.
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        if (std::next(part) == relative.end())
            break;
        current /= *part;
        if (!EnsureFolder(current, error))
            return false;
    }
    const fs::path target = folder / relative;
    // O_NOFOLLOW refuses a link at the final name, and O_TRUNC overwrites an existing file.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, data, size);
    // The descriptor is closed even after a failed write, and either failure is reported.
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}
