#pragma once
// Writes particle-definition files in the form ReadEffectFile reads
// (render/particles/EffectFile.h): reading the bytes back gives the same
// records, their curves resampled.
#include "render/particles/EffectRecords.h"

#include <string>
#include <string_view>

// False (with a reason in `error`) for content the reader would refuse: a
// name longer than its field, a curve that is not a run of at least two
// points in ascending x from x = 0 to x = 1, a number that is not finite, a
// pool size outside 0..kMaxPoolSize. An emitter naming a record the file
// lacks is written: the game drops it, as it does for the editor's files.
bool EncodeEffectFile(const EffectFile& file, std::string& bytes, std::string& error);

// Encodes and replaces the file at `path` whole.
bool WriteEffectFile(std::string_view path, const EffectFile& file, std::string& error);
