// The attenuations that effect volumes 0 … 255 stand for.
#include "audio/VolumeTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

struct VolumeEntry {
    int index;
    std::int32_t attenuation;
};

void PrintTo(const VolumeEntry& entry, std::ostream* out) { *out << "entry " << entry.index; }

// SetUp rebuilds the table before each entry is read.
class VolumeTableTest : public testing::TestWithParam<VolumeEntry> {
protected:
    void SetUp() override { BuildVolumeTable(); }
};

TEST_P(VolumeTableTest, HoldsTheAttenuationOfEachVolume)
{
    EXPECT_EQ(volumeTable[GetParam().index], GetParam().attenuation);
}

// From volume 50 upward each step adds 10, so 51 gives -1990 and 249 gives -10. Below 50 each step
// is 160: 49 gives -2160, and 1 gives -2000 - 49 × 160 = -9840. From 250 on, the value stays at 0.
INSTANTIATE_TEST_SUITE_P(Entries, VolumeTableTest,
                         testing::Values(VolumeEntry{0, -10000}, VolumeEntry{1, -9840}, VolumeEntry{49, -2160},
                                         VolumeEntry{50, -2000}, VolumeEntry{51, -1990}, VolumeEntry{249, -10},
                                         VolumeEntry{250, 0}, VolumeEntry{255, 0}),
                         CaseName());

TEST(VolumeTableShapeTest, NeverGetsQuieterAsTheVolumeRises)
{
    BuildVolumeTable();
    // Neighbouring entries may be equal, as from 250 to 255, but never decrease.
    for (int i = 1; i < 256; ++i)
        EXPECT_GE(volumeTable[i], volumeTable[i - 1]) << "entry " << i;
}
