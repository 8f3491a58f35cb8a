#include "resources/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace {

constexpr std::size_t firstChunk = 1 << 16;

} // namespace

bool InflateWithLimit(const std::uint8_t* input, std::size_t inputSize, std::size_t limit,
                      std::vector<std::uint8_t>& output)
{
    output.clear();
    if (inputSize > UINT_MAX)
        return false;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(inputSize);

    int result = Z_OK;
    std::size_t produced = 0;
    while (result == Z_OK) {
        if (produced == output.size()) {
            if (produced >= limit)
                break; // full, and the stream has not ended
            const std::size_t grown = std::min(limit, std::max(firstChunk, produced * 2));
            try {
                output.resize(std::min(grown, produced + std::size_t{UINT_MAX}));
            } catch (const std::bad_alloc&) {
                break; // within the limit but more than this machine can hold
            }
        }
        stream.next_out = output.data() + produced;
        stream.avail_out = static_cast<uInt>(output.size() - produced);
        result = inflate(&stream, Z_NO_FLUSH);
        produced = output.size() - stream.avail_out;
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break; // the input ended before the stream did
        if (result == Z_BUF_ERROR)
            result = Z_OK; // only the output was full
    }
    inflateEnd(&stream);
    output.resize(produced);
    return result == Z_STREAM_END;
}
