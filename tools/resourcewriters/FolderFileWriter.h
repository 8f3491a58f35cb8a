#pragma once
// Writes ".ff" archives that CGFolderFile reads back entry for entry.
#include <string>
#include <string_view>
#include <vector>

struct FolderFileEntry {
    std::string name;
    std::string data; // the entry's bytes
};

// The archive bytes of the entries, in order. False (with a reason in
// `error`) when an entry cannot be stored so that the reader finds it: a name
// that is empty, longer than 255 bytes or holds a NUL byte, or data that
// would end past 2 GiB.
bool EncodeFolderFile(const std::vector<FolderFileEntry>& entries, std::string& bytes, std::string& error);

// Encodes and replaces the file at `path` whole.
bool WriteFolderFile(std::string_view path, const std::vector<FolderFileEntry>& entries, std::string& error);
