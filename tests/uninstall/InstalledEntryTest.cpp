// Removing single installed entries: a file only when it is exactly as
// installed, a folder only when empty; links are never followed, paths never
// climb out, and listing what is left enters no link.
#include "uninstall/core/FileHash.h"
#include "uninstall/core/FolderListing.h"
#include "uninstall/core/FolderRemoval.h"

#include "UninstallTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each case overwrites the same file "f" and opens a new descriptor on it, so Sha256OfFile reads
// from a descriptor rather than a path; the byte count streamed on failure tells which case went
// wrong.
TEST(FileHash, KnownDigests)
{
    TempDir dir;
    struct Case {
        std::string bytes;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", abcSha256},
        // Longer than one read of the file.
        {std::string(200000, 'a'), "2287d207f24a941ff3b56c04c8a25ad56b63e3023207b3bb5b4ac0c9869d74be"},
    };
    for (const Case& c : cases) {
        // dir.Write returns the path it wrote, and UniqueFd closes the descriptor at the end of
        // each pass.
        const UniqueFd file(open(dir.Write("f", c.bytes).c_str(), O_RDONLY | O_CLOEXEC));
        EXPECT_EQ(Sha256OfFile(file.Get()), c.digest) << c.bytes.size();
    }
}

// Members are built in declaration order, so game_ exists before the constructor opens base_ on
// it; moving base_ above game_ would open a folder not yet made.
class InstalledEntryTest : public testing::Test {
protected:
    InstalledEntryTest() : base_(OpenFolder(game_.Path().string())) {}

    // Every path is taken relative to the base_ descriptor, and the file is removed only if it has
    // 3 bytes and the digest of "abc".
    RemovalResult RemoveAbc(const std::string& path) { return RemoveInstalledFile(base_.Get(), path, 3, abcSha256); }

    TempDir game_;
    TempDir outside_;
    UniqueFd base_;
};

TEST_F(InstalledEntryTest, FileExactlyAsInstalledGoes)
{
    game_.Write("Sound/SOUND.ff", "abc");
    EXPECT_EQ(RemoveAbc("Sound/SOUND.ff"), RR_GONE);
    // The emptied Sound folder stays, because only the file itself is removed and not the folders
    // above it.
    EXPECT_EQ(Snapshot(game_.Path()), std::set<std::string>{"Sound"});
    EXPECT_EQ(RemoveAbc("Sound/SOUND.ff"), RR_GONE) << "a file no longer there counts as gone";
    EXPECT_EQ(RemoveAbc("Missing/SOUND.ff"), RR_GONE);
}

// "OtherBytesSameSize" fails a check on size alone, and "LinkToTheSameBytes" has a target with the
// right size and digest, so it is kept only because the link itself is not followed.
TEST_F(InstalledEntryTest, AnythingElseUnderTheNameIsKept)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"OtherBytesSameSize", [](const std::string& p) { WriteFile(p, "abd"); }},
        {"OtherSize", [](const std::string& p) { WriteFile(p, "abcd"); }},
        {"Folder", [](const std::string& p) { fs::create_directories(p); }},
        {"Pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"LinkToTheSameBytes", [this](const std::string& p) { fs::create_symlink(outside_.Write("x", "abc"), p); }},
    };
    for (const Case& c : cases) {
        // c.name serves as the absolute path under game_ for making the entry and as the relative
        // path given to RemoveAbc.
        const std::string path = game_ / c.name;
        c.make(path);
        EXPECT_EQ(RemoveAbc(c.name), RR_KEPT) << c.name;
        EXPECT_TRUE(Exists(path)) << c.name;
    }
    // The link's target still holds its bytes, so nothing behind the link was removed.
    EXPECT_EQ(ReadFile(outside_ / "x"), "abc");
}

TEST_F(InstalledEntryTest, NothingIsReachedThroughALinkOrByClimbingOut)
{
    outside_.Write("SOUND.ff", "abc");
    fs::create_directory_symlink(outside_.Path(), game_ / "Sound");
    // A path through a link counts as gone, as if nothing were there, yet the outside file
    // survives (checked below).
    EXPECT_EQ(RemoveAbc("Sound/SOUND.ff"), RR_GONE);
    game_.Write("Board/x", "abc");
    // A ".." part is refused as a failure even though Board exists and the path would resolve back
    // inside the game folder.
    EXPECT_EQ(RemoveAbc("Board/../Sound/SOUND.ff"), RR_FAILED);
    EXPECT_EQ(RemoveFolderIfEmpty(base_.Get(), "Board/.."), RR_FAILED);
    // Matching in a folder that is a link reports gone and removes nothing behind it.
    EXPECT_EQ(RemoveMatchingFiles(base_.Get(), "Sound", [](std::string_view) { return true; }), RR_GONE);
    EXPECT_EQ(Snapshot(outside_.Path()), std::set<std::string>{"SOUND.ff"});
    EXPECT_TRUE(fs::is_symlink(game_ / "Sound"));
}

// Only an entry that is not there counts as gone; one that cannot be reached
// for another reason (here a name too long for the system) is a failure.
TEST_F(InstalledEntryTest, EntryThatCannotBeReachedFails)
{
    // 300 bytes exceeds the usual 255-byte limit on one name, here as the last part and at 100 as
    // a middle folder.
    const std::string tooLong(300, 'x');
    EXPECT_EQ(RemoveAbc(tooLong), RR_FAILED);
    EXPECT_EQ(RemoveAbc(tooLong + "/SOUND.ff"), RR_FAILED);
    EXPECT_EQ(RemoveFolderIfEmpty(base_.Get(), tooLong), RR_FAILED);
    EXPECT_EQ(RemoveMatchingFiles(base_.Get(), tooLong, [](std::string_view) { return true; }), RR_FAILED);
}

// Board/0 goes, and a second call reports gone because it is absent. Board is kept because it
// holds Board/1/mine.txt.
TEST_F(InstalledEntryTest, FolderGoesOnlyWhenEmpty)
{
    fs::create_directories(game_ / "Board/0");
    game_.Write("Board/1/mine.txt", "mine");
    fs::create_directory_symlink(outside_.Path(), game_ / "Particles");
    EXPECT_EQ(RemoveFolderIfEmpty(base_.Get(), "Board/0"), RR_GONE);
    EXPECT_EQ(RemoveFolderIfEmpty(base_.Get(), "Board/0"), RR_GONE);
    EXPECT_EQ(RemoveFolderIfEmpty(base_.Get(), "Board"), RR_KEPT);
    // outside_ is empty in this test, so the link points to an empty folder and is still kept.
    EXPECT_EQ(RemoveFolderIfEmpty(base_.Get(), "Particles"), RR_KEPT);
    EXPECT_EQ(Snapshot(game_.Path()), (std::set<std::string>{"Board", "Board/1", "Board/1/mine.txt", "Particles"}));
}

// An empty folder path means the base folder itself, and the predicate sees only the bare name.
TEST_F(InstalledEntryTest, MatchingPlainFilesGo)
{
    for (const char* name : {"gu.gam", "hs.ils", "keep.txt"})
        game_.Write(name, "x");
    fs::create_directory(game_ / "gmstp.il2");
    fs::create_symlink(outside_.Write("target", "x"), game_ / "link");
    const auto matches = [](std::string_view name) { return name != "keep.txt"; };
    // The predicate accepts gmstp.il2 and link too, but only regular files go, so the folder and
    // the link stay.
    EXPECT_EQ(RemoveMatchingFiles(base_.Get(), "", matches), RR_GONE);
    EXPECT_EQ(Snapshot(game_.Path()), (std::set<std::string>{"gmstp.il2", "keep.txt", "link"}));
    EXPECT_EQ(RemoveMatchingFiles(base_.Get(), "Missing", matches), RR_GONE);
}

// Files and links are listed as paths, and empty folders with a trailing "/". Folders with
// contents appear only through those contents.
TEST_F(InstalledEntryTest, ListingShowsFilesLinksAndEmptyFoldersWithoutEnteringLinks)
{
    game_.Write("b.txt", "x");
    game_.Write("Board/0/mine.txt", "x");
    fs::create_directories(game_ / "Board/empty");
    outside_.Write("inside.txt", "x");
    fs::create_directory_symlink(outside_.Path(), game_ / "Board/link");
    // Names are in byte order, so "Board/..." comes before "b.txt" because uppercase letters sort
    // before lowercase ones. Board/link is listed itself, and outside's inside.txt never appears.
    EXPECT_EQ(ListTree(base_.Get()),
              (std::vector<std::string>{"Board/0/mine.txt", "Board/empty/", "Board/link", "b.txt"}));

    std::vector<std::string> names;
    ASSERT_TRUE(ListFolder(base_.Get(), names));
    // ListFolder gives only the top-level names, compared as a set so that their order does not
    // matter.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Board", "b.txt"}));
}

} // namespace
