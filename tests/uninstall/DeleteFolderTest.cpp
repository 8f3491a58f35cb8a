// DeleteFolder: plain files go, then the folder; subfolders stop it; the
// uninstaller stays; links are never followed.
#include "uninstall/core/FolderRemoval.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DeleteFolderTest : public testing::Test {
protected:
    std::string Folder() const { return dir_ / "Textures"; }
    TempDir dir_;
};

TEST_F(DeleteFolderTest, MissingFolderCountsAsRemoved)
{
    EXPECT_EQ(DeleteFolder(Folder()), DF_REMOVED);
}

TEST_F(DeleteFolderTest, DeletesFilesAndTheFolder)
{
    dir_.Write("Textures/a.ff", "a");
    dir_.Write("Textures/.hidden", "b");
    EXPECT_EQ(DeleteFolder(Folder() + "/"), DF_REMOVED);
    EXPECT_FALSE(Exists(Folder()));
}

TEST_F(DeleteFolderTest, SubfolderStopsItAndEarlierFilesStayDeleted)
{
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        dir_.Write(std::string("Textures/") + name, name);
    fs::create_directory(Folder() + "/sub");
    dir_.Write("Textures/sub/inner", "kept");
    const std::vector<std::string> order = ListingOrder(Folder());

    EXPECT_EQ(DeleteFolder(Folder()), DF_ENTRY_KEPT);

    bool beforeSubfolder = true;
    for (const std::string& name : order) {
        if (name == "." || name == "..")
            continue;
        if (name == "sub") {
            beforeSubfolder = false;
            continue;
        }
        EXPECT_EQ(Exists(Folder() + "/" + name), !beforeSubfolder) << name;
    }
    EXPECT_TRUE(Exists(Folder() + "/sub/inner"));
}

TEST_F(DeleteFolderTest, UninstallerIsKeptInAnyCaseAndTheFolderStays)
{
    for (const char* kept : {"Uninstall.exe", "UNINSTALL.EXE", "uninstall.exe", "uNiNsTaLl.ExE"}) {
        dir_.Write("Textures/a.ff", "a");
        dir_.Write(std::string("Textures/") + kept, "program");
        EXPECT_EQ(DeleteFolder(Folder()), DF_FOLDER_KEPT) << kept;
        EXPECT_EQ(Snapshot(Folder()), std::set<std::string>{kept});
        fs::remove(Folder() + "/" + kept);
    }
}

TEST_F(DeleteFolderTest, PathsThatNameNoFolderToRemoveAreRefused)
{
    for (const char* path : {"/", ".", "..", "", "a/.."})
        EXPECT_EQ(DeleteFolder(path), DF_ENTRY_KEPT) << path;
}

// Only a folder that is not there counts as removed; one that cannot be
// opened for another reason (here a name too long for the system) is an error.
TEST_F(DeleteFolderTest, FolderThatCannotBeListedIsNotCountedAsRemoved)
{
    EXPECT_EQ(DeleteFolder(dir_ / std::string(300, 'x')), DF_ENTRY_KEPT);
    EXPECT_EQ(DeleteFolder(dir_ / (std::string(300, 'x') + "/Textures")), DF_ENTRY_KEPT);
    const UniqueFd base = OpenFolder(dir_.Path().string());
    EXPECT_EQ(DeleteFolderAt(base.Get(), std::string(300, 'x') + "/0"), DF_ENTRY_KEPT);
}

TEST_F(DeleteFolderTest, RelativePathsStayBelowTheirBase)
{
    dir_.Write("Board/0/Boards.bd", "0");
    dir_.Write("Board/keep.bm", "keep");
    const UniqueFd base = OpenFolder(dir_.Path().string());
    ASSERT_TRUE(base.IsOpen());
    EXPECT_EQ(DeleteFolderAt(base.Get(), "Board/0"), DF_REMOVED);
    EXPECT_FALSE(Exists(dir_ / "Board/0"));
    EXPECT_TRUE(Exists(dir_ / "Board/keep.bm"));
    EXPECT_EQ(DeleteFolderAt(base.Get(), "Board/../Board"), DF_ENTRY_KEPT);
    EXPECT_TRUE(Exists(dir_ / "Board/keep.bm"));
}

// Where a link to an outside folder sits, and what DeleteFolder is asked.
struct LinkCase {
    const char* name;
    const char* link;      // below the temporary folder
    const char* deleted;   // the path handed to DeleteFolderAt
    int expected;
    bool linkRemains;
};

class DeleteFolderLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(DeleteFolderLinks, OutsideFolderIsUntouched)
{
    const LinkCase& c = GetParam();
    TempDir outside;
    outside.Write("precious.txt", "mine");
    outside.Write("0/Boards.bd", "mine too");
    TempDir game;
    game.Write("Board/1/Boards.bd", "game");
    fs::create_directories((game.Path() / c.link).parent_path());
    fs::create_directory_symlink(outside.Path(), game.Path() / c.link);

    const UniqueFd base = OpenFolder(game.Path().string());
    EXPECT_EQ(DeleteFolderAt(base.Get(), c.deleted), c.expected);
    EXPECT_EQ(Snapshot(outside.Path().string()), (std::set<std::string>{"precious.txt", "0", "0/Boards.bd"}));
    EXPECT_EQ(Exists(game / c.link), c.linkRemains);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, DeleteFolderLinks,
    testing::Values(
        // A listed folder that is a link counts as absent; the game folder's pass deletes the link.
        LinkCase{"ListedFolderIsALink", "Textures", "Textures", DF_REMOVED, true},
        // A link inside a listed folder is deleted as a link.
        LinkCase{"LinkInsideAListedFolder", "Board/1/shortcut", "Board/1", DF_REMOVED, false},
        // A folder reached through a link on the way is not entered.
        LinkCase{"LinkOnTheWay", "Other", "Other/0", DF_REMOVED, true}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}
