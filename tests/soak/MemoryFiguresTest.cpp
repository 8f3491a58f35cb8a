// The soak's two figures follow memory the program really takes and gives
// back, whichever allocator is in use (glibc's, or AddressSanitizer's).
#include "tools/soak/MemoryFigures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kBlock = 32u << 20;

// Every page written, and the block kept from being optimised away.
std::unique_ptr<char[]> TouchedBlock()
{
    std::unique_ptr<char[]> block(new char[kBlock]);
    std::memset(block.get(), 1, kBlock);
    asm volatile("" : : "r"(block.get()) : "memory");
    return block;
}

} // namespace

TEST(MemoryFiguresTest, HeapInUseCountsABlockWhileItIsHeldAndNotAfterwards)
{
    const std::size_t before = HeapBytesInUse();
    std::unique_ptr<char[]> block = TouchedBlock();
    const std::size_t held = HeapBytesInUse();
    EXPECT_GE(held, before + kBlock);
    block.reset();
    EXPECT_LE(HeapBytesInUse() + kBlock, held);
}

TEST(MemoryFiguresTest, ResidentMemoryCountsThePagesWritten)
{
    const long before = ResidentKilobytes();
    ASSERT_GT(before, 0);
    const std::unique_ptr<char[]> block = TouchedBlock();
    EXPECT_GE(ResidentKilobytes() - before, static_cast<long>(kBlock / 1024 * 3 / 4));
}
