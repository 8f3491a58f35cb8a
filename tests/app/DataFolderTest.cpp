// Finding the game's data when the game is started from another folder.
#include "app/DataFolder.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(DataFolder, TheFirstFolderHoldingTheDataIsTaken)
{
    TempDir empty, first, second;
    first.Write("Textures/TEXTURES.ff", "");
    second.Write("Textures/TEXTURES.ff", "");
    // Letter case as the game's own lookups ignore it.
    TempDir lowerCase;
    lowerCase.Write("textures/textures.ff", "");
    EXPECT_EQ(FindDataFolder({empty.Path().string(), first.Path().string(), second.Path().string()}),
              first.Path().string());
    EXPECT_EQ(FindDataFolder({lowerCase.Path().string()}), lowerCase.Path().string());
    EXPECT_EQ(FindDataFolder({empty.Path().string()}), "");
}

TEST(DataFolder, TheWorkingFolderComesFirstAndTheInstalledDataLast)
{
    const std::vector<std::string> candidates = DataFolderCandidates();
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates.front(), ".");
    EXPECT_THAT(candidates.back(), testing::EndsWith("/share/floebound"));
    // Beside the program, and in an installation's share folder next to it.
    EXPECT_THAT(candidates, testing::Contains(testing::EndsWith("/tests/app")));
    EXPECT_THAT(candidates, testing::Contains(testing::EndsWith("/tests/app/../share/floebound")));
}
