// The same sources give the same data folder, byte for byte.
#include "ContentData.h"

#include "support/TempDir.h"
#include "tools/databuilder/DataFolder.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;

// Collects every path under root, relative to it, with a trailing '/' on directories, so an empty
// folder or a folder swapped for a same-named file also shows as a difference; the sorted set
// makes the comparison independent of iteration order.
std::set<std::string> FilesUnder(const fs::path& root)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files.insert(fs::relative(entry.path(), root).string() + (entry.is_directory() ? "/" : ""));
    return files;
}

TEST(Determinism, TwoBuildsAreByteIdentical)
{
    TempDir dir;
    const fs::path again = dir.Path() / "game";
    Font font;
    std::string error;
    ASSERT_TRUE(font.Load(fontPath, error)) << error;
    // Builds a second copy from the same sources into a fresh temporary folder, to be compared
    // against the folder BuiltFolder() already holds.
    ASSERT_TRUE(BuildDataFolder(again.string(), font, error)) << error;

    const std::set<std::string> files = FilesUnder(BuiltFolder());
    ASSERT_EQ(files, FilesUnder(again));
    for (const std::string& file : files) {
        // Directories have no bytes to compare; their presence was already matched through the two
        // sets.
        if (file.back() == '/')
            continue;
        std::string first, second;
        ASSERT_TRUE(ReadWholeFile((BuiltFolder() / file).string(), first)) << file;
        ASSERT_TRUE(ReadWholeFile((again / file).string(), second)) << file;
        EXPECT_TRUE(first == second) << file << " differs between builds";
    }
}

} // namespace
