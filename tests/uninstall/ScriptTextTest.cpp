// The clean-up script's text: the documented batch form and the shell script.
#include "uninstall/core/ScriptText.h"

#include "UninstallTestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every line must end in CRLF; text after the last CRLF fails the test, and a lone "\n" stays
// inside a line.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return lines;
}

TEST(BatchScript, HoldsElevenThousandAndFiveLines)
{
    const std::vector<std::string> lines = SplitCrLf(
        BatchScriptText("D:\\Games\\Demo\\Uninstall.exe", "D:\\Games\\Demo"));
    // There are 5000 pairs of check-and-delete lines (10000), then a blank line and ":Step1", 1000
    // RMDIR lines and three final lines: 10000 + 2 + 1000 + 3 = 11005.
    ASSERT_EQ(lines.size(), 11005u);
    for (size_t i = 0; i < 10000; i += 2) {
        ASSERT_EQ(lines[i], "IF NOT EXIST \"D:\\Games\\Demo\\Uninstall.exe\" GOTO Step1") << i;
        ASSERT_EQ(lines[i + 1], "DEL \"D:\\Games\\Demo\\Uninstall.exe\"") << i + 1;
    }
    EXPECT_EQ(lines[10000], "");
    EXPECT_EQ(lines[10001], ":Step1");
    for (size_t i = 10002; i < 11002; ++i)
        ASSERT_EQ(lines[i], "RMDIR \"D:\\Games\\Demo\"") << i;
    EXPECT_EQ(lines[11002], "");
    EXPECT_EQ(lines[11003], ":End");
    // %0 is the batch file's own name, so the script deletes itself last.
    EXPECT_EQ(lines[11004], "DEL %0");
}

TEST(BatchScript, PercentSignsInPathsStayAsTheyAre)
{
    // Paths are inserted as they stand, so "%s %d" is never read as a format.
    const std::vector<std::string> lines = SplitCrLf(BatchScriptText("C:\\100%s %d\\Uninstall.exe", "C:\\100%s %d"));
    EXPECT_EQ(lines[1], "DEL \"C:\\100%s %d\\Uninstall.exe\"");
    EXPECT_EQ(lines[10002], "RMDIR \"C:\\100%s %d\"");
}

// Paths that a shell would misread unless every character is quoted.
const char* const hostileNames[] = {
    "plain", "with space", "it's", "$HOME", "`touch pwned`", "$(touch pwned)", "a\nb", "'\"\\'", "-rf", "*", "%s%d",
};

TEST(ShellQuote, TheShellReadsBackExactlyTheText)
{
    for (const char* name : hostileNames) {
        std::string output;
        // The shell must print the quoted text back byte for byte, including quotes, "$",
        // backquotes and a line break.
        ASSERT_EQ(RunCommand("printf '%s' " + ShellQuote(name), &output), 0) << name;
        EXPECT_EQ(output, name);
    }
    EXPECT_EQ(ShellQuote(""), "''");
    // The whole text goes in single quotes, and each ' inside becomes '\'', which closes the
    // quote, adds an escaped quote and reopens.
    EXPECT_EQ(ShellQuote("it's"), "'it'\\''s'");
}

// The pid of a process that has ended, for a script that must not wait.
long EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Reaping the child ensures its pid is no longer held even by a zombie.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(ShellScript, RemovesExactlyTheHostileGameFolderAndItself)
{
    TempDir dir;
    // The folder name holds a quote, $HOME, backquotes, a line break and a space. Each decoy is
    // named after a fragment that misquoted code could reach.
    const std::string game = (dir / "a'b$HOME`touch pwned`\nc d");
    dir.Write("a'b$HOME`touch pwned`\nc d/Uninstall.exe", "program");
    dir.Write("a'b$HOME`touch pwned`\nc d/Uninstall.manifest", "manifest");
    for (const char* decoy : {"a", "c d", "a'b", "Uninstall.exe"})
        dir.Write(std::string(decoy) + "/keep", "decoy");
    const std::string scriptFolder = dir / "script";
    fs::create_directory(scriptFolder);
    const std::string script = dir.Write("script/unstl.sh",
                                         ShellScriptText(game + "/Uninstall.exe", game, scriptFolder, EndedProcess()));

    ASSERT_EQ(RunCommand("sh -n " + ShellQuote(script)), 0);
    // The script runs from dir, so a relative fragment of the name would resolve to a decoy there.
    ASSERT_EQ(RunCommand("cd " + ShellQuote(dir.Path().string()) + " && sh " + ShellQuote(script)), 0);

    // The game folder and the script folder are both gone, while every decoy and its file remain.
    EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"a", "a/keep", "c d", "c d/keep", "a'b", "a'b/keep",
                                                           "Uninstall.exe", "Uninstall.exe/keep"}));
    EXPECT_FALSE(Exists("pwned"));
}

TEST(ShellScript, LeavesAFolderThatIsNotEmptyButRemovesItself)
{
    TempDir dir;
    const std::string game = dir / "game";
    dir.Write("game/Uninstall.exe", "program");
    dir.Write("game/Uninstall.manifest", "manifest");
    // This file appears after the uninstaller finished, so the folder cannot be removed.
    dir.Write("game/late save", "written after the uninstaller finished");
    const std::string scriptFolder = dir / "script";
    fs::create_directory(scriptFolder);
    const std::string script = dir.Write("script/unstl.sh",
                                         ShellScriptText(game + "/Uninstall.exe", game, scriptFolder, EndedProcess()));

    ASSERT_EQ(RunCommand("sh " + ShellQuote(script)), 0);
    // Only the game folder with the late file remains. The uninstaller, the manifest and the
    // script folder are gone.
    EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"game", "game/late save"}));
}

} // namespace
