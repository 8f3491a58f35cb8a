/*
 * Tests the bounded zlib decompressor. The local Inflate helper wraps InflateWithLimit so that
 * streams and results are plain strings. Sample builds compressible text, and Deflate from the
 * picture helpers turns it into real zlib streams. The cases check that the size limit is exact,
 * that damaged or shortened streams are rejected, and that bytes after a complete stream are
 * ignored.
 */
#include "Pictures.h"

#include "resources/Inflate.h"

#include <gtest/gtest.h>

namespace {

// Copies whatever InflateWithLimit left in the byte vector into out, even when it failed, and
// returns its verdict unchanged.
bool Inflate(const std::string& stream, std::size_t limit, std::string& out)
{
    std::vector<std::uint8_t> bytes;
    const bool ok = InflateWithLimit(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size(), limit, bytes);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

std::string Sample(std::size_t size)
{
    std::string text;
    // Appends i*7919 mod 1000 and a space until the size is reached; for example, i=1 gives "919 "
    // and i=2 gives "838 ". The resize then cuts the last number so the length is exact.
    for (std::size_t i = 0; text.size() < size; ++i)
        text += std::to_string(i * 7919 % 1000) + ' ';
    text.resize(size);
    return text;
}

TEST(InflateTest, StreamIsInflatedWholeUpToTheLimit)
{
    const std::string original = Sample(300000); // several growth steps
    const std::string stream = Deflate(original);
    std::string out;
    EXPECT_TRUE(Inflate(stream, original.size(), out));
    EXPECT_EQ(out, original);
    // A limit equal to the inflated size succeeds and one byte less fails, so the limit bounds the
    // output bytes inclusively.
    EXPECT_FALSE(Inflate(stream, original.size() - 1, out));
}

TEST(InflateTest, BadStreamsFail)
{
    const std::string stream = Deflate(Sample(5000));
    std::string out;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not zlib", "this is no zlib stream at all"},
        {"cut short", stream.substr(0, stream.size() / 2)},
        {"without its checksum", stream.substr(0, stream.size() - 2)},
        {"damaged checksum", stream.substr(0, stream.size() - 1) + static_cast<char>(stream.back() ^ 1)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(Inflate(bytes, 1 << 20, out)) << what;
}

TEST(InflateTest, BytesAfterTheStreamAreIgnored)
{
    std::string out;
    EXPECT_TRUE(Inflate(Deflate("picture") + "trailing", 1000, out));
    EXPECT_EQ(out, "picture");
}

} // namespace
