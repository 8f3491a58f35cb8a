#pragma once
#include <string>
#include <string_view>

// Replaces the file at `path` whole with `bytes` (never left half written).
// False with a reason when it cannot be written.
bool ReplaceFile(std::string_view path, const std::string& bytes, std::string& error);
