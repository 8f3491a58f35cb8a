#pragma once
// Bytes in memory read through the stream callbacks of the Ogg Vorbis
// decoder. The decoder owns the stream record once it has opened it and
// frees it through Close; the bytes stay with whoever made the record.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>

struct MemoryStream {
    std::int32_t position = 0;
    std::int32_t size = 0;
    const std::uint8_t* data = nullptr;
};

// Copies up to elementSize × count bytes and returns how many bytes it copied.
std::size_t MemoryStreamRead(void* destination, std::size_t elementSize, std::size_t count, void* stream);
// Origin 0 from the start, 1 from the position, 2 from the end; 0 on success,
// −1 for another origin or a position outside 0 … 2^31 − 1.
int MemoryStreamSeek(void* stream, ogg_int64_t offset, int origin);
// Frees the record, not the bytes; −1 for no stream.
int MemoryStreamClose(void* stream);
// The position, −1 for no stream.
long MemoryStreamTell(void* stream);

ov_callbacks MemoryStreamCallbacks();
