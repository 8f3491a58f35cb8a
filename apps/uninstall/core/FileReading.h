#pragma once
// Reading from files without being cut short by signals or held up by pipes.
#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>

// Reads up to `size` bytes; fewer only at the end of the file. -1 on a read error.
ssize_t ReadFully(int fd, void* buffer, size_t size);

// The whole of `path` (relative to the open folder `folderFd`, or to the
// working folder with AT_FDCWD) when it is a plain file of at most `maxSize`
// bytes that does not change size while it is read. A link as the last
// component is followed only with `followLink`. A pipe under the name is
// refused without waiting for a writer.
std::optional<std::string> ReadSmallFile(int folderFd, const std::string& path, off_t maxSize, bool followLink);
