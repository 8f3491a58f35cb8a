#pragma once
// Little-endian 32-bit fields of the save files.
#include <cstdint>
#include <cstdio>
#include <string>

// Reads one int32; false on a short read.
bool ReadInt32(FILE* file, std::int32_t& value);
void AppendInt32(std::string& bytes, std::int32_t value);
