#include "resources/FolderFile.h"

#include "platform/Files.h"
#include "platform/LittleEndian.h"
#include "platform/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t maxNameLength = 255;
// Larger than stdio's default so that directories of many small entries are
// read with few system calls.
constexpr std::size_t streamBufferSize = 1 << 16;

long long CurrentLength(FILE* file)
{
    struct stat info;
    return ::fstat(::fileno(file), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

} // namespace

CGFolderFile::~CGFolderFile() { Close(); }

bool CGFolderFile::Open(std::string_view path)
{
    Close();
    path_ = ResolvePath(path);
    errno = 0;
    file = OpenFile(path, "rb");
    if (!file) {
        Log(LogLevel::Error, "archives", "cannot open \"%s\": %s", path_.c_str(),
            errno ? std::strerror(errno) : "unknown error");
        return false;
    }
    std::setvbuf(file, nullptr, _IOFBF, streamBufferSize);
    const long long fileLength = CurrentLength(file);
    std::string lastWhole;
    EntryRead read;
    while ((read = ReadEntry(fileLength, lastWhole)) == EntryRead::Read) {}
    if (read == EntryRead::Damaged && lastWhole.empty())
        Log(LogLevel::Error, "archives", "\"%s\" is damaged at its first entry: it holds nothing usable",
            path_.c_str());
    else if (read == EntryRead::Damaged)
        Log(LogLevel::Error, "archives", "\"%s\" is damaged or cut after the entry \"%s\": what follows is lost",
            path_.c_str(), lastWhole.c_str());
    return true;
}

// Reads one directory entry: Read (naming it in `lastWhole`), End at the end
// of the file, Damaged where the directory breaks off.
CGFolderFile::EntryRead CGFolderFile::ReadEntry(long long fileLength, std::string& lastWhole)
{
    if (::ftello(file) == fileLength)
        return EntryRead::End;
    std::uint32_t nameLength = 0;
    if (!ReadLittleEndian(file, nameLength) || nameLength > maxNameLength)
        return EntryRead::Damaged;
    char nameBytes[maxNameLength + 1] = {};
    if (std::fread(nameBytes, 1, nameLength, file) != nameLength)
        return EntryRead::Damaged;
    std::int32_t dataSize = 0;
    if (!ReadLittleEndian(file, dataSize) || dataSize < 0)
        return EntryRead::Damaged;

    // Entry offsets are 32-bit; data past 2 GiB cannot be addressed.
    const off_t offset = ::ftello(file);
    if (offset < 0 || offset > INT32_MAX)
        return EntryRead::Damaged;
    auto entry = std::make_unique<CGFile>();
    entry->offset = static_cast<std::int32_t>(offset);
    entry->size = dataSize;
    entry->name.assign(nameBytes, ::strnlen(nameBytes, nameLength));

    // Never trust the declared size beyond what the file holds: a short tail
    // is kept (zero-filled) only up to a size the archive itself could hold.
    const long long remaining = std::max(0LL, fileLength - entry->offset);
    const bool truncated = dataSize > remaining;
    if (truncated && dataSize > fileLength)
        entry->size = static_cast<std::int32_t>(remaining);
    const std::size_t present = static_cast<std::size_t>(std::min<long long>(dataSize, remaining));

    if (keepData) {
        entry->data = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(entry->size));
        const std::size_t got = std::fread(entry->data.get(), 1, present, file);
        std::memset(entry->data.get() + got, 0, static_cast<std::size_t>(entry->size) - got);
    } else if (::fseeko(file, static_cast<off_t>(present), SEEK_CUR) != 0) {
        return EntryRead::Damaged;
    }

    const std::string name = entry->name;
    entries.Remove(name); // a later entry of the same name replaces the earlier one
    entries.Set(name, entry.release());
    if (truncated)
        return EntryRead::Damaged;
    lastWhole = name;
    return EntryRead::Read;
}

void CGFolderFile::Close()
{
    entries.Clear();
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
}

CGFile* CGFolderFile::GetFile(std::string_view name)
{
    CGFile* entry = entries.Find(name);
    if (!entry || entry->data)
        return entry;
    if (!file || entry->offset == 0)
        return nullptr;
    // Checked against the file as it is now, so a bad size never turns into
    // a large allocation. The read bypasses the stream's buffer, which holds
    // bytes from the directory scan.
    if (std::int64_t{entry->offset} + entry->size > CurrentLength(file)) {
        Log(LogLevel::Error, "archives", "\"%s\": the entry \"%s\" is cut off", path_.c_str(), entry->name.c_str());
        return nullptr;
    }
    const std::size_t size = static_cast<std::size_t>(entry->size);
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(::fileno(file), bytes.get() + got, size - got,
                                  entry->offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Log(LogLevel::Error, "archives", "\"%s\": cannot read the entry \"%s\"", path_.c_str(),
                entry->name.c_str());
            return nullptr;
        }
        got += static_cast<std::size_t>(n);
    }
    entry->data = std::move(bytes);
    entry->position = 0;
    return entry;
}
