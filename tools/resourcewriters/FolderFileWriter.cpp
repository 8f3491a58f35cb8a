/*
 * Archives entries one after another, each as a little-endian uint32 name length, the name, a
 * uint32 data length and the data, with no header or index. Encoding makes two passes. The first
 * sums sizes and checks every entry, and the second writes into reserved space. So a refused entry
 * leaves `bytes` untouched.
 */
#include "tools/resourcewriters/FolderFileWriter.h"

#include "platform/LittleEndian.h"
#include "tools/resourcewriters/ReplaceFile.h"

#include <cstdint>

namespace {

constexpr std::size_t maxNameLength = 255;

// `dataEnd` is the archive size up to and including this entry.
bool CheckEntry(const FolderFileEntry& entry, std::size_t dataEnd, std::string& error)
{
    if (entry.name.empty() || entry.name.size() > maxNameLength) {
        error = "entry name must be 1 to 255 bytes: \"" + entry.name + "\"";
        return false;
    }
    if (entry.name.find('\0') != std::string::npos) {
        error = "entry name holds a NUL byte: \"" + entry.name + "\"";
        return false;
    }
    if (dataEnd > INT32_MAX) {
        error = "archive would pass 2 GiB at entry \"" + entry.name + "\"";
        return false;
    }
    return true;
}

} // namespace

bool EncodeFolderFile(const std::vector<FolderFileEntry>& entries, std::string& bytes, std::string& error)
{
    std::size_t total = 0;
    for (const FolderFileEntry& entry : entries) {
        // The 8 is the two 4-byte lengths; name "a.txt" with 10 data bytes adds 8 + 5 + 10 = 23.
        total += 8 + entry.name.size() + entry.data.size();
        if (!CheckEntry(entry, total, error))
            return false;
    }
    bytes.clear();
    bytes.reserve(total);
    for (const FolderFileEntry& entry : entries) {
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(entry.name.size()));
        bytes += entry.name;
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(entry.data.size()));
        bytes += entry.data;
    }
    return true;
}

bool WriteFolderFile(std::string_view path, const std::vector<FolderFileEntry>& entries, std::string& error)
{
    std::string bytes;
    return EncodeFolderFile(entries, bytes, error) && ReplaceFile(path, bytes, error);
}
