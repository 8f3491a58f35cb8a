/*
 * Reads until the buffer is full, the file ends or a real error occurs, retrying reads that a
 * signal interrupted.
 */
#include "uninstall/core/FileReading.h"

#include <cerrno>
#include <unistd.h>

ssize_t ReadFully(int fd, void* buffer, size_t size)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        // At the end of the file the loop stops early, and the count returned is shorter than
        // size.
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}
