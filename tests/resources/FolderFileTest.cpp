/*
 * Tests CGFolderFile, an archive whose directory is a run of entries. Each entry is a 32-bit
 * little-endian name length, the name, a 32-bit data size and that many data bytes. Open walks the
 * directory into entries. With keepData 1 it loads every entry's bytes at once; with 0, GetFile
 * loads an entry's bytes from the file on first request, while entries.Find returns the entry
 * without loading. Damage ends the directory at the last whole entry and is logged. CGFile itself
 * acts as a small in-memory stream with Read, Seek, Copy and ReleaseData.
 */
#include "ResourceTest.h"

#include "resources/FolderFile.h"
#include "platform/LittleEndian.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace {

class FolderFileTest : public ResourceTest {
protected:
    // Writes the archive bytes and opens them with the given keepData.
    void OpenBytes(const std::string& bytes, int keepData)
    {
        // Every archive opened through this helper, even a damaged one, must open successfully;
        // damage shows only in the entries and the log.
        path = dir.Write("test.ff", bytes);
        archive.keepData = keepData;
        ASSERT_TRUE(archive.Open(path));
    }

    std::string DataOf(const char* name)
    {
        CGFile* entry = archive.GetFile(name);
        if (!entry)
            return "<none>";
        return std::string(reinterpret_cast<const char*>(entry->data.get()), static_cast<std::size_t>(entry->size));
    }

    // Writes one entry header with a chosen name length and size, so tests can give fields that
    // disagree with the bytes after them.
    static std::string RawEntryHead(std::uint32_t nameLength, const std::string& name, std::int32_t dataSize)
    {
        std::string bytes;
        AppendLittleEndian(bytes, nameLength);
        bytes += name;
        AppendLittleEndian(bytes, dataSize);
        return bytes;
    }

    std::string path;
    CGFolderFile archive;
};

TEST_F(FolderFileTest, EmptyFileOpensToAnEmptyArchive)
{
    // Zero bytes is a valid archive with no entries, and an empty name finds nothing.
    OpenBytes("", 1);
    EXPECT_TRUE(archive.entries.Empty());
    EXPECT_EQ(archive.GetFile("A"), nullptr);
    EXPECT_EQ(archive.GetFile(""), nullptr);
}

TEST_F(FolderFileTest, MissingFileLeavesTheArchiveEmpty)
{
    // A good archive is opened first to show that a failed Open also closes it and drops the old
    // entries. The log line carries the system error text.
    OpenBytes(Archive({{"A", "1"}}), 1);
    LogCapture log;
    EXPECT_FALSE(archive.Open(dir / "none.ff"));
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_TRUE(archive.entries.Empty());
    EXPECT_THAT(log.Lines(), testing::ElementsAre("error archives: cannot open \"" + (dir / "none.ff") +
                                                  "\": No such file or directory"));
}

TEST_F(FolderFileTest, AWholeArchiveIsReadWithoutAWord)
{
    LogCapture log;
    OpenBytes(Archive({{"A", "alpha"}, {"B", "bravo"}}), 0);
    EXPECT_EQ(DataOf("B"), "bravo");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FolderFileTest, DirectoryHoldsOffsetsSizesAndNamesInEitherMode)
{
    for (int keepData : {0, 1}) {
        SCOPED_TRACE(keepData);
        OpenBytes(Archive({{"TEX.DDS", "abcdef"}, {"L1.JPG", ""}, {"MUSIC.OGG", "xyz"}}), keepData);
        const CGFile* first = archive.entries.Find("TEX.DDS");
        const CGFile* last = archive.entries.Find("MUSIC.OGG");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        // Offsets point at the data. TEX.DDS has a 4 + 7 + 4 = 15 byte header. MUSIC.OGG then
        // follows its 6 data bytes, L1.JPG's 8 + 6 header with 0 data, and its own 8 + 9 header,
        // so its offset is 52.
        EXPECT_EQ(first->offset, 8 + 7);
        EXPECT_EQ(first->size, 6);
        EXPECT_EQ(last->offset, 8 + 7 + 6 + 8 + 6 + 0 + 8 + 9);
        EXPECT_EQ(last->name, "MUSIC.OGG");
        // Only keepData 1 holds bytes before any GetFile; the DataOf calls below load them in lazy
        // mode. The empty L1.JPG is still found.
        EXPECT_EQ(first->data != nullptr, keepData == 1);
        EXPECT_EQ(DataOf("TEX.DDS"), "abcdef");
        EXPECT_EQ(DataOf("MUSIC.OGG"), "xyz");
        EXPECT_EQ(DataOf("L1.JPG"), "");
        EXPECT_NE(archive.GetFile("L1.JPG"), nullptr);
    }
}

TEST_F(FolderFileTest, LookupDifferingOnlyInCaseFindsNothing)
{
    // Names compare exactly, so a lookup in any other case misses.
    OpenBytes(Archive({{"Water0.png", "w"}}), 1);
    EXPECT_EQ(archive.GetFile("WATER0.PNG"), nullptr);
    EXPECT_EQ(archive.GetFile("water0.png"), nullptr);
    EXPECT_NE(archive.GetFile("Water0.png"), nullptr);
}

TEST_F(FolderFileTest, LaterEntryOfTheSameNameWins)
{
    for (int keepData : {0, 1}) {
        SCOPED_TRACE(keepData);
        OpenBytes(Archive({{"A", "old"}, {"B", "b"}, {"A", "newer"}}), keepData);
        // The second "A" replaces the first instead of adding an entry, so the directory holds 2
        // entries and reads return the later data.
        EXPECT_EQ(archive.entries.Size(), 2u);
        EXPECT_EQ(DataOf("A"), "newer");
    }
}

TEST_F(FolderFileTest, TruncatedLastEntryWithKeptDataIsZeroFilledToItsDeclaredSize)
{
    // B declares 10 bytes but only 4 follow. When data is kept, it is padded with 6 zero bytes up
    // to the declared size.
    OpenBytes(Archive({{"A", "first"}}) + RawEntryHead(1, "B", 10) + "abcd", 1);
    EXPECT_EQ(DataOf("A"), "first");
    const CGFile* last = archive.GetFile("B");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->size, 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(last->data.get()), 10), std::string("abcd\0\0\0\0\0\0", 10));
}

TEST_F(FolderFileTest, TruncatedLastEntryReadOnRequestIsNeverLoaded)
{
    // In lazy mode the same short entry stays in the directory, but GetFile fails because the
    // declared bytes are not in the file.
    OpenBytes(Archive({{"A", "first"}}) + RawEntryHead(1, "B", 10) + "abcd", 0);
    EXPECT_EQ(DataOf("A"), "first");
    EXPECT_NE(archive.entries.Find("B"), nullptr);
    EXPECT_EQ(archive.GetFile("B"), nullptr);
}

// A size no file of this length could hold is cut to the bytes present
// rather than allocated.
TEST_F(FolderFileTest, ImpossibleDeclaredSizeIsCutToTheBytesPresent)
{
    OpenBytes(Archive({{"A", "first"}}) + RawEntryHead(1, "B", INT32_MAX) + "abcd", 1);
    const CGFile* last = archive.GetFile("B");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->size, 4);
    EXPECT_EQ(std::memcmp(last->data.get(), "abcd", 4), 0);
    EXPECT_EQ(DataOf("A"), "first");
}

struct MalformedTail {
    const char* what;
    std::string tail;
};

// After each tail comes a good entry, which must not be read; a short tail
// can only be short at the end of the file.
TEST_F(FolderFileTest, MalformedTailEndsTheDirectoryAndKeepsEarlierEntries)
{
    // Declares a 5-byte name but supplies only "AB".
    std::string shortName;
    AppendLittleEndian(shortName, std::uint32_t{5});
    shortName += "AB";
    const std::string after = Archive({{"C", "after"}});
    // The tails are: a length cut to 2 bytes; name lengths of 256 and above 2^31; a name shorter
    // than its length; 7 bytes, which cut the size field; and a negative size. Each is tried in
    // both modes.
    const MalformedTail cases[] = {
        {"two bytes of a length", std::string("\x01\x00", 2)},
        {"name length 256", RawEntryHead(256, std::string(256, 'N'), 1) + "x" + after},
        {"name length past 2^31", RawEntryHead(0x80000001u, "N", 1) + "x" + after},
        {"short name", shortName},
        {"no data size", RawEntryHead(1, "N", 0).substr(0, 7)},
        {"negative data size", RawEntryHead(1, "N", -1) + "x" + after},
    };
    for (const MalformedTail& tail : cases) {
        for (int keepData : {0, 1}) {
            SCOPED_TRACE(std::string(tail.what) + (keepData ? " kept" : " lazy"));
            LogCapture log;
            OpenBytes(Archive({{"A", "first"}}) + tail.tail, keepData);
            EXPECT_EQ(archive.entries.Size(), 1u);
            EXPECT_EQ(DataOf("A"), "first");
            // The file and the last entry that is whole are named.
            EXPECT_THAT(log.Lines(), testing::ElementsAre("error archives: \"" + path +
                                                          "\" is damaged or cut after the entry \"A\": what "
                                                          "follows is lost"));
        }
    }
}

TEST_F(FolderFileTest, ADirectoryBrokenAtItsFirstEntryIsNamed)
{
    LogCapture log;
    // A name length of 300 at the very first entry leaves nothing, and it gets its own log message
    // instead of one naming an earlier entry.
    OpenBytes(RawEntryHead(300, "N", 1), 1);
    EXPECT_TRUE(archive.entries.Empty());
    EXPECT_THAT(log.Lines(), testing::ElementsAre("error archives: \"" + path +
                                                  "\" is damaged at its first entry: it holds nothing usable"));
}

TEST_F(FolderFileTest, NameStopsAtAnEmbeddedNul)
{
    // The name field is the 4 bytes "AB\0C". Only the part before the NUL becomes the name, yet
    // all 4 bytes are skipped to reach the size, since the data still reads "x".
    OpenBytes(RawEntryHead(4, std::string("AB\0C", 4), 1) + "x", 1);
    EXPECT_EQ(DataOf("AB"), "x");
}

TEST_F(FolderFileTest, ReleasedEntryIsReadAgainFromTheFile)
{
    OpenBytes(Archive({{"A", "alpha"}, {"B", "bravo"}}), 0);
    CGFile* entry = archive.GetFile("B");
    ASSERT_NE(entry, nullptr);
    // ReleaseData frees the bytes but keeps the entry, so GetFile later returns the same pointer.
    entry->ReleaseData();
    // Same length, new bytes on disk: the second request must read the file.
    std::string bytes = Archive({{"A", "alpha"}, {"B", "BRAVO"}});
    // The rewritten file keeps every offset the same; only B's bytes change.
    dir.Write("test.ff", bytes);
    EXPECT_EQ(archive.GetFile("B"), entry);
    EXPECT_EQ(DataOf("B"), "BRAVO");
}

TEST_F(FolderFileTest, FailedLazyReadLeavesTheEntryUnloadedForALaterTry)
{
    const std::string bytes = Archive({{"A", "alpha"}, {"B", "bravo"}});
    OpenBytes(bytes, 0);
    // Cuts 2 bytes off B's data, so a lazy read of B runs short.
    std::filesystem::resize_file(path, bytes.size() - 2);
    {
        LogCapture log;
        EXPECT_EQ(archive.GetFile("B"), nullptr);
        EXPECT_THAT(log.Lines(), testing::ElementsAre("error archives: \"" + path + "\": the entry \"B\" is cut off"));
    }
    // The failed read leaves data null rather than partly filled, so a later GetFile tries again.
    // Once the file is restored, the same entry loads.
    EXPECT_EQ(archive.entries.Find("B")->data, nullptr);
    dir.Write("test.ff", bytes);
    EXPECT_EQ(DataOf("B"), "bravo");
}

TEST_F(FolderFileTest, CloseAndReopenReplaceEverything)
{
    OpenBytes(Archive({{"A", "a"}}), 1);
    // Close drops every entry. Reopening in the other mode shows that nothing from the earlier
    // archive survives.
    archive.Close();
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_EQ(archive.GetFile("A"), nullptr);
    OpenBytes(Archive({{"B", "b"}}), 0);
    EXPECT_EQ(archive.GetFile("A"), nullptr);
    EXPECT_EQ(DataOf("B"), "b");
}

class FileStreamTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A six-byte entry built in memory with no archive behind it, used to test the stream
        // methods.
        file.size = 6;
        file.data = std::make_unique<std::uint8_t[]>(6);
        std::memcpy(file.data.get(), "abcdef", 6);
    }
    CGFile file;
};

TEST_F(FileStreamTest, ReadCopiesAndAdvances)
{
    char out[4] = {};
    // Each Read copies from the current position and moves it forward by the count.
    EXPECT_EQ(file.Read(out, 4), 4);
    EXPECT_EQ(std::string(out, 4), "abcd");
    EXPECT_EQ(file.position, 4);
    EXPECT_EQ(file.Read(out, 2), 2);
    EXPECT_EQ(std::string(out, 2), "ef");
    EXPECT_EQ(file.position, 6);
}

TEST_F(FileStreamTest, ReadPastTheEndCopiesNothing)
{
    char out[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
    file.Seek(3);
    // Reading is all or nothing. From position 3 only 3 bytes remain, so a request for 4 copies
    // none and leaves both the position and the buffer alone. A negative count and INT32_MAX also
    // return 0.
    EXPECT_EQ(file.Read(out, 4), 0);
    EXPECT_EQ(file.position, 3);
    EXPECT_EQ(out[0], '-');
    EXPECT_EQ(file.Read(out, -1), 0);
    EXPECT_EQ(file.Read(out, INT32_MAX), 0);
    EXPECT_EQ(file.position, 3);
}

TEST_F(FileStreamTest, SeekIsKeptWithinTheData)
{
    // Seek clamps to 0..size: 7 and INT32_MAX become 6, and -5 becomes 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {4, 4}, {6, 6}, {7, 6}, {INT32_MAX, 6}, {-5, 0}};
    for (const auto& [requested, expected] : cases) {
        file.Seek(requested);
        EXPECT_EQ(file.position, expected) << requested;
    }
}

TEST_F(FileStreamTest, CopyOwnsItsOwnBytes)
{
    file.name = "MUSIC.OGG";
    file.offset = 17;
    // The copy keeps the name, offset and size but owns separate bytes, so releasing the original
    // leaves the copy readable.
    const auto copy = file.Copy();
    file.ReleaseData();
    ASSERT_NE(copy->data, nullptr);
    EXPECT_EQ(std::memcmp(copy->data.get(), "abcdef", 6), 0);
    EXPECT_EQ(copy->size, 6);
    EXPECT_EQ(copy->name, "MUSIC.OGG");
    EXPECT_EQ(copy->offset, 17);
}

} // namespace
