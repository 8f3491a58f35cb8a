#pragma once
// Telling an installed file from one that only shares its name.
#include <optional>
#include <string>

// The SHA-256 of everything from the open file's current position to its
// end, as 64 lower-case hexadecimal digits. Nothing on a read error.
std::optional<std::string> Sha256OfFile(int fd);
