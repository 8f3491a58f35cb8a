// RemoveGameFiles and the uninstaller's flow on whole game folders: what was
// installed and what the game made goes, everything else stays and is
// reported, and a folder that is no installation is refused before anything
// is asked or changed.
#include "uninstall/core/GameFiles.h"
#include "uninstall/core/Messages.h"
#include "uninstall/core/Texts.h"
#include "uninstall/core/Uninstall.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A successful run always leaves these two entries in the game folder, so they are added to every
// expected remainder.
const std::set<std::string> uninstallersOwn = {"Uninstall.exe", "Uninstall.manifest"};

// Adds one entry line to the manifest of `folder`.
void AddManifestEntry(const std::string& folder, const std::string& line)
{
    // The whole manifest is read, extended by WithManifestLine and written back, so the folder
    // must already hold one.
    WriteFile(folder + "/Uninstall.manifest", WithManifestLine(ReadFile(folder + "/Uninstall.manifest"), line));
}

class RemoveGameFilesTest : public testing::Test {
protected:
    // The game folder sits inside parent_, so other folders can be placed beside it.
    std::string Game() const { return parent_ / "Floebound Demo"; }

    // This is true if any of the four entries remains, including the programs-menu folder itself,
    // so it is false only once all of them are gone.
    bool ShortcutsExist() const
    {
        return Exists(home_.Desktop() + "/Floebound Demo.desktop") ||
               Exists(home_.Programs() + "/Floebound Demo/Start.desktop") ||
               Exists(home_.Programs() + "/Floebound Demo/Uninstall.desktop") ||
               Exists(home_.Programs() + "/Floebound Demo");
    }

    // The manifest is read from disk at call time, so changes made after MakeGameFolder are seen.
    // Without a manifest the test fails and RemoveGameFiles is never called. RemoveGameFiles fills
    // uninstallerPath_ and left_.
    bool Remove()
    {
        const std::optional<InstallManifest> manifest = ReadManifest(Game());
        EXPECT_TRUE(manifest.has_value());
        return manifest && RemoveGameFiles(Game(), *manifest, uninstallerPath_, left_);
    }

    FakeHome home_;
    TempDir parent_;
    std::string uninstallerPath_;
    std::vector<std::string> left_;
};

struct LayoutCase {
    const char* name;
    GameLayout layout;
};

class RemoveGameFilesLayouts : public RemoveGameFilesTest, public testing::WithParamInterface<LayoutCase> {};

// Everything goes but the uninstaller and its manifest, which the clean-up script removes.
TEST_P(RemoveGameFilesLayouts, LeavesOnlyTheUninstallerAndItsManifest)
{
    MakeGameFolder(Game(), GetParam().layout);
    MakeShortcuts(home_, Game());

    // Nothing was kept, so nothing is reported.
    EXPECT_TRUE(Remove());
    EXPECT_EQ(Snapshot(Game()), uninstallersOwn);
    EXPECT_EQ(left_, std::vector<std::string>{});
    EXPECT_EQ(uninstallerPath_, Game() + "/Uninstall.exe");
    EXPECT_FALSE(ShortcutsExist());
}

// The last argument turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Folders, RemoveGameFilesLayouts,
                         testing::Values(LayoutCase{"Complete", {}}, LayoutCase{"NoParticles", {false, true}},
                                         LayoutCase{"NoBoards", {true, false}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// A change the user made in the game folder, and what must be left afterwards.
struct KeptCase {
    const char* name;
    std::function<void(const std::string& game, const TempDir& outside)> change;
    std::vector<std::string> kept;   // reported, relative to the game folder
    std::set<std::string> remaining; // in the game folder besides the uninstaller's own
};

class RemoveGameFilesKeeps : public RemoveGameFilesTest, public testing::WithParamInterface<KeptCase> {};

TEST_P(RemoveGameFilesKeeps, WhatWasNotInstalledAndReportsIt)
{
    // The outside Snow.par holds the same bytes as the installed Particles/Snow.par, so a removal
    // that entered a link would delete it.
    TempDir outside;
    outside.Write("Snow.par", "Particles/Snow.par");
    outside.Write("precious.ogg", "mine");
    // This snapshot is taken before the change, so the check at 349 proves that nothing outside
    // was touched.
    const std::set<std::string> outsideBefore = Snapshot(outside.Path());
    MakeGameFolder(Game());
    MakeShortcuts(home_, Game());
    GetParam().change(Game(), outside);

    EXPECT_TRUE(Remove());
    // Kept names are compared in order, and that order is byte order, as in "Sound/uNiNsTaLl.ExE"
    // before "UNINSTALL.EXE" before "uninstall.exe".
    EXPECT_EQ(left_, GetParam().kept);
    std::set<std::string> remaining = GetParam().remaining;
    remaining.insert(uninstallersOwn.begin(), uninstallersOwn.end());
    EXPECT_EQ(Snapshot(Game()), remaining);
    EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
    EXPECT_EQ(ReadFile(outside / "Snow.par"), "Particles/Snow.par");
    EXPECT_FALSE(ShortcutsExist());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RemoveGameFilesKeeps,
    testing::Values(
        KeptCase{"UserFileAtTheTop",
                 [](const std::string& g, const TempDir&) { WriteFile(g + "/letter.txt", "x"); },
                 {"letter.txt"},
                 {"letter.txt"}},
        KeptCase{"UserFilesInDataFolders",
                 [](const std::string& g, const TempDir&) {
                     // Only the files are reported, but the folders that hold them stay as well.
                     WriteFile(g + "/Sound/my_song.ogg", "x");
                     WriteFile(g + "/Board/0/mine/level.txt", "x");
                 },
                 {"Board/0/mine/level.txt", "Sound/my_song.ogg"},
                 {"Board", "Board/0", "Board/0/mine", "Board/0/mine/level.txt", "Sound", "Sound/my_song.ogg"}},
        // The running uninstaller is never the manifest's, whatever the case of its name.
        KeptCase{"UninstallerInOtherCases",
                 [](const std::string& g, const TempDir&) {
                     // Only the exact name the manifest records is treated as the uninstaller;
                     // other spellings are user files, kept and reported.
                     for (const char* name : {"UNINSTALL.EXE", "uninstall.exe", "Sound/uNiNsTaLl.ExE"})
                         WriteFile(g + "/" + name, "program");
                 },
                 {"Sound/uNiNsTaLl.ExE", "UNINSTALL.EXE", "uninstall.exe"},
                 {"Sound", "Sound/uNiNsTaLl.ExE", "UNINSTALL.EXE", "uninstall.exe"}},
        KeptCase{"EmptyUserFolder",
                 [](const std::string& g, const TempDir&) { fs::create_directory(g + "/Saves"); },
                 {"Saves/"},
                 {"Saves"}},
        // Same name and size as installed, other bytes: the user's now.
        KeptCase{"ChangedInstalledFile",
                 [](const std::string& g, const TempDir&) { WriteFile(g + "/Textures/LV.ff", "Textures/XX.ff"); },
                 {"Textures/LV.ff"},
                 {"Textures", "Textures/LV.ff"}},
        KeptCase{"ReplacedInstalledFile",
                 [](const std::string& g, const TempDir&) { WriteFile(g + "/par.lv", "another size"); },
                 {"par.lv"},
                 {"par.lv"}},
        KeptCase{"LinkInPlaceOfAnInstalledFile",
                 [](const std::string& g, const TempDir& o) {
                     // The link is kept and reported under the installed name, and its target
                     // precious.ogg stays unchanged.
                     fs::remove(g + "/Sound/SOUND.ff");
                     fs::create_symlink(o / "precious.ogg", g + "/Sound/SOUND.ff");
                 },
                 {"Sound/SOUND.ff"},
                 {"Sound", "Sound/SOUND.ff"}},
        // Behind the link lies a file just like the installed one: it is not entered.
        KeptCase{"LinkInPlaceOfADataFolder",
                 [](const std::string& g, const TempDir& o) {
                     // A whole data folder replaced by a link is reported as one entry, without a
                     // trailing "/".
                     fs::remove_all(g + "/Particles");
                     fs::create_directory_symlink(o.Path(), g + "/Particles");
                 },
                 {"Particles"},
                 {"Particles"}},
        KeptCase{"SaveFileLookAlikes",
                 [](const std::string& g, const TempDir&) {
                     // A six-character suffix after a save name marks a temporary (see the next
                     // case), but "12345" has five, "a1b2c3d" seven and "bak" three.
                     // ObjectsInfo.oi at the top and gu.gam inside ObjectsInfo are in the wrong
                     // folder. hs.ils.a1b2c3 has a fitting name but is a folder.
                     for (const char* name : {"gu.gam.bak", "gu.gam.12345", "hs.ils.a1b2c3d", "ObjectsInfo.oi",
                                              "ObjectsInfo/ObjectsInfo.oi.old", "ObjectsInfo/gu.gam"})
                         WriteFile(g + "/" + name, "x");
                     WriteFile(g + "/hs.ils.a1b2c3/inside", "x");
                 },
                 {"ObjectsInfo.oi", "ObjectsInfo/ObjectsInfo.oi.old", "ObjectsInfo/gu.gam", "gu.gam.12345",
                  "gu.gam.bak", "hs.ils.a1b2c3/inside", "hs.ils.a1b2c3d"},
                 {"ObjectsInfo.oi", "ObjectsInfo", "ObjectsInfo/ObjectsInfo.oi.old", "ObjectsInfo/gu.gam",
                  "gu.gam.12345", "gu.gam.bak", "hs.ils.a1b2c3", "hs.ils.a1b2c3/inside", "hs.ils.a1b2c3d"}},
        // Saving cut short leaves the new file under a temporary name; the game made it.
        KeptCase{"TemporariesOfTheGamesSaving",
                 [](const std::string& g, const TempDir&) {
                     // Each of these has a six-character suffix after a save name, so all of them
                     // go with everything else, and nothing is kept or left.
                     for (const char* name : {"gu.gam.Ab12Cd", "gmstp.il2.XXXXXX", "ObjectsInfo/ObjectsInfo.oi.q1W2e3"})
                         WriteFile(g + "/" + name, "x");
                 },
                 {},
                 {}}),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// Entries that start another installation, or that someone else wrote under
// the game's names, are not this installation's to remove.
TEST_F(RemoveGameFilesTest, OnlyTheEntriesOfThisInstallationGo)
{
    MakeGameFolder(Game());
    // The shortcuts are made for another folder, and then two of them are overwritten.
    MakeShortcuts(home_, parent_ / "Other Demo");
    // A Path= line naming this game folder makes the entry this installation's.
    WriteFile(home_.Desktop() + "/Floebound Demo.desktop", "[Desktop Entry]\nPath=" + Game() + "\n");
    // Here "Path=" appears only inside the Name value, so the entry is not matched and stays.
    // Uninstall.desktop still names the other folder.
    WriteFile(home_.Programs() + "/Floebound Demo/Start.desktop", "[Desktop Entry]\nName=Path=" + Game() + "\n");

    EXPECT_TRUE(Remove());
    EXPECT_FALSE(Exists(home_.Desktop() + "/Floebound Demo.desktop"));
    EXPECT_TRUE(Exists(home_.Programs() + "/Floebound Demo/Start.desktop"));
    EXPECT_TRUE(Exists(home_.Programs() + "/Floebound Demo/Uninstall.desktop"));
}

// An entry that cannot even be checked (here a name too long for the system)
// stops the removal there: the data folders before it are gone, the later
// ones, the shortcuts and the game folder's files are still there.
TEST_F(RemoveGameFilesTest, EntryThatCannotBeCheckedStopsTheRemovalWhereItIs)
{
    MakeGameFolder(Game());
    MakeShortcuts(home_, Game());
    // The entry has a size, a 64-character digest and a path whose last name is too long. Textures
    // is already removed before it fails, while Particles, the top files and the shortcuts remain.
    AddManifestEntry(Game(), "F 1 " + std::string(64, 'a') + " Sound/" + std::string(300, 'x'));

    EXPECT_FALSE(Remove());
    EXPECT_FALSE(Exists(Game() + "/Textures"));
    EXPECT_TRUE(Exists(Game() + "/Particles/Snow.par"));
    EXPECT_TRUE(Exists(Game() + "/par.lv"));
    EXPECT_TRUE(Exists(Game() + "/gu.gam"));
    EXPECT_TRUE(ShortcutsExist());
}

TEST_F(RemoveGameFilesTest, FailureShowsTheErrorTextAndWritesNoScript)
{
    MakeGameFolder(Game());
    // Here the unreachable name sits at the top of the game folder.
    AddManifestEntry(Game(), "F 1 " + std::string(64, 'a') + " " + std::string(300, 'x'));
    std::vector<std::string> messages;
    UninstallPaths paths{Game(), ""};
    const std::optional<InstallManifest> manifest = ReadManifest(Game());
    ASSERT_TRUE(manifest);

    EXPECT_FALSE(
        UninstallGame(paths, *manifest, LANGUAGE_POLISH, [&](std::string_view text) { messages.emplace_back(text); }));
    // Exactly one message is shown, the error text in the chosen language.
    EXPECT_EQ(messages, std::vector<std::string>{std::string(errorTexts[LANGUAGE_POLISH])});
    // No clean-up folder was made in the fake home's temporary folder, and the uninstaller is
    // still in place.
    EXPECT_EQ(CleanupFolders(home_.Temporary()), 0);
    EXPECT_TRUE(Exists(Game() + "/Uninstall.exe"));
}

// Folders that hold an uninstaller but no sound record of an installation.
struct RefusedCase {
    const char* name;
    // `folder` is the uninstaller's folder; `outside` beside it holds "x" ("abc").
    std::function<void(const std::string& folder, const std::string& outside)> make;
};

class RefusedFolder : public RemoveGameFilesTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFolder, IsRefusedBeforeAnythingIsAskedOrChanged)
{
    // outside/x holds "abc", which matches size 3 and abcSha256, so a manifest pointing at it
    // would delete it if accepted.
    const std::string folder = parent_ / "Downloads";
    const std::string outside = parent_ / "Outside";
    WriteFile(folder + "/Uninstall.exe", "program");
    WriteFile(outside + "/x", "abc");
    GetParam().make(folder, outside);
    MakeShortcuts(home_, folder);
    // Both snapshots are taken after setup, so the shortcuts made for this folder are part of what
    // must stay unchanged.
    const std::set<std::string> before = Snapshot(parent_.Path());
    const std::set<std::string> homeBefore = Snapshot(home_.Home());

    std::vector<std::string> messages;
    EXPECT_FALSE(
        CheckInstallation(folder, LANGUAGE_ENGLISH, [&](std::string_view text) { messages.emplace_back(text); }));
    // Only the not-installed message naming the folder is shown, and nothing else.
    EXPECT_EQ(messages, std::vector<std::string>{NotInstalledMessage(LANGUAGE_ENGLISH, folder)});
    EXPECT_EQ(Snapshot(parent_.Path()), before);
    EXPECT_EQ(Snapshot(home_.Home()), homeBefore);
    EXPECT_EQ(CleanupFolders(home_.Temporary()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedFolder,
    testing::Values(RefusedCase{"MusicAndALetter",
                                [](const std::string& f, const std::string&) {
                                    for (const char* file : {"Sound/my_song.ogg", "Sound/other.mp3", "letter.txt"})
                                        WriteFile(f + "/" + file, "the user's own");
                                }},
                    RefusedCase{"HolidayPictures",
                                [](const std::string& f, const std::string&) {
                                    WriteFile(f + "/Textures/holiday.jpg", "the user's own");
                                    fs::create_directory(f + "/Photos");
                                }},
                    // Every part of a game but its record: a copy, not an installation.
                    RefusedCase{"GameWithoutManifest",
                                [](const std::string& f, const std::string&) {
                                    MakeGameFolder(f);
                                    fs::remove(f + "/Uninstall.manifest");
                                }},
                    RefusedCase{"ManifestClimbingOut",
                                [](const std::string& f, const std::string&) {
                                    // The manifest is complete with its end line, so only the
                                    // "../" path makes it unsound.
                                    WriteFile(f + "/Uninstall.manifest", std::string(manifestHeader) + "\nF 3 " +
                                                                             abcSha256 + " ../Outside/x\nend 1\n");
                                }},
                    RefusedCase{"ManifestWithAnAbsolutePath",
                                [](const std::string& f, const std::string& o) {
                                    WriteFile(f + "/Uninstall.manifest", std::string(manifestHeader) + "\nF 3 " +
                                                                             abcSha256 + " " + o + "/x\nend 1\n");
                                }},
                    RefusedCase{"ManifestCutShort",
                                [](const std::string& f, const std::string&) {
                                    MakeGameFolder(f);
                                    const std::string text = ReadFile(f + "/Uninstall.manifest");
                                    // The text is cut at the last "end ", dropping the closing
                                    // line and everything after it.
                                    WriteFile(f + "/Uninstall.manifest", text.substr(0, text.rfind("end ")));
                                }},
                    RefusedCase{"ManifestIsALink",
                                [](const std::string& f, const std::string& o) {
                                    MakeGameFolder(f);
                                    // The manifest still exists under its name, but only as a link
                                    // to a file outside the folder.
                                    fs::rename(f + "/Uninstall.manifest", o + "/Uninstall.manifest");
                                    fs::create_symlink(o + "/Uninstall.manifest", f + "/Uninstall.manifest");
                                }}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
