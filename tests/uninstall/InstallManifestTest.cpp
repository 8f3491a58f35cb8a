// Reading the record of an installation: anything short of a sound manifest
// whose every path stays inside the game folder is refused as a whole.
#include "uninstall/core/InstallManifest.h"

#include "UninstallTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 64 lowercase hex digits: the damaged cases drop one digit or use upper case to show that both
// the length and the case are enforced.
const std::string hash(64, 'a');

// A manifest with the header, `lines` and a closing count of `count`.
std::string Manifest(const std::vector<std::string>& lines, size_t count)
{
    // The text is the header line, one line per entry, then "end N".
    std::string text = std::string(manifestHeader) + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text + "end " + std::to_string(count) + "\n";
}

// The one-argument overload sets N to the number of lines so the count matches. The two-argument
// form lets a case give a wrong count.
std::string Manifest(const std::vector<std::string>& lines) { return Manifest(lines, lines.size()); }

TEST(ParseManifest, ReadsFoldersAndFilesInOrder)
{
    // "name with  spaces " shows that the path is everything after the space that follows the
    // hash, keeping doubled and trailing spaces. 18446744073709551615 is UINT64_MAX, the largest
    // size accepted.
    const std::optional<InstallManifest> manifest = ParseManifest(
        Manifest({"D Board", "D Board/0", "F 12 " + hash + " Board/0/Boards.bd", "F 0 " + hash + " name with  spaces ",
                  "F 18446744073709551615 " + hash + " big"}));
    ASSERT_TRUE(manifest);
    // The entries keep their file order: index 2 is the third line, Board/0/Boards.bd.
    ASSERT_EQ(manifest->entries.size(), 5u);
    EXPECT_TRUE(manifest->entries[0].isFolder);
    EXPECT_EQ(manifest->entries[1].path, "Board/0");
    EXPECT_FALSE(manifest->entries[2].isFolder);
    EXPECT_EQ(manifest->entries[2].path, "Board/0/Boards.bd");
    EXPECT_EQ(manifest->entries[2].size, 12u);
    EXPECT_EQ(manifest->entries[2].sha256, hash);
    EXPECT_EQ(manifest->entries[3].path, "name with  spaces ");
    EXPECT_EQ(manifest->entries[4].size, UINT64_MAX);
    // A manifest with no entries and "end 0" is accepted.
    EXPECT_TRUE(ParseManifest(Manifest({})));
}

struct DamageCase {
    const char* name;
    std::string text;
};

class DamagedManifest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedManifest, IsRefused) { EXPECT_FALSE(ParseManifest(GetParam().text)) << GetParam().text; }

// A single fault refuses the whole manifest. Examples: "end 01" fails on its leading zero;
// LastLineUnended drops only the final newline; 18446744073709551616 is one past UINT64_MAX.
// FolderNotListed fails because a file under Board needs an earlier "D Board" line. The
// uninstaller's name is refused in any letter case.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedManifest,
    testing::Values(DamageCase{"Empty", ""}, DamageCase{"OtherHeader", "Floebound Demo install manifest 2\nend 0\n"},
                    DamageCase{"NoEnd", std::string(manifestHeader) + "\nD Board\n"},
                    DamageCase{"CountTooSmall", Manifest({"D Board", "D Sound"}, 1)},
                    DamageCase{"CountTooLarge", Manifest({"D Board"}, 2)},
                    DamageCase{"CountWithLeadingZero", std::string(manifestHeader) + "\nD Board\nend 01\n"},
                    DamageCase{"LastLineUnended", Manifest({"D Board"}).substr(0, Manifest({"D Board"}).size() - 1)},
                    DamageCase{"LineAfterEnd", Manifest({"D Board"}) + "D Sound\n"},
                    DamageCase{"UnknownKind", Manifest({"X Board"})}, DamageCase{"KindOnly", Manifest({"D"})},
                    DamageCase{"ClimbsOut", Manifest({"F 1 " + hash + " ../x"})},
                    DamageCase{"ClimbsOutOnTheWay", Manifest({"D Board", "F 1 " + hash + " Board/../../x"})},
                    DamageCase{"AbsolutePath", Manifest({"F 1 " + hash + " /etc/passwd"})},
                    DamageCase{"EmptyPath", Manifest({"F 1 " + hash + " "})},
                    DamageCase{"EmptyComponent", Manifest({"D Board", "F 1 " + hash + " Board//x"})},
                    DamageCase{"DotComponent", Manifest({"F 1 " + hash + " ./x"})},
                    DamageCase{"TrailingSlash", Manifest({"D Board/"})},
                    DamageCase{"FolderNotListed", Manifest({"F 1 " + hash + " Board/x"})},
                    DamageCase{"ListedTwice", Manifest({"F 1 " + hash + " x", "F 1 " + hash + " x"})},
                    DamageCase{"NamesTheUninstaller", Manifest({"F 1 " + hash + " uninstall.EXE"})},
                    DamageCase{"NamesItself", Manifest({"F 1 " + hash + " Uninstall.manifest"})},
                    DamageCase{"HashTooShort", Manifest({"F 1 " + hash.substr(1) + " x"})},
                    DamageCase{"HashUpperCase", Manifest({"F 1 " + std::string(64, 'A') + " x"})},
                    DamageCase{"SizeNegative", Manifest({"F -1 " + hash + " x"})},
                    DamageCase{"SizeWithLeadingZero", Manifest({"F 01 " + hash + " x"})},
                    DamageCase{"SizeTooLarge", Manifest({"F 18446744073709551616 " + hash + " x"})},
                    DamageCase{"NulInPath", Manifest({"F 1 " + hash + " x" + std::string(1, '\0') + "y"})}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(ReadManifest, ReadsThePlainFileBesideTheUninstaller)
{
    TempDir game;
    // ReadManifest takes the game folder and reads Uninstall.manifest inside it. A folder without
    // that file, and a folder that does not exist, both give nullopt.
    game.Write("Uninstall.manifest", Manifest({"D Board"}));
    const std::optional<InstallManifest> manifest = ReadManifest(game.Path().string());
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->entries.size(), 1u);
    TempDir none;
    EXPECT_FALSE(ReadManifest(none.Path().string()));
    EXPECT_FALSE(ReadManifest((none / "missing")));
}

TEST(ReadManifest, RefusesWhatIsNotAPlainFileOfASaneSize)
{
    TempDir outside;
    const std::string sound = outside.Write("sound", Manifest({"D Board"}));
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    // Each case puts something other than a plain file of a modest size at the manifest path; each
    // must be refused.
    const Case cases[] = {
        {"Link", [&sound](const std::string& p) { fs::create_symlink(sound, p); }},
        {"Folder", [](const std::string& p) { fs::create_directory(p); }},
        // A pipe with no writer must not block the uninstaller.
        {"Pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"Huge",
         [](const std::string& p) {
             WriteFile(p, "");
             // Extending the empty file to 64 * 1024 * 1024 = 67108864 bytes writes no content,
             // yet the reader must still refuse it.
             fs::resize_file(p, 64 * 1024 * 1024);
         }},
    };
    for (const Case& c : cases) {
        // A fresh TempDir for each case keeps the earlier cases' links, folders and pipes from
        // colliding at the same path.
        TempDir game;
        c.make(game / "Uninstall.manifest");
        EXPECT_FALSE(ReadManifest(game.Path().string())) << c.name;
    }
}

} // namespace
