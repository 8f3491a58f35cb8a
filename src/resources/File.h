#pragma once
// CGFile: one entry of a folder-file archive, which also reads like a small
// memory stream (the binary mesh reader uses it that way).
#include <cstdint>
#include <memory>
#include <string>

class CGFile {
public:
    CGFile() = default;
    CGFile(const CGFile&) = delete;
    CGFile& operator=(const CGFile&) = delete;

    // A separate record with its own copy of the bytes (the music thread gets
    // these so it never touches the archive).
    std::unique_ptr<CGFile> Copy() const;

    // Copies `length` bytes from the read position and advances it; when fewer
    // remain, copies nothing and returns 0.
    std::int32_t Read(void* destination, std::int32_t length);
    // Moves the read position, kept within 0..size.
    void Seek(std::int32_t newPosition);

    // Drops the bytes of an entry that has been turned into something else;
    // a lazy archive reads them again on the next request.
    void ReleaseData() { data.reset(); }

    std::int32_t offset = 0;              // file position of the first data byte
    std::int32_t size = 0;                // length of the data in bytes
    std::string name;                     // entry name as stored (at most 255 bytes)
    std::unique_ptr<std::uint8_t[]> data; // the bytes, or null while not loaded
    std::int32_t position = 0;            // read cursor
};
