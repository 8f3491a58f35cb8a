#pragma once
// What the soak watches of the process's memory: the pages it holds (RSS),
// which under AddressSanitizer also counts the allocator's caches and
// quarantine, and the heap bytes the program itself has allocated and not
// freed, which do not. Growth of the second is the game's; growth of the
// first alone is the allocator's.
#include <cstddef>

// VmRSS of /proc/self/status, -1 when it cannot be read.
long ResidentKilobytes();

// Heap bytes allocated and not yet freed, as the allocator in use counts them.
std::size_t HeapBytesInUse();
