// RemoveGameFiles and the confirming button's flow on whole game folders.
#include "uninstall/core/GameFiles.h"
#include "uninstall/core/Texts.h"
#include "uninstall/core/Uninstall.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class RemoveGameFilesTest : public testing::Test {
protected:
    std::string Game() const { return parent_ / "Floebound Demo"; }

    bool ShortcutsExist() const
    {
        return Exists(home_.Desktop() + "/Floebound Demo.desktop") ||
               Exists(home_.Programs() + "/Floebound Demo/Start.desktop") ||
               Exists(home_.Programs() + "/Floebound Demo/Uninstall.desktop") ||
               Exists(home_.Programs() + "/Floebound Demo");
    }

    FakeHome home_;
    TempDir parent_;
    std::string uninstallerPath_;
};

struct LayoutCase {
    const char* name;
    GameLayout layout;
};

class RemoveGameFilesLayouts : public RemoveGameFilesTest, public testing::WithParamInterface<LayoutCase> {};

// Everything goes but the uninstaller, which the clean-up script removes.
TEST_P(RemoveGameFilesLayouts, LeavesOnlyTheUninstaller)
{
    const GameLayout& layout = GetParam().layout;
    MakeGameFolder(Game(), layout);
    MakeShortcuts(home_);

    EXPECT_TRUE(RemoveGameFiles(Game(), uninstallerPath_));
    EXPECT_EQ(Snapshot(Game()), std::set<std::string>{layout.uninstallerName});
    EXPECT_EQ(uninstallerPath_, Game() + "/Uninstall.exe");
    EXPECT_FALSE(ShortcutsExist());
}

INSTANTIATE_TEST_SUITE_P(Folders, RemoveGameFilesLayouts,
                         testing::Values(LayoutCase{"Complete", {}}, LayoutCase{"NoParticles", {false, true}},
                                         LayoutCase{"NoBoards", {true, false}},
                                         LayoutCase{"UpperCaseUninstaller", {true, true, "UNINSTALL.EXE"}},
                                         LayoutCase{"LowerCaseUninstaller", {true, true, "uninstall.exe"}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(RemoveGameFilesTest, ExtraSubfolderFailsAfterTheListedFoldersAndShortcuts)
{
    MakeGameFolder(Game());
    MakeShortcuts(home_);
    fs::create_directory(Game() + "/My levels");
    parent_.Write("Floebound Demo/My levels/level.txt", "mine");
    const std::vector<std::string> order = ListingOrder(Game());

    EXPECT_FALSE(RemoveGameFiles(Game(), uninstallerPath_));

    for (const char* listed : {"Textures", "Sound", "Particles", "OBX", "ObjectsInfo", "Board"})
        EXPECT_FALSE(Exists(Game() + "/" + listed)) << listed;
    EXPECT_FALSE(ShortcutsExist());
    // The game folder's own files are deleted in listing order up to the subfolder.
    const std::set<std::string> skipped = {".", "..", "Uninstall.exe", "Textures", "Sound", "Particles",
                                           "OBX", "ObjectsInfo", "Board"};
    bool beforeSubfolder = true;
    for (const std::string& name : order) {
        if (name == "My levels") {
            beforeSubfolder = false;
        } else if (skipped.count(name) == 0) {
            EXPECT_EQ(Exists(Game() + "/" + name), !beforeSubfolder) << name;
        }
    }
    EXPECT_TRUE(Exists(Game() + "/My levels/level.txt"));
    EXPECT_TRUE(Exists(Game() + "/Uninstall.exe"));
}

// The first listed folder that cannot be removed stops the removal there.
TEST_F(RemoveGameFilesTest, StopsAtTheFirstListedFolderThatStays)
{
    // Each blocker makes "Sound" impossible to remove.
    for (const char* blocker : {"Sound/sub/file", "Sound/UNINSTALL.EXE"}) {
        MakeGameFolder(Game());
        MakeShortcuts(home_);
        parent_.Write(std::string("Floebound Demo/") + blocker, "x");

        EXPECT_FALSE(RemoveGameFiles(Game(), uninstallerPath_)) << blocker;
        EXPECT_FALSE(Exists(Game() + "/Textures")) << blocker;
        EXPECT_TRUE(Exists(Game() + "/Particles/Snow.par")) << blocker;
        EXPECT_TRUE(Exists(Game() + "/par.lv")) << blocker;
        EXPECT_TRUE(ShortcutsExist()) << blocker;
        fs::remove_all(Game());
    }
}

struct WrongFolderCase {
    const char* name;
    std::function<void(const TempDir&)> make;
    bool isGameFolder;
};

class WrongFolder : public RemoveGameFilesTest, public testing::WithParamInterface<WrongFolderCase> {};

// A folder that holds no game data folder and no game program is left exactly as it was.
TEST_P(WrongFolder, IsRefusedWithNothingChanged)
{
    TempDir folder;
    folder.Write("Uninstall.exe", "program");
    folder.Write("notes.txt", "the user's own");
    folder.Write("Photos/cat.png", "the user's own");
    GetParam().make(folder);
    MakeShortcuts(home_);
    const std::set<std::string> before = Snapshot(folder.Path());

    EXPECT_EQ(LooksLikeGameFolder(folder.Path().string()), GetParam().isGameFolder);
    if (GetParam().isGameFolder)
        return;
    std::vector<std::string> messages;
    UninstallPaths paths{folder.Path().string(), ""};
    EXPECT_FALSE(UninstallGame(paths, LANGUAGE_ENGLISH, [&](std::string_view text) { messages.emplace_back(text); }));
    EXPECT_EQ(messages, std::vector<std::string>{std::string(errorTexts[LANGUAGE_ENGLISH])});
    EXPECT_EQ(Snapshot(folder.Path()), before);
    EXPECT_TRUE(ShortcutsExist());
    EXPECT_EQ(CleanupFolders(home_.Temporary()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, WrongFolder,
    testing::Values(
        WrongFolderCase{"OnlyUserFiles", [](const TempDir&) {}, false},
        WrongFolderCase{"DataFolderNameAsFile", [](const TempDir& d) { d.Write("Textures", "a file"); }, false},
        WrongFolderCase{"ProgramNameAsFolder", [](const TempDir& d) { fs::create_directory(d / "floebound"); }, false},
        WrongFolderCase{"DataFolderAsLink",
                        [](const TempDir& d) { fs::create_directory_symlink(d / "Photos", d / "Sound"); }, false},
        WrongFolderCase{"GameProgram", [](const TempDir& d) { d.Write("floebound", "program"); }, true},
        WrongFolderCase{"BoardFolder", [](const TempDir& d) { fs::create_directory(d / "Board"); }, true}),
    [](const testing::TestParamInfo<WrongFolderCase>& info) { return std::string(info.param.name); });

TEST_F(RemoveGameFilesTest, LinksInTheGameFolderGoAsLinks)
{
    TempDir outside;
    outside.Write("precious.txt", "mine");
    MakeGameFolder(Game());
    fs::remove_all(Game() + "/Particles");
    fs::create_directory_symlink(outside.Path(), Game() + "/Particles");
    fs::create_symlink(outside / "precious.txt", Game() + "/Sound/linked.ogg");
    fs::create_directory_symlink(outside.Path(), Game() + "/outside");

    EXPECT_TRUE(RemoveGameFiles(Game(), uninstallerPath_));
    EXPECT_EQ(Snapshot(Game()), std::set<std::string>{"Uninstall.exe"});
    EXPECT_EQ(Snapshot(outside.Path()), std::set<std::string>{"precious.txt"});
}

TEST_F(RemoveGameFilesTest, FailureShowsTheErrorTextAndWritesNoScript)
{
    MakeGameFolder(Game());
    parent_.Write("Floebound Demo/Saves/slot1", "mine");
    std::vector<std::string> messages;
    UninstallPaths paths{Game(), ""};

    EXPECT_FALSE(UninstallGame(paths, LANGUAGE_POLISH, [&](std::string_view text) { messages.emplace_back(text); }));
    EXPECT_EQ(messages, std::vector<std::string>{std::string(errorTexts[LANGUAGE_POLISH])});
    EXPECT_EQ(CleanupFolders(home_.Temporary()), 0);
    EXPECT_TRUE(Exists(Game() + "/Uninstall.exe"));
}

}
