#include "uninstall/core/LanguageFile.h"

#include "uninstall/core/FileDescriptor.h"
#include "uninstall/core/Texts.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads up to `size` bytes; fewer only at the end of the file or on an error.
size_t ReadUpTo(int fd, unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

}

int ReadLanguageNumber(const std::string& gameFolder)
{
    // Non-blocking so that a pipe planted under the name cannot hang the dialog.
    UniqueFd file(open((gameFolder + "/par.lv").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return LANGUAGE_ENGLISH;
    unsigned char bytes[4];
    if (ReadUpTo(file.Get(), bytes, sizeof bytes) < sizeof bytes)
        return LANGUAGE_ENGLISH;
    const auto number = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                             static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    return number >= 0 && number < LANGUAGE_COUNT ? number : LANGUAGE_ENGLISH;
}
