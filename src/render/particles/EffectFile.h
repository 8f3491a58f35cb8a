#pragma once
// The particle-definition file: little-endian, without header, read in
// order: emission records, particle records, emitters, each list after its
// 32-bit count. Strings carry a 32-bit length and no terminator.
//
// Rules beyond the format, kept by the reader and the writer alike: names
// fit their fields (15 characters for record names, 63 for emitter and
// referenced names, 255 for texture names); every curve has at least two
// points in ascending x, the first at x = 0 and the last at x = 1; every
// number is finite; pool sizes lie in 0..kMaxPoolSize.
#include "render/particles/EffectRecords.h"

#include <cstddef>
#include <cstdint>

// Reads the bytes of a file into `file`, every curve resampled. A file that
// ends early keeps the complete records before the end. False, with `file`
// emptied, when the file breaks one of the rules: the effect then counts as
// missing.
bool ReadEffectFile(const std::uint8_t* data, std::size_t size, EffectFile& file);

// Why the curve breaks the rules above, or null when it keeps them.
const char* CurveProblem(const CGCurve& curve);
