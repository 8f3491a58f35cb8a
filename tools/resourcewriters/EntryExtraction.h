#pragma once
// Writing archive entries out as files without letting a name reach outside
// the chosen folder. Entry names may use '\' or '/' between folders.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The path relative to the target folder for an entry name. False when the
// name is empty, starts with a separator, or has an empty, "." or ".."
// component, since such a name could point outside the folder.
bool EntryPathInFolder(std::string_view name, std::filesystem::path& relative);

// Writes `size` bytes as the file for entry `name` below `folder`, making the
// folders between. Refuses names as above, and symbolic links on the way or
// at the end (they could lead outside the folder). False with a reason.
bool ExtractEntry(const std::filesystem::path& folder, std::string_view name, const void* data, std::size_t size,
                  std::string& error);
