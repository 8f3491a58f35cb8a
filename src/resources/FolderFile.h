#pragma once
// CGFolderFile: a ".ff" archive, a flat run of named byte blobs. Each entry is
// a 32-bit name length N (< 256), N name bytes, a 32-bit data size S and S
// data bytes, all little-endian, back to back to the end of the file.
#include "resources/File.h"
#include "resources/TextMap.h"

#include <cstdio>
#include <string>
#include <string_view>

class CGFolderFile {
public:
    CGFolderFile() = default;
    CGFolderFile(const CGFolderFile&) = delete;
    CGFolderFile& operator=(const CGFolderFile&) = delete;
    virtual ~CGFolderFile();

    // Closes what is open, then reads the directory of the archive at `path`.
    // False when the file cannot be opened (the archive is then empty). A
    // malformed or truncated tail ends the directory; entries before it stay.
    // Both are logged with the file's name (and the entry where it breaks).
    bool Open(std::string_view path);
    // Forgets every entry with its data and closes the file.
    void Close();
    // The entry with exactly this name, its data loaded; null when absent or
    // when a lazy read fails (a later call tries again; the failure is logged).
    CGFile* GetFile(std::string_view name);

    bool IsOpen() const { return file != nullptr; }

    CGTextMap<CGFile*> entries;
    // 1: every entry's data is read at Open and kept; 0: read on request.
    int keepData = 1;

    // The path the archive was opened from, for messages.
    const std::string& Path() const { return path_; }

private:
    enum class EntryRead { Read, End, Damaged };
    EntryRead ReadEntry(long long fileLength, std::string& lastWhole);

    FILE* file = nullptr;
    std::string path_;
};
