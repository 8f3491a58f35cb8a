// The memory-stream callbacks that feed the Ogg Vorbis decoder.
#include "audio/MemoryStream.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Each byte is its index plus 10, so a copied byte shows which position it came from.
const std::uint8_t kBytes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Position first, then a length of 10 over kBytes.
MemoryStream StreamAt(std::int32_t position) { return MemoryStream{position, 10, kBytes}; }

} // namespace

TEST(MemoryStreamTest, ReadCopiesWhatRemainsAndReturnsBytes)
{
    MemoryStream stream = StreamAt(6);
    std::uint8_t out[16] = {};
    // 2 × 8 = 16 bytes are asked for, but only 4 remain from position 6. The result is 4 bytes,
    // not the 2 whole elements fread would count.
    EXPECT_EQ(MemoryStreamRead(out, 2, 8, &stream), 4u) << "bytes, not elements";
    EXPECT_EQ(out[0], 16);
    EXPECT_EQ(out[3], 19);
    EXPECT_EQ(stream.position, 10);
    EXPECT_EQ(MemoryStreamRead(out, 1, 4, &stream), 0u) << "at the end";
    EXPECT_EQ(MemoryStreamRead(out, 1, 4, nullptr), 0u);
    stream.position = 50;
    // A position past the length copies nothing and returns 0.
    EXPECT_EQ(MemoryStreamRead(out, 1, 4, &stream), 0u) << "beyond the end";
}

struct SeekCase {
    std::int32_t start;
    ogg_int64_t offset;
    int origin;
    int result;
    std::int32_t position; // afterwards
};

void PrintTo(const SeekCase& c, std::ostream* out)
{
    *out << "at " << c.start << " by " << c.offset << " from " << c.origin;
}

class MemoryStreamSeekTest : public testing::TestWithParam<SeekCase> {};

TEST_P(MemoryStreamSeekTest, MovesThePositionOrRefuses)
{
    const SeekCase c = GetParam();
    MemoryStream stream = StreamAt(c.start);
    EXPECT_EQ(MemoryStreamSeek(&stream, c.offset, c.origin), c.result);
    EXPECT_EQ(MemoryStreamTell(&stream), c.position);
}

// SEEK_END counts from the length 10, so -2 gives 8 and +5 gives 15. A position past the end is
// allowed. A refusal returns -1 and leaves the position at 4. 1 << 31 is one more than the largest
// int32.
INSTANTIATE_TEST_SUITE_P(Cases, MemoryStreamSeekTest,
                         testing::Values(SeekCase{4, 7, SEEK_SET, 0, 7}, SeekCase{4, 3, SEEK_CUR, 0, 7},
                                         SeekCase{4, -3, SEEK_CUR, 0, 1}, SeekCase{4, -2, SEEK_END, 0, 8},
                                         SeekCase{4, 5, SEEK_END, 0, 15},
                                         // Refused: another origin, before the start, past what 32 bits hold.
                                         SeekCase{4, 1, 3, -1, 4}, SeekCase{4, -5, SEEK_CUR, -1, 4},
                                         SeekCase{4, -11, SEEK_END, -1, 4},
                                         SeekCase{4, ogg_int64_t(1) << 31, SEEK_SET, -1, 4}),
                         CaseName());

TEST(MemoryStreamTest, NullStreamsAreRefused)
{
    EXPECT_EQ(MemoryStreamSeek(nullptr, 0, SEEK_SET), -1);
    EXPECT_EQ(MemoryStreamTell(nullptr), -1);
    EXPECT_EQ(MemoryStreamClose(nullptr), -1);
    EXPECT_EQ(MemoryStreamClose(new MemoryStream{0, 10, kBytes}), 0);
}
