#pragma once
// Every heap allocation of this test program is counted: the global
// operator new is replaced by one that counts and takes its memory from
// malloc.
#include <cstdint>

// Allocations made through operator new since the program started.
std::uint64_t HeapAllocations();
