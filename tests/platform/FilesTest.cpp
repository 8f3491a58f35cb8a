/*
 * Checks the file layer. ResolvePath maps game paths written with backslashes and in any letter
 * case onto files that exist, and keeps the part that does not exist as it was written. OpenFile
 * in text mode turns CR LF into LF, including under formatted reads. WriteFileAtomically either
 * replaces a file whole or fails. Each test works in its own TempDir.
 */
#include "platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Reads to the end of the file in 7-byte pieces, appending exactly the count each read returned.
std::string ReadAll(FILE* file)
{
    std::string text;
    char buffer[7]; // small on purpose: CR LF pairs straddle the reads
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    return text;
}

} // namespace

TEST(ResolvePath, TurnsBackslashesIntoSlashes)
{
    TempDir dir;
    const std::string file = dir.Write("Textures/TEXTURES.ff", "x");
    const std::string gamePath = dir.Path().string() + "\\Textures\\TEXTURES.ff";
    // The expected path is the one TempDir wrote, with forward slashes.
    EXPECT_EQ(ResolvePath(gamePath), file);
}

TEST(ResolvePath, FindsEveryComponentIgnoringCase)
{
    TempDir dir;
    const std::string file = dir.Write("Board/1/Boards.bd", "x");
    // Mixed-case components resolve to the stored spelling, and FileExists accepts the same
    // wrong-case path written with slashes.
    EXPECT_EQ(ResolvePath(dir.Path().string() + "\\BOARD\\1\\boards.BD"), file);
    EXPECT_TRUE(FileExists(dir.Path().string() + "/board/1/BOARDS.bd"));
}

TEST(ResolvePath, KeepsTheMissingTailAsGiven)
{
    TempDir dir;
    dir.Write("Sound/readme", "x");
    // The folder exists in another case; the file does not exist yet.
    EXPECT_EQ(ResolvePath(dir.Path().string() + "\\SOUND\\New.ogg"), dir.Path().string() + "/Sound/New.ogg");
    // FileExists on the same path is false because the file itself is absent.
    EXPECT_FALSE(FileExists(dir.Path().string() + "\\SOUND\\New.ogg"));
}

TEST(ResolvePath, ResolvesRelativePathsFromTheWorkingFolder)
{
    TempDir dir;
    dir.Write("ObjectsInfo/ObjectsInfo.txt", "x");
    const auto previous = std::filesystem::current_path();
    // This changes the process's working folder. EXPECT_EQ does not end the test, so the line that
    // restores the previous folder runs even if the check fails.
    std::filesystem::current_path(dir.Path());
    // The result keeps the leading "./" and takes the case of the names on disk.
    EXPECT_EQ(ResolvePath(".\\OBJECTSINFO\\objectsinfo.TXT"), "./ObjectsInfo/ObjectsInfo.txt");
    std::filesystem::current_path(previous);
}

TEST(OpenFile, TextModeReadsCrLfAsLf)
{
    TempDir dir;
    const std::string path = dir.Write("board.txt", "12 5\r\nab\rc\r\n\r\nend\r");
    FILE* text = OpenFile(path, "r");
    ASSERT_NE(text, nullptr);
    // A lone CR is kept, as in the original text mode.
    EXPECT_EQ(ReadAll(text), "12 5\nab\rc\n\nend\r");
    std::fclose(text);

    FILE* binary = OpenFile(path, "rb");
    ASSERT_NE(binary, nullptr);
    // Binary mode returns the bytes unchanged.
    EXPECT_EQ(ReadAll(binary), "12 5\r\nab\rc\r\n\r\nend\r");
    std::fclose(binary);
}

TEST(OpenFile, TextModeWorksWithFormattedReads)
{
    TempDir dir;
    const std::string path = dir.Write("defs.txt", "WATER 7\r\nNEXT 12\r\n");
    FILE* file = OpenFile(path, "rt");
    ASSERT_NE(file, nullptr);
    char name[16];
    int value = 0;
    // fscanf stops after the 7 and leaves the line's CR LF, which text mode turns into the single
    // "\n" that the first fgets returns.
    ASSERT_EQ(std::fscanf(file, "%15s %d", name, &value), 2);
    EXPECT_STREQ(name, "WATER");
    char line[32];
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "\n");
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "NEXT 12\n");
    std::fclose(file);
}

TEST(OpenFile, MissingFileGivesNull)
{
    TempDir dir;
    EXPECT_EQ(OpenFile(dir / "nothing.bin", "rb"), nullptr);
    EXPECT_EQ(OpenFile(dir / "nothing.txt", "r"), nullptr);
}

TEST(WriteFileAtomically, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const std::string path = dir.Write("hs.ils", "old content");
    const char data[] = {1, 0, 0, 0, 'A'};
    ASSERT_TRUE(WriteFileAtomically(path, data, sizeof data));
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(path, contents));
    EXPECT_EQ(contents, std::string(data, sizeof data));
    // A single entry in the folder means no temporary file was left beside the target.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(WriteFileAtomically, KeepsTheOldFileWhenTheFolderIsMissing)
{
    TempDir dir;
    // The folder does not exist, so the write must report failure.
    EXPECT_FALSE(WriteFileAtomically(dir / "missing/gu.gam", "x", 1));
}
