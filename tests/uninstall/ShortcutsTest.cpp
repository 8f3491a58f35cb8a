// Finding the desktop and menu folders, and deleting the game's entries there.
#include "uninstall/core/Shortcuts.h"
#include "uninstall/core/XdgFolders.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// One case for ParseUserDir: a case name, the text of a user-dirs file, and the folder it must
// give, or nullopt when the setting must be rejected.
struct UserDirCase {
    const char* name;
    const char* text;
    std::optional<std::string> expected;
};

class UserDirs : public testing::TestWithParam<UserDirCase> {};

// Every case looks for the desktop key with "/home/ann" as the home, so "$HOME" in a value becomes
// that prefix.
TEST_P(UserDirs, DesktopSetting)
{
    EXPECT_EQ(ParseUserDir(GetParam().text, "XDG_DESKTOP_DIR", "/home/ann"), GetParam().expected);
}

// Together the cases fix the parser's rules. Spaces around the key, the equals sign and the quoted
// value are allowed. A backslash escapes a quote or a backslash. A later line replaces an earlier
// one. Commented lines and longer keys that start with the name are skipped. A value must be
// absolute or start with "$HOME" followed by "/" or its end. An unclosed quote rejects the line,
// and a trailing carriage return does not. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Lines, UserDirs,
    testing::Values(
        UserDirCase{"BelowHome", "XDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n", "/home/ann/Pulpit"},
        UserDirCase{"HomeItself", "XDG_DESKTOP_DIR=\"$HOME\"", "/home/ann"},
        UserDirCase{"Absolute", "  XDG_DESKTOP_DIR = \"/data/desk top\"  \n", "/data/desk top"},
        UserDirCase{"Escapes", "XDG_DESKTOP_DIR=\"$HOME/a\\\"b\\\\c\"\n", "/home/ann/a\"b\\c"},
        UserDirCase{"LastWins", "XDG_DESKTOP_DIR=\"$HOME/One\"\nXDG_DESKTOP_DIR=\"$HOME/Two\"\n", "/home/ann/Two"},
        UserDirCase{"OtherKeysAndComments",
                    "# XDG_DESKTOP_DIR=\"$HOME/No\"\nXDG_DOWNLOAD_DIR=\"$HOME/Down\"\nXDG_DESKTOP_DIRX=\"/x\"\n",
                    std::nullopt},
        UserDirCase{"RelativeIsInvalid", "XDG_DESKTOP_DIR=\"Desktop\"\n", std::nullopt},
        UserDirCase{"HomePrefixOfAnotherName", "XDG_DESKTOP_DIR=\"$HOMEWORK\"\n", std::nullopt},
        UserDirCase{"Unterminated", "XDG_DESKTOP_DIR=\"$HOME/Desk\n", std::nullopt},
        UserDirCase{"CarriageReturnLine", "XDG_DESKTOP_DIR=\"$HOME/Desk\"\r\n", "/home/ann/Desk"}),
    [](const testing::TestParamInfo<UserDirCase>& info) { return std::string(info.param.name); });

// Each inner scope's ScopedEnv objects restore the XDG variables when it closes, so the three
// settings do not leak into one another. With both unset, the folders fall back below HOME. With
// absolute values, the desktop comes from user-dirs.dirs in the config home and the menu folder
// from the data home.
TEST(ShortcutFolders, ComeFromTheEnvironmentWithDefaults)
{
    TempDir home;
    const ScopedEnv homeVariable("HOME", home.Path().string());
    {
        const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        const ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(DesktopFolder(), home / "Desktop");
        EXPECT_EQ(ProgramsFolder(), home / ".local/share/applications");
    }
    {
        // The file stays on disk for the third scope, where it must not be read because that
        // config home is relative.
        home.Write("conf/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Biurko\"\n");
        const ScopedEnv config("XDG_CONFIG_HOME", home / "conf");
        const ScopedEnv data("XDG_DATA_HOME", home / "data");
        EXPECT_EQ(DesktopFolder(), home / "Biurko");
        EXPECT_EQ(ProgramsFolder(), home / "data/applications");
    }
    {
        // Relative XDG folders are not valid and are ignored.
        const ScopedEnv config("XDG_CONFIG_HOME", "conf");
        const ScopedEnv data("XDG_DATA_HOME", "data");
        EXPECT_EQ(DesktopFolder(), home / "Desktop");
        EXPECT_EQ(ProgramsFolder(), home / ".local/share/applications");
    }
}

class DeleteShortcutTest : public testing::Test {
protected:
    FakeHome home_;
};

// Return values are 1 when something was removed and 0 when nothing was. The menu folder is
// refused while Uninstall.desktop is still in it and goes once it is empty. A repeated delete of
// the desktop entry gives 0. A backslash in the name separates the menu folder from the entry
// inside it.
TEST_F(DeleteShortcutTest, DeletesEntriesAndOnlyAnEmptyMenuFolder)
{
    MakeShortcuts(home_, "/games/Floebound Demo");
    const std::string menu = home_.Programs() + "/Floebound Demo";

    EXPECT_EQ(DeleteShortcut(SF_DESKTOP, "Floebound Demo", true), 1);
    EXPECT_FALSE(Exists(home_.Desktop() + "/Floebound Demo.desktop"));
    EXPECT_EQ(DeleteShortcut(SF_PROGRAMS, "Floebound Demo\\Start", true), 1);
    EXPECT_FALSE(Exists(menu + "/Start.desktop"));
    EXPECT_EQ(DeleteShortcut(SF_PROGRAMS, "Floebound Demo", false), 0);
    EXPECT_TRUE(Exists(menu + "/Uninstall.desktop"));
    EXPECT_EQ(DeleteShortcut(SF_PROGRAMS, "Floebound Demo\\Uninstall", true), 1);
    EXPECT_EQ(DeleteShortcut(SF_PROGRAMS, "Floebound Demo", false), 1);
    EXPECT_FALSE(Exists(menu));
    EXPECT_EQ(DeleteShortcut(SF_DESKTOP, "Floebound Demo", true), 0);
}

// The snapshot of the whole fake home before and after shows that an empty name touches nothing in
// either place.
TEST_F(DeleteShortcutTest, EmptyNameDoesNothing)
{
    MakeShortcuts(home_, "/games/Floebound Demo");
    const std::set<std::string> before = Snapshot(home_.Home());
    EXPECT_EQ(DeleteShortcut(SF_DESKTOP, "", true), 0);
    EXPECT_EQ(DeleteShortcut(SF_PROGRAMS, "", false), 0);
    EXPECT_EQ(Snapshot(home_.Home()), before);
}

// The entry is a link to a file outside the home: the link itself goes, and the file it points at
// must remain.
TEST_F(DeleteShortcutTest, LinkedEntryGoesAsALink)
{
    TempDir outside;
    const std::string target = outside.Write("real.desktop", "[Desktop Entry]\n");
    fs::create_symlink(target, home_.Desktop() + "/Floebound Demo.desktop");
    EXPECT_EQ(DeleteShortcut(SF_DESKTOP, "Floebound Demo", true), 1);
    EXPECT_FALSE(Exists(home_.Desktop() + "/Floebound Demo.desktop"));
    EXPECT_TRUE(Exists(target));
}

struct EntryCase {
    const char* name;
    std::string text; // of the desktop entry
    bool ofGame;
};

class EntryOfGame : public DeleteShortcutTest, public testing::WithParamInterface<EntryCase> {};

// The game folder holds a backslash, so a matching Path line must write it doubled. Only a whole
// line that starts with "Path=" and holds exactly that value counts, with or without a final
// newline.
TEST_P(EntryOfGame, IsTheOneWhosePathLineNamesTheGameFolder)
{
    WriteFile(home_.Desktop() + "/Floebound Demo.desktop", GetParam().text);
    EXPECT_EQ(IsEntryOfGame(SF_DESKTOP, "Floebound Demo", "/games/a\\b Demo"), GetParam().ofGame);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryOfGame,
    testing::Values(EntryCase{"PathLine", "[Desktop Entry]\nPath=/games/a\\\\b Demo\nTerminal=false\n", true},
                    EntryCase{"LastLineUnended", "[Desktop Entry]\nPath=/games/a\\\\b Demo", true},
                    EntryCase{"BackslashNotEscaped", "[Desktop Entry]\nPath=/games/a\\b Demo\n", false},
                    EntryCase{"AnotherFolder", "[Desktop Entry]\nPath=/games/a\\\\b Demo 2\n", false},
                    EntryCase{"PathInsideAnotherLine", "[Desktop Entry]\nName=Path=/games/a\\\\b Demo\n", false},
                    EntryCase{"NoPath", "[Desktop Entry]\nExec=/games/a\\\\b Demo/floebound\n", false}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// A missing entry and a folder in its place both give false. A link to a regular file is followed
// and its text read. An empty name gives false even though an entry exists.
TEST_F(DeleteShortcutTest, EntryOfGameIsAFileReadThroughALink)
{
    const std::string entry = home_.Desktop() + "/Floebound Demo.desktop";
    EXPECT_FALSE(IsEntryOfGame(SF_DESKTOP, "Floebound Demo", "/g"));
    fs::create_directory(entry);
    EXPECT_FALSE(IsEntryOfGame(SF_DESKTOP, "Floebound Demo", "/g"));
    fs::remove(entry);
    TempDir outside;
    fs::create_symlink(outside.Write("real.desktop", "Path=/g\n"), entry);
    EXPECT_TRUE(IsEntryOfGame(SF_DESKTOP, "Floebound Demo", "/g"));
    EXPECT_FALSE(IsEntryOfGame(SF_DESKTOP, "", "/g"));
}

} // namespace
