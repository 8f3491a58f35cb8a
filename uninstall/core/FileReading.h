#pragma once
// Reading from an open file without being cut short by signals.
#include <cstddef>
#include <sys/types.h>

// Reads up to `size` bytes; fewer only at the end of the file. -1 on a read error.
ssize_t ReadFully(int fd, void* buffer, size_t size);
