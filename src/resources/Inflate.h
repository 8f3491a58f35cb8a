#pragma once
// Inflating the zlib-compressed ("ddx") picture files.
#include <cstddef>
#include <cstdint>
#include <vector>

// Inflates one zlib stream (RFC 1950) into `output`, which grows only as the
// data comes, so a hostile stream cannot make it allocate more than
// `limit` bytes. False on any zlib error, a stream cut short, or output
// beyond `limit`. Bytes after the end of the stream are ignored.
bool InflateWithLimit(const std::uint8_t* input, std::size_t inputSize, std::size_t limit,
                      std::vector<std::uint8_t>& output);
