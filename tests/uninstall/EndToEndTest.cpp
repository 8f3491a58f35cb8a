// The install script and the real uninstaller program together: install into
// a new folder, remove it again without the dialog, and find nothing left but
// the user's own files; folders that are not an installation are refused.
#include "uninstall/core/Messages.h"
#include "uninstall/core/ScriptText.h"
#include "uninstall/core/Texts.h"

#include "UninstallTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A data folder as the content builder makes it, and a game program.
class Installation : public testing::Test {
protected:
    Installation()
    {
        for (const char* file : {"Textures/TEXTURES.ff", "Textures/LV.ff", "Sound/SOUND.ff", "Particles/Snow.par",
                                 "OBX/OBX.ff", "ObjectsInfo/ObjectsInfo.txt", "Board/0/Boards.bd", "Board/1/Boards.bd",
                                 "Board/2/Boards.bd", "Board/0.bm", "Credits.txt"})
            data_.Write(file, file);
        program_ = tools_.Write("floebound", "#!/bin/sh\necho playing\n");
    }

    int Install(const std::string& target, const std::string& extra = "")
    {
        std::string output;
        const int result = RunCommand("sh " + ShellQuote(INSTALL_SCRIPT) + " --program " + ShellQuote(program_) +
                                          " --data " + ShellQuote(data_.Path().string()) + " --uninstaller " +
                                          ShellQuote(UNINSTALL_PROGRAM) + " " + extra + " " + ShellQuote(target) +
                                          " 2>&1",
                                      &output);
        RecordProperty("install_output", output);
        return result;
    }

    static int RunUninstaller(const std::string& program, std::string& output)
    {
        return RunCommand(ShellQuote(program) + " --unattended", &output);
    }

    TempDir data_;
    TempDir tools_;
    TempDir parent_;
    std::string program_;
};

struct RoundTrip {
    const char* name;
    int language;
    const char* desktopFolder;
};

class InstallThenUninstall : public Installation, public testing::WithParamInterface<RoundTrip> {};

TEST_P(InstallThenUninstall, LeavesNothingBehind)
{
    const RoundTrip& trip = GetParam();
    const FakeHome home(trip.desktopFolder);
    const std::set<std::string> homeBefore = Snapshot(home.Home());
    // A name the shell and desktop entries would misread unless quoted.
    const std::string target = parent_ / "Floe's $HOME `demo` 100%";

    ASSERT_EQ(Install(target, "--language " + std::to_string(trip.language)), 0);

    std::set<std::string> expected = Snapshot(data_.Path().string());
    expected.insert({"floebound", "Uninstall.exe", "Uninstall.manifest", "par.lv"});
    EXPECT_EQ(Snapshot(target), expected);
    EXPECT_EQ(ReadFile(target + "/par.lv"), std::string({static_cast<char>(trip.language), 0, 0, 0}));
    const std::string entry = ReadFile(home.Desktop() + "/Floebound Demo.desktop");
    EXPECT_NE(entry.find("Exec=\"" + parent_.Path().string() + "/Floe's \\\\$HOME \\\\`demo\\\\` 100%%/floebound\"\n"),
              std::string::npos)
        << entry;
    EXPECT_NE(entry.find("Path=" + target + "\n"), std::string::npos) << entry;
    EXPECT_TRUE(Exists(home.Programs() + "/Floebound Demo/Start.desktop"));
    EXPECT_NE(ReadFile(home.Programs() + "/Floebound Demo/Uninstall.desktop").find("/Uninstall.exe\"\n"),
              std::string::npos);

    // The game has been played: its save files are in its folder.
    parent_.Write(fs::path(target).filename().string() + "/gu.gam", "profiles");
    std::string output;
    EXPECT_EQ(RunUninstaller(target + "/Uninstall.exe", output), 0);
    EXPECT_EQ(output, std::string(successTexts[trip.language]) + "\n");

    EXPECT_TRUE(WaitFor([&] { return !Exists(target) && CleanupFolders(home.Temporary()) == 0; }))
        << "the clean-up script did not finish";
    EXPECT_TRUE(fs::is_empty(parent_.Path()));
    EXPECT_EQ(Snapshot(home.Home()), homeBefore);
}

INSTANTIATE_TEST_SUITE_P(Languages, InstallThenUninstall,
                         testing::Values(RoundTrip{"English", LANGUAGE_ENGLISH, "Desktop"},
                                         RoundTrip{"PolishWithOwnDesktopName", LANGUAGE_POLISH, "Pulpit"}),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// The user kept own files in the game folder and in its data folders; the
// game wrote its save files there.
TEST_F(Installation, UninstallKeepsAndListsExactlyTheUsersFiles)
{
    const FakeHome home;
    const std::set<std::string> homeBefore = Snapshot(home.Home());
    const std::string target = parent_ / "Demo";
    ASSERT_EQ(Install(target), 0);
    for (const char* file : {"letter.txt", "Sound/my_song.ogg", "Board/0/my level.txt", "Photos/cat.png"})
        WriteFile(target + "/" + file, "the user's own");
    for (const char* file : {"gu.gam", "hs.ils", "gmstp.il2", "ObjectsInfo/ObjectsInfo.oi"})
        WriteFile(target + "/" + file, "written by the game");
    // Changed after installation: no longer what was installed.
    WriteFile(target + "/Credits.txt", "the user's own credits");

    std::string output;
    EXPECT_EQ(RunUninstaller(target + "/Uninstall.exe", output), 0);
    const std::vector<std::string> kept = {"Board/0/my level.txt", "Credits.txt", "Photos/cat.png", "Sound/my_song.ogg",
                                           "letter.txt"};
    EXPECT_EQ(output, RemovedMessage(LANGUAGE_ENGLISH, target, kept) + "\n");

    EXPECT_TRUE(WaitFor([&] { return !Exists(target + "/Uninstall.exe") && CleanupFolders(home.Temporary()) == 0; }))
        << "the clean-up script did not finish";
    EXPECT_EQ(Snapshot(target),
              (std::set<std::string>{"Board", "Board/0", "Board/0/my level.txt", "Credits.txt", "Photos",
                                     "Photos/cat.png", "Sound", "Sound/my_song.ogg", "letter.txt"}));
    EXPECT_EQ(Snapshot(home.Home()), homeBefore);
}

struct Lookalike {
    const char* name;
    // Fills `folder`, which holds the real uninstaller; `installed` is a real
    // installation beside it, `outside` a file holding "abc" beside both.
    std::function<void(const std::string& folder, const std::string& installed, const std::string& outside)> make;
};

class UninstallerRefuses : public Installation, public testing::WithParamInterface<Lookalike> {};

// Asked to run in a folder that is not an installation, the uninstaller
// changes nothing anywhere: not the folder, not the installation beside it,
// not the desktop and menu entries.
TEST_P(UninstallerRefuses, AndChangesNothing)
{
    const FakeHome home;
    const std::string installed = parent_ / "Demo";
    ASSERT_EQ(Install(installed), 0);
    const std::string folder = parent_ / "Downloads";
    const std::string outside = parent_.Write("outside.txt", "abc");
    fs::create_directory(folder);
    fs::copy_file(UNINSTALL_PROGRAM, folder + "/Uninstall.exe");
    GetParam().make(folder, installed, outside);
    const std::set<std::string> before = Snapshot(parent_.Path().string());
    const std::set<std::string> homeBefore = Snapshot(home.Home());

    std::string output;
    EXPECT_EQ(RunUninstaller(folder + "/Uninstall.exe", output), 1);
    EXPECT_EQ(output, NotInstalledMessage(LANGUAGE_ENGLISH, folder) + "\n");
    EXPECT_EQ(Snapshot(parent_.Path().string()), before);
    EXPECT_EQ(Snapshot(home.Home()), homeBefore);
    EXPECT_EQ(CleanupFolders(home.Temporary()), 0);
}

// Gives `folder` the manifest of `installed` with one more entry: `path`, a file holding "abc".
void AddEntry(const std::string& folder, const std::string& installed, const std::string& path)
{
    WriteFile(folder + "/Uninstall.manifest", WithManifestLine(ReadFile(installed + "/Uninstall.manifest"),
                                                               "F 3 " + std::string(abcSha256) + " " + path));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UninstallerRefuses,
    testing::Values(Lookalike{"MusicAndALetter",
                              [](const std::string& f, const std::string&, const std::string&) {
                                  for (const char* file : {"Sound/my_song.ogg", "Sound/other.mp3", "letter.txt"})
                                      WriteFile(f + "/" + file, "the user's own");
                              }},
                    Lookalike{"HolidayPictures",
                              [](const std::string& f, const std::string&, const std::string&) {
                                  WriteFile(f + "/Textures/holiday.jpg", "the user's own");
                                  fs::create_directory(f + "/Photos");
                              }},
                    // A copy of the game's files, but not its record.
                    Lookalike{"CopiedGameWithoutManifest",
                              [](const std::string& f, const std::string& i, const std::string&) {
                                  for (const char* folder : {"Textures", "Sound", "Board"})
                                      fs::copy(i + "/" + folder, f + "/" + folder, fs::copy_options::recursive);
                                  fs::copy_file(i + "/floebound", f + "/floebound");
                              }},
                    Lookalike{"ManifestClimbingOut", [](const std::string& f, const std::string& i,
                                                        const std::string&) { AddEntry(f, i, "../outside.txt"); }},
                    Lookalike{"ManifestWithAnAbsolutePath", [](const std::string& f, const std::string& i,
                                                               const std::string& o) { AddEntry(f, i, o); }}),
    [](const testing::TestParamInfo<Lookalike>& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    std::function<void(const TempDir& data, const std::string& target)> prepare;
    const char* arguments;
};

class InstallRefuses : public Installation, public testing::WithParamInterface<Refusal> {};

// Each of these would leave something the uninstaller cannot remove, or is bad input.
TEST_P(InstallRefuses, AndLeavesNothing)
{
    const FakeHome home;
    const std::string target = parent_ / "Demo";
    GetParam().prepare(data_, target);
    const std::set<std::string> homeBefore = Snapshot(home.Home());
    const std::set<std::string> parentBefore = Snapshot(parent_.Path().string());

    EXPECT_NE(Install(target, GetParam().arguments), 0);
    EXPECT_EQ(Snapshot(parent_.Path().string()), parentBefore);
    EXPECT_EQ(Snapshot(home.Home()), homeBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallRefuses,
    testing::Values(
        Refusal{"UnknownDataFolder", [](const TempDir& d, const std::string&) { d.Write("Music/a.ogg", "x"); }, ""},
        Refusal{"FourthBoardFolder", [](const TempDir& d, const std::string&) { d.Write("Board/3/Boards.bd", "x"); },
                ""},
        Refusal{"NestedFolder", [](const TempDir& d, const std::string&) { d.Write("Textures/hd/a.ff", "x"); }, ""},
        // A manifest line cannot hold it.
        Refusal{"LineBreakInName", [](const TempDir& d, const std::string&) { d.Write("Sound/a\nb.ogg", "x"); }, ""},
        Refusal{"LinkInData",
                [](const TempDir& d, const std::string&) {
                    fs::create_symlink(d / "Credits.txt", d / "Sound/credits.ogg");
                },
                ""},
        Refusal{"TargetExists", [](const TempDir&, const std::string& t) { fs::create_directory(t); }, ""},
        Refusal{"LanguageOutOfRange", [](const TempDir&, const std::string&) {}, "--language 7"},
        Refusal{"LanguageNotANumber", [](const TempDir&, const std::string&) {}, "--language x"},
        // The menu folder cannot be made: the folder and desktop entry made so far are taken back.
        Refusal{"MenuFolderBlocked",
                [](const TempDir&, const std::string&) {
                    std::ofstream(std::string(std::getenv("HOME")) + "/.local/share/applications/Floebound Demo");
                },
                ""}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace
