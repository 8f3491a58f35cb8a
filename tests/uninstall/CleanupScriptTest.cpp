// Writing the clean-up script into a private folder and starting it detached.
#include "uninstall/core/CleanupScript.h"
#include "uninstall/core/ScriptText.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each case pairs a TMPDIR value with the folder TemporaryFolder must report. Only the absolute
// "/var/tmp/mine" is taken as given. A relative name, an empty value and an unset variable
// (nullopt) all give "/tmp".
TEST(TemporaryFolder, OnlyAnAbsoluteTmpdirCounts)
{
    struct Case {
        std::optional<std::string> tmpdir;
        std::string expected;
    };
    const Case cases[] = {{"/var/tmp/mine", "/var/tmp/mine"},
                          {"relative", "/tmp"},
                          {"", "/tmp"},
                          {std::nullopt, "/tmp"}};
    for (const Case& c : cases) {
        const ScopedEnv tmpdir("TMPDIR", c.tmpdir);
        // value_or prints "(unset)" for the nullopt case, so a failure names the TMPDIR value that
        // caused it.
        EXPECT_EQ(TemporaryFolder(), c.expected) << c.tmpdir.value_or("(unset)");
    }
}

TEST(CleanupScriptFile, GoesIntoANewPrivateFolder)
{
    TempDir temporary;
    const ScopedEnv tmpdir("TMPDIR", temporary.Path().string());

    // Both calls use identical arguments, so the later check that their parent folders differ
    // shows that each call makes a new folder.
    const std::string first = WriteCleanupScriptFile("/games/demo/Uninstall.exe", "/games/demo");
    const std::string second = WriteCleanupScriptFile("/games/demo/Uninstall.exe", "/games/demo");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const fs::path folder = fs::path(first).parent_path();
    // The script's folder must sit directly under the TMPDIR folder, exactly one level deep.
    EXPECT_EQ(folder.parent_path(), temporary.Path());
    EXPECT_NE(folder, fs::path(second).parent_path());
    EXPECT_EQ(fs::path(first).filename(), cleanupScriptName);

    struct stat info {};
    // lstat rather than stat, so that a symbolic link at the folder path reports as a link and
    // fails S_ISDIR.
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Masking with 07777 keeps the setuid, setgid and sticky bits as well, so the folder mode must
    // be exactly 0700.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
    ASSERT_EQ(lstat(first.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // Only the group and other bits are checked: the file passes whatever the owner's bits, as
    // long as no one else has any access.
    EXPECT_EQ(info.st_mode & 077, 0u);

    EXPECT_EQ(ReadFile(first), ShellScriptText("/games/demo/Uninstall.exe", "/games/demo", folder.string(), getpid()));
}

TEST(CleanupScriptFile, UnwritableTemporaryFolderGivesNothing)
{
    TempDir temporary;
    const ScopedEnv tmpdir("TMPDIR", (temporary / "missing"));
    // TMPDIR names a folder that does not exist, so the file writer returns an empty string and
    // WriteCleanupScript returns false.
    EXPECT_EQ(WriteCleanupScriptFile("/g/Uninstall.exe", "/g"), "");
    EXPECT_FALSE(WriteCleanupScript("/g/Uninstall.exe", "/g"));
}

// The detached script outlives nothing here: the test waits for it, within a limit.
TEST(CleanupScript, StartedScriptRemovesUninstallerGameFolderAndItself)
{
    TempDir temporary;
    const ScopedEnv tmpdir("TMPDIR", temporary.Path().string());
    TempDir parent;
    const std::string game = parent / "Floebound Demo";
    parent.Write("Floebound Demo/Uninstall.exe", "program");

    ASSERT_TRUE(WriteCleanupScript(game + "/Uninstall.exe", game));
    // Success needs both conditions: the game folder is gone, and CleanupFolders reports zero
    // under TMPDIR.
    EXPECT_TRUE(WaitFor([&] { return !Exists(game) && CleanupFolders(temporary.Path()) == 0; }));
    EXPECT_TRUE(fs::is_empty(parent.Path()));
}

} // namespace
