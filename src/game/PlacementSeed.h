#pragma once
#include <cstdint>

// The millisecond clock at start-up; the board loader adds it to its random
// choices of cells.
extern std::uint32_t placementSeed;
