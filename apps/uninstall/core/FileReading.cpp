/*
 * Reads with retries on interrupted calls, and loads small plain files whole through a folder
 * descriptor.
 */
#include "uninstall/core/FileReading.h"

#include "uninstall/core/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ssize_t ReadFully(int fd, void* buffer, size_t size)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // An error after some bytes were read still gives -1, not the count so far.
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

std::optional<std::string> ReadSmallFile(int folderFd, const std::string& path, off_t maxSize, bool followLink)
{
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer; the S_ISREG check then
    // rejects it.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const UniqueFd file(openat(folderFd, path.c_str(), flags));
    struct stat info {};
    if (!file.IsOpen() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize)
        return std::nullopt;
    // One byte more than the size is asked for: a file still growing is not trusted.
    std::string text(static_cast<size_t>(info.st_size) + 1, '\0');
    const ssize_t got = ReadFully(file.Get(), text.data(), text.size());
    // Example: a 10-byte file that grows returns 11 bytes and one that shrinks returns fewer than
    // 10; both are refused.
    if (got != info.st_size)
        return std::nullopt;
    text.resize(static_cast<size_t>(got));
    return text;
}
