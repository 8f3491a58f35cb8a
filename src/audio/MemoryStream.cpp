/*
 * Implements the four Ogg Vorbis decoder callbacks over a MemoryStream record. Reads copy from
 * data at position and advance it. Seeks move position within 0 … 2^31 − 1 without touching the
 * bytes. Close deletes only the record.
 */
#include "audio/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

std::size_t MemoryStreamRead(void* destination, std::size_t elementSize, std::size_t count, void* raw)
{
    auto* stream = static_cast<MemoryStream*>(raw);
    // A position at or past the end, which a seek past the end can leave, reads as end of stream:
    // 0 bytes.
    if (!stream || stream->position < 0 || stream->position >= stream->size)
        return 0;
    const auto remaining = static_cast<std::size_t>(stream->size - stream->position);
    // A product that overflows asks for more than any stream holds.
    const std::size_t wanted = count != 0 && elementSize > std::numeric_limits<std::size_t>::max() / count
                                   ? remaining
                                   : elementSize * count;
    // Example: elementSize 2 with count SIZE_MAX overflows, so the rest of the stream is copied
    // instead of a wrapped, smaller count.
    const std::size_t copied = std::min(wanted, remaining);
    std::memcpy(destination, stream->data + stream->position, copied);
    stream->position += static_cast<std::int32_t>(copied);
    return copied;
}

int MemoryStreamSeek(void* raw, ogg_int64_t offset, int origin)
{
    auto* stream = static_cast<MemoryStream*>(raw);
    if (!stream)
        return -1;
    std::int64_t base;
    switch (origin) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = stream->position; break;
    case SEEK_END: base = stream->size; break;
    default: return -1;
    }
    // Kept within what a 32-bit position can say, and never before the
    // start, where a read would leave the bytes.
    if (offset < -base || offset > std::numeric_limits<std::int32_t>::max() - base)
        return -1;
    stream->position = static_cast<std::int32_t>(base + offset);
    return 0;
}

int MemoryStreamClose(void* raw)
{
    if (!raw)
        return -1;
    delete static_cast<MemoryStream*>(raw);
    return 0;
}

long MemoryStreamTell(void* raw)
{
    const auto* stream = static_cast<const MemoryStream*>(raw);
    return stream ? stream->position : -1;
}

ov_callbacks MemoryStreamCallbacks()
{
    return ov_callbacks{MemoryStreamRead, MemoryStreamSeek, MemoryStreamClose, MemoryStreamTell};
}
