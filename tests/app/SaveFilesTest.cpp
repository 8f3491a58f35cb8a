// The three save files, byte for byte, and the profile and high-score rules.
#include "app/AppReset.h"
#include "app/GameFlow.h"
#include "platform/LittleEndian.h"
#include "state/DisplaySetup.h"
#include "state/HighScores.h"
#include "state/Profiles.h"
#include "state/SaveFile.h"
#include "platform/MessageBox.h"
#include "gfx/DetailLevel.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "ui/MainMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Appends each value as four little-endian bytes, in order, so tests can spell out file images.
// For example, Ints({1, 0, 0, 0, 0, 50}) is 24 bytes.
std::string Ints(std::initializer_list<std::int32_t> values)
{
    std::string bytes;
    for (std::int32_t v : values)
        AppendLittleEndian(bytes, v);
    return bytes;
}

// Reads the whole file in 1024-byte chunks. A file that cannot be opened yields "<missing>", so it
// never compares equal to an expected image, even an empty one.
std::string ReadFile(const std::string& name)
{
    std::string contents;
    FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        return "<missing>";
    char buffer[1024];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.append(buffer, n);
    std::fclose(file);
    return contents;
}

// Runs each test in a fresh working folder, where the game keeps its files.
class SaveFilesTest : public testing::Test {
protected:
    // Each test starts from reset game state, with message boxes captured in boxes instead of
    // shown. This lets tests count how often the player is told of a failure.
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        ResetAppState();
        // The handler captures this; TearDown removes it before the fixture and its vector are
        // destroyed.
        SetMessageBoxHandler([this](const std::string& text, const std::string&) { boxes.push_back(text); });
        InstallGameFlow();
    }
    void TearDown() override
    {
        SetMessageBoxHandler(nullptr);
        std::filesystem::current_path(previous);
    }

    TempDir dir;
    std::filesystem::path previous;
    std::vector<std::string> boxes;
};

// One profile record is 13 ints (52 bytes): five name codes, the difficulty written twice, then
// level, score, lives and the three checkpoint fields. Eight records plus the 4-byte current-user
// index give the 420-byte file checked below.
std::string ProfileRecord(std::initializer_list<std::int32_t> name, std::int32_t difficulty1, std::int32_t difficulty2,
                          std::int32_t level, std::int32_t score, std::int32_t lives, std::int32_t cpLevel,
                          std::int32_t cpScore, std::int32_t cpLives)
{
    return Ints(name) + Ints({difficulty1, difficulty2, level, score, lives, cpLevel, cpScore, cpLives});
}

// The image of an empty slot: zero name, difficulty 1 in both copies, level 1, score 0, three
// lives, and -1 in every checkpoint field.
const std::string kEmptyRecord = ProfileRecord({0, 0, 0, 0, 0}, 1, 1, 1, 0, 3, -1, -1, -1);

} // namespace

TEST_F(SaveFilesTest, FirstRunWithoutFilesGivesTheDefaults)
{
    // Set to a non-default value first, so the final check shows LoadDisplaySetup replaces it with
    // the stored default of 1.
    detailLevel = 7;
    LoadDisplaySetup();
    ReadHighScores();
    ReadProfiles();
    EXPECT_EQ(profileState.currentUser, -1);
    for (const UserProfile& p : profiles) {
        EXPECT_TRUE(IsNameEmpty(p.nameCodes));
        EXPECT_EQ(p.difficulty, 1);
        EXPECT_EQ(p.level, 1);
        EXPECT_EQ(p.lives, 3);
        EXPECT_EQ(p.checkpointLevel, -1);
    }
    ASSERT_EQ(highScores.size(), 8u);
    for (const HighScoreEntry& e : highScores)
        EXPECT_EQ(e.score, 0);
    EXPECT_EQ(displaySetup.modeIndex, 0);
    EXPECT_EQ(displaySetup.detailLevel, 1);
    EXPECT_EQ(displaySetup.musicVolumeStep, 8);
    EXPECT_EQ(displaySetup.soundVolumeStep, 8);
    EXPECT_EQ(detailLevel, 1);
}

TEST_F(SaveFilesTest, ProfilesAreWrittenByteForByteWithTheDifficultyTwice)
{
    ReadProfiles();
    const std::int32_t name[kNameLength] = {1, 14, 14, 1, 0}; // "ANNA "
    CreateProfile(2, name);
    profiles[2].difficulty = 2;
    profiles[2].level = 7;
    profiles[2].score = 1234;
    profiles[2].lives = 4;
    profiles[2].checkpointLevel = 5;
    profiles[2].checkpointScore = 900;
    profiles[2].checkpointLives = 2;
    // Selecting slot 2 makes it the current user, which is written as the file's last int.
    SelectProfile(2);
    WriteProfiles();

    // Slot 2 sits third of eight records, with difficulty 2 written twice; the trailing Ints({2})
    // is the current-user index.
    const std::string expected = kEmptyRecord + kEmptyRecord +
                                 ProfileRecord({1, 14, 14, 1, 0}, 2, 2, 7, 1234, 4, 5, 900, 2) + kEmptyRecord +
                                 kEmptyRecord + kEmptyRecord + kEmptyRecord + kEmptyRecord + Ints({2});
    const std::string written = ReadFile("gu.gam");
    EXPECT_EQ(written.size(), 420u);
    EXPECT_EQ(written, expected);

    // With a valid current user after reading, Continue is enabled and the menu selection starts
    // on entry 0.
    ReadProfiles();
    EXPECT_EQ(profileState.currentUser, 2);
    EXPECT_EQ(profiles[2].score, 1234);
    EXPECT_EQ(profiles[2].checkpointLives, 2);
    EXPECT_EQ(mainMenu.continueEnabled, 1);
    EXPECT_EQ(mainMenu.selectedEntry, 0);
}

TEST_F(SaveFilesTest, ReaderKeepsTheSecondDifficultyCopy)
{
    // The file holds a single record whose two difficulty copies differ (0, then 2); the reader
    // keeps the later copy.
    dir.Write("gu.gam", ProfileRecord({3, 0, 0, 0, 0}, 0, 2, 1, 0, 3, -1, -1, -1));
    ReadProfiles();
    EXPECT_EQ(profiles[0].difficulty, 2);
}

TEST_F(SaveFilesTest, RecordWithAnEmptyNameIsResetWhateverItHolds)
{
    // All fields other than the name are non-default. Because the name is all zero, the reader
    // still restores the empty-slot defaults.
    std::string file = ProfileRecord({0, 0, 0, 0, 0}, 2, 2, 9, 500, 7, 4, 100, 1);
    for (int i = 1; i < kProfileCount; ++i)
        file += kEmptyRecord;
    dir.Write("gu.gam", file + Ints({0}));
    ReadProfiles();
    EXPECT_EQ(profiles[0].level, 1);
    EXPECT_EQ(profiles[0].score, 0);
    EXPECT_EQ(profiles[0].difficulty, 1);
    EXPECT_EQ(profiles[0].checkpointLevel, -1);
    // The current-user index is read all the same.
    EXPECT_EQ(profileState.currentUser, 0);
}

TEST_F(SaveFilesTest, ShortFileKeepsDefaultsForWhatItLacks)
{
    // One whole record, then half of the second.
    dir.Write("gu.gam", ProfileRecord({2, 0, 0, 0, 0}, 0, 0, 3, 10, 2, -1, -1, -1) + Ints({5, 5, 5}));
    // The file is one 52-byte record plus 12 bytes of a second, and it has no current-user int at
    // all.
    ReadProfiles();
    EXPECT_EQ(profiles[0].level, 3);
    // Nothing of the cut-off second record is kept: it names no one.
    EXPECT_TRUE(IsNameEmpty(profiles[1].nameCodes));
    EXPECT_EQ(profiles[1].nameCodes[2], 0);
    EXPECT_EQ(profiles[1].level, 1);
    EXPECT_EQ(profiles[2].nameCodes[0], 0);
    // The file ends before the current-user int, so it stays at -1.
    EXPECT_EQ(profileState.currentUser, -1);
}

TEST_F(SaveFilesTest, RecordsWithLettersWithoutGlyphsLeaveTheirSlotFree)
{
    struct Case {
        std::int32_t name[kNameLength];
        bool kept;
    };
    // Per these cases, a name code of 26 is accepted, while 27, a negative code, and 0x7FFFFFFF
    // each make the record rejected.
    const Case cases[] = {{{26, 1, 0, 0, 0}, true},
                          {{0x7FFFFFFF, 1, 0, 0, 0}, false}, // its sum is not zero but it names no one
                          {{27, 0, 0, 0, 0}, false},
                          {{1, -1, 0, 0, 0}, false}};
    std::string file;
    for (const Case& c : cases)
        file += ProfileRecord({c.name[0], c.name[1], c.name[2], c.name[3], c.name[4]}, 2, 2, 9, 500, 7, 4, 100, 1);
    // Slots 4 onward are padded with empty records so the current-user int lands at its usual
    // offset.
    for (int i = 4; i < kProfileCount; ++i)
        file += kEmptyRecord;
    dir.Write("gu.gam", file + Ints({0}));
    ReadProfiles();
    for (std::size_t slot = 0; slot < std::size(cases); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(IsNameEmpty(profiles[slot].nameCodes), !cases[slot].kept);
        // A rejected record gets the defaults, so its level is 1 rather than the stored 9.
        EXPECT_EQ(profiles[slot].level, cases[slot].kept ? 9 : 1);
    }
}

TEST_F(SaveFilesTest, CurrentUserOutOfRangeDisablesContinue)
{
    std::string file;
    for (int i = 0; i < kProfileCount; ++i)
        file += kEmptyRecord;
    // Index 8 is past the last slot. The reader drops it to -1, disables Continue (set to 1
    // beforehand to show the change) and moves the selection to entry 1.
    dir.Write("gu.gam", file + Ints({8}));
    mainMenu.continueEnabled = 1;
    ReadProfiles();
    EXPECT_EQ(profileState.currentUser, -1);
    EXPECT_EQ(mainMenu.continueEnabled, 0);
    EXPECT_EQ(mainMenu.selectedEntry, 1);
}

TEST_F(SaveFilesTest, AFileThatCannotBeWrittenIsLogged)
{
    const std::int32_t name[kNameLength] = {1, 0, 0, 0, 0};
    CreateProfile(0, name);
    SelectProfile(0);
    // The table is refilled with kHighScoresShown entries so the high-score writer has content to
    // fail on.
    highScores.clear();
    for (int i = 0; i < kHighScoresShown; ++i)
        AddHighScore(name, 100 * i);
    // A folder in a file's place cannot be replaced.
    for (const char* file : {"gu.gam", "hs.ils", "gmstp.il2"})
        std::filesystem::create_directory(file);
    LogCapture log;
    WriteProfiles();
    WriteHighScores();
    WriteDisplaySetup();
    // Each of the three writers logs exactly one line, in the order called.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::StartsWith("error save: cannot write \"gu.gam\": "),
                                                  testing::StartsWith("error save: cannot write \"hs.ils\": "),
                                                  testing::StartsWith("error save: cannot write \"gmstp.il2\": ")));
    // The failed write leaves the folder in place rather than removing it.
    EXPECT_TRUE(std::filesystem::is_directory("gu.gam"));
    // The player is told once a file, however often it fails.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_THAT(boxes[2], testing::StartsWith("The settings cannot be saved in this folder (\"gmstp.il2\": "));
    // A repeated failure of the same file adds no box; the count stays at three.
    WriteDisplaySetup();
    EXPECT_EQ(boxes.size(), 3u);
    // highScores is shared global state; emptying it keeps these entries out of later tests.
    highScores.clear();
}

TEST_F(SaveFilesTest, InAFolderThatCannotBeWrittenChangedSettingsSaySo)
{
    ReadDisplaySetup();
    // Gone from under the game: nothing can be made in it, even by root.
    std::filesystem::remove_all(dir.Path());
    displaySetup.detailLevel = 2;
    LogCapture log;
    // In IfChanged mode, the changed detail level triggers a write. It fails, so the call returns
    // false, logs once and shows one box.
    EXPECT_FALSE(WriteDisplaySetup(SaveMode::IfChanged));
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::StartsWith("error save: cannot write \"gmstp.il2\": ")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], testing::StartsWith("The settings cannot be saved in this folder"));
    // The same bytes are not tried again every frame.
    EXPECT_TRUE(WriteDisplaySetup(SaveMode::IfChanged));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// name becomes the test-name suffix through the lambda in INSTANTIATE_TEST_SUITE_P, and PrintTo
// prints it in failure messages.
struct UnreadableCase {
    const char* name;
    bool folder; // a folder in the file's place; otherwise a file without read permission
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableSaveFile : public SaveFilesTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSaveFile, IsNeverWrittenOverAndToldOnce)
{
    const std::string twoProfiles = ProfileRecord({1, 0, 0, 0, 0}, 1, 1, 4, 10, 3, -1, -1, -1) +
                                    ProfileRecord({2, 0, 0, 0, 0}, 1, 1, 6, 20, 3, -1, -1, -1) + kEmptyRecord +
                                    kEmptyRecord + kEmptyRecord + kEmptyRecord + kEmptyRecord + kEmptyRecord +
                                    Ints({1});
    if (GetParam().folder) {
        std::filesystem::create_directory("gu.gam");
    } else {
        // Permission bits do not stop root from reading, so the unreadable case cannot be set up
        // and is skipped.
        if (geteuid() == 0)
            GTEST_SKIP() << "root reads files without read permission";
        dir.Write("gu.gam", twoProfiles);
        std::filesystem::permissions("gu.gam", std::filesystem::perms::none);
    }
    LogCapture log;
    ReadProfiles();
    // An unreadable profile file leaves no current user, logs one read error and shows one box
    // naming the file.
    EXPECT_EQ(profileState.currentUser, -1);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::StartsWith("error save: cannot read \"gu.gam\": ")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], testing::StartsWith("\"gu.gam\" (the player profiles) cannot be read: "));

    // A new player, as the game would then ask for, is not saved over it.
    const std::int32_t name[kNameLength] = {3, 0, 0, 0, 0};
    CreateProfile(0, name);
    SelectProfile(0);
    // Both the IfChanged write and the full write refuse to replace a file that could not be read,
    // and they add no second box. The two profiles stored in it survive.
    EXPECT_FALSE(WriteProfiles(SaveMode::IfChanged));
    EXPECT_FALSE(WriteProfiles());
    EXPECT_EQ(boxes.size(), 1u);
    if (GetParam().folder) {
        EXPECT_TRUE(std::filesystem::is_directory("gu.gam"));
    } else {
        // Read permission is restored only so the test can compare the bytes, which must be
        // exactly as first written.
        std::filesystem::permissions("gu.gam", std::filesystem::perms::owner_read);
        EXPECT_EQ(ReadFile("gu.gam"), twoProfiles);
    }
}

INSTANTIATE_TEST_SUITE_P(SaveFilesTest, UnreadableSaveFile,
                         testing::Values(UnreadableCase{"NoReadPermission", false},
                                         UnreadableCase{"AFolderInItsPlace", true}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(SaveFilesTest, StaleTemporariesOfTheThreeFilesAreRemovedOnReading)
{
    // Per these cases, a stale temporary is one of the three save names followed by a dot and
    // exactly six letters or digits. Seven characters, punctuation, other base names and folders
    // are all kept.
    for (const char* stale : {"gu.gam.a1B2c3", "hs.ils.XXXXXX", "gmstp.il2.000000"})
        dir.Write(stale, "torn");
    // Not left by a save of these files: kept.
    for (const char* other : {"gu.gam.bak", "gu.gam.a1B2c3d", "other.a1B2c3", "hs.ils.a-b_c."})
        dir.Write(other, "mine");
    std::filesystem::create_directory("gmstp.il2.Folder");
    ReadDisplaySetup();
    ReadHighScores();
    ReadProfiles();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_THAT(left, testing::ElementsAre("gmstp.il2.Folder", "gu.gam.a1B2c3d", "gu.gam.bak", "hs.ils.a-b_c.",
                                           "other.a1B2c3"));
}

TEST_F(SaveFilesTest, ChangesAreSavedWhenTheyHappenWithTheBytesOfTheFinalSave)
{
    ReadDisplaySetup();
    ReadHighScores();
    ReadProfiles();
    // Nothing changed yet: a first run writes nothing.
    WriteDisplaySetup(SaveMode::IfChanged);
    WriteHighScores(SaveMode::IfChanged);
    WriteProfiles(SaveMode::IfChanged);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    const std::int32_t name[kNameLength] = {1, 14, 14, 1, 0};
    CreateProfile(3, name);
    SelectProfile(3);
    AddHighScore(name, 700);
    displaySetup.musicVolumeStep = 5;
    WriteDisplaySetup(SaveMode::IfChanged);
    WriteHighScores(SaveMode::IfChanged);
    WriteProfiles(SaveMode::IfChanged);
    const std::string setup = ReadFile("gmstp.il2");
    const std::string scores = ReadFile("hs.ils");
    const std::string users = ReadFile("gu.gam");
    // Four ints in the order mode index, detail level, music step, sound step; here they are the
    // defaults except music at 5.
    EXPECT_EQ(setup, Ints({0, 1, 5, 8}));
    // 192 bytes is 8 records of 6 ints each; 420 bytes is the profile file size worked out above.
    EXPECT_EQ(scores.size(), 192u);
    EXPECT_EQ(users.size(), 420u);

    // Unchanged files are not written again.
    for (const char* file : {"gmstp.il2", "hs.ils", "gu.gam"})
        std::filesystem::remove(file);
    WriteDisplaySetup(SaveMode::IfChanged);
    WriteHighScores(SaveMode::IfChanged);
    WriteProfiles(SaveMode::IfChanged);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    // The save at the end writes the same bytes.
    WriteDisplaySetup();
    WriteHighScores();
    WriteProfiles();
    EXPECT_EQ(ReadFile("gmstp.il2"), setup);
    EXPECT_EQ(ReadFile("hs.ils"), scores);
    EXPECT_EQ(ReadFile("gu.gam"), users);
    highScores.clear();
}

TEST_F(SaveFilesTest, NothingIsWrittenWithoutACurrentUser)
{
    // The file holds bytes that are not a valid profile image. With no current user, WriteProfiles
    // must leave them untouched.
    dir.Write("gu.gam", "previous");
    ReadProfiles();
    profileState.currentUser = -1;
    WriteProfiles();
    EXPECT_EQ(ReadFile("gu.gam"), "previous");
}

TEST_F(SaveFilesTest, DeletingTheCurrentProfileLeavesNoCurrentUser)
{
    ReadProfiles();
    const std::int32_t name[kNameLength] = {2, 0, 0, 0, 0};
    CreateProfile(4, name);
    profiles[4].checkpointLevel = 6;
    SelectProfile(4);
    // Deleting the selected slot clears the current user and resets the slot, including its
    // checkpoint, to -1.
    DeleteProfile(4);
    EXPECT_EQ(profileState.currentUser, -1);
    EXPECT_TRUE(IsNameEmpty(profiles[4].nameCodes));
    EXPECT_EQ(profiles[4].checkpointLevel, -1);
}

TEST_F(SaveFilesTest, CreatingAProfileKeepsItsCheckpoint)
{
    ReadProfiles();
    profiles[1].checkpointLevel = 13;
    profiles[1].level = 20;
    const std::int32_t name[kNameLength] = {5, 5, 0, 0, 0};
    // Creating a profile over the slot resets its level to 1 but keeps the checkpoint level of 13
    // set beforehand.
    CreateProfile(1, name);
    EXPECT_EQ(profiles[1].level, 1);
    EXPECT_EQ(profiles[1].checkpointLevel, 13);
}

TEST_F(SaveFilesTest, HighScoresAreReadSortedWithTiesAfterEquals)
{
    // Three 24-byte records with scores 50, 300 and 50. The 11 entries read are these three plus
    // eight zero entries: sorted best first, equal scores in file order, zeros last.
    dir.Write("hs.ils", Ints({1, 0, 0, 0, 0, 50}) + Ints({2, 0, 0, 0, 0, 300}) + Ints({3, 0, 0, 0, 0, 50}));
    ReadHighScores();
    ASSERT_EQ(highScores.size(), 11u);
    EXPECT_EQ(highScores[0].score, 300);
    EXPECT_EQ(highScores[1].nameCodes[0], 1);
    EXPECT_EQ(highScores[2].nameCodes[0], 3);
    EXPECT_EQ(highScores[3].score, 0);

    const std::int32_t late[kNameLength] = {4, 0, 0, 0, 0};
    // A new score equal to existing ones goes after them, so the second 50 entry lands at index 3,
    // ahead of the zeros.
    AddHighScore(late, 50);
    EXPECT_EQ(highScores[3].nameCodes[0], 4);
}

TEST_F(SaveFilesTest, HighScoresWriteTheFirstEightBestFirst)
{
    // With no file, the table starts as eight zero entries. Adding 70 and 90 makes ten, and the
    // writer emits only the first eight: 90, 70 and six zero records.
    ReadHighScores();
    const std::int32_t name[kNameLength] = {8, 9, 0, 0, 0};
    AddHighScore(name, 70);
    AddHighScore(name, 90);
    WriteHighScores();
    std::string expected = Ints({8, 9, 0, 0, 0, 90}) + Ints({8, 9, 0, 0, 0, 70});
    for (int i = 0; i < 6; ++i)
        expected += Ints({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(ReadFile("hs.ils"), expected);
}

TEST_F(SaveFilesTest, ATruncatedLastRecordReadsItsMissingIntegersAsZero)
{
    // One full record followed by just two ints of a second.
    dir.Write("hs.ils", Ints({1, 0, 0, 0, 0, 40}) + Ints({7, 7}));
    ReadHighScores();
    EXPECT_EQ(highScores[0].score, 40);
    // The partial record joins the table with score 0, after the older zeros.
    EXPECT_EQ(highScores.size(), 10u);
    EXPECT_EQ(highScores.back().nameCodes[0], 7);
    EXPECT_EQ(highScores.back().nameCodes[1], 7);
    EXPECT_EQ(highScores.back().nameCodes[2], 0);
    EXPECT_EQ(highScores.back().score, 0);
}

TEST_F(SaveFilesTest, AtMostEightRecordsAreTakenFromTheFile)
{
    std::string file;
    // Ten records scoring 100 to 109. Only the first eight (100 to 107) are read; with the eight
    // zero entries that makes 16, and the best is 107.
    for (int i = 0; i < 10; ++i)
        file += Ints({1, 0, 0, 0, 0, 100 + i});
    dir.Write("hs.ils", file);
    ReadHighScores();
    EXPECT_EQ(highScores.size(), 16u);
    EXPECT_EQ(highScores[0].score, 107);
}

struct RankCase {
    std::int32_t score;
    int rank;
};

void PrintTo(const RankCase& c, std::ostream* out) { *out << "score " << c.score; }

class HighScoreRankTest : public testing::TestWithParam<RankCase> {};

TEST_P(HighScoreRankTest, CountsEntriesScoringAtLeastAsMuch)
{
    highScores.clear();
    const std::int32_t name[kNameLength] = {1, 0, 0, 0, 0};
    for (std::int32_t s : {800, 700, 600, 500, 400, 300, 200, 100})
        AddHighScore(name, s);
    // The rank is the number of entries scoring at least the given value. For 101, the seven
    // entries from 800 down to 200 qualify, giving 7; 100 also counts the entry equal to it,
    // giving 8.
    EXPECT_EQ(HighScoreRank(GetParam().score), GetParam().rank);
}

INSTANTIATE_TEST_SUITE_P(Table, HighScoreRankTest,
                         testing::Values(RankCase{900, 0}, RankCase{800, 1}, RankCase{101, 7},
                                         RankCase{100, 8}, // equal to the eighth: no entry
                                         RankCase{0, 8}),
                         CaseName());

TEST_F(SaveFilesTest, DisplaySetupRoundTripsItsSixteenBytes)
{
    ReadDisplaySetup();
    // Fields are in file order: mode index, detail level, music step, sound step. This gives the
    // 16-byte image checked next.
    displaySetup = DisplaySetup{3, 2, 10, 0};
    WriteDisplaySetup();
    EXPECT_EQ(ReadFile("gmstp.il2"), Ints({3, 2, 10, 0}));
    displaySetup = DisplaySetup{};
    // Loading also copies the stored detail level into the global detailLevel, which becomes 2.
    LoadDisplaySetup();
    EXPECT_EQ(displaySetup.modeIndex, 3);
    EXPECT_EQ(displaySetup.soundVolumeStep, 0);
    EXPECT_EQ(detailLevel, 2);
}

TEST_F(SaveFilesTest, ShortDisplaySetupKeepsTheRestAtDefaults)
{
    // The file supplies only mode index and detail level; the two volume steps keep their default
    // of 8.
    dir.Write("gmstp.il2", Ints({2, 0}));
    ReadDisplaySetup();
    EXPECT_EQ(displaySetup.modeIndex, 2);
    EXPECT_EQ(displaySetup.detailLevel, 0);
    EXPECT_EQ(displaySetup.musicVolumeStep, 8);
    EXPECT_EQ(displaySetup.soundVolumeStep, 8);
}

TEST(VolumeTables, HoldTheStepValues)
{
    EXPECT_EQ(musicVolumeTable[0], -5000);
    EXPECT_EQ(musicVolumeTable[8], -100);
    EXPECT_EQ(musicVolumeTable[10], 0);
    EXPECT_EQ(effectVolumeTable[1], 40);
    EXPECT_EQ(effectVolumeTable[8], 210);
    EXPECT_EQ(effectVolumeTable[10], 255);
}

TEST_F(SaveFilesTest, AWritableWorkingFolderKeepsTheFiles)
{
    // A writable working folder is chosen as "." and the files are written there.
    EXPECT_EQ(ChooseSaveFolder(), ".");
    WriteDisplaySetup();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "gmstp.il2"));
    // The probe for writing leaves nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(SaveFilesTest, WhenTheWorkingFolderCannotBeWrittenTheFilesLiveInTheXdgDataFolder)
{
    TempDir xdg;
    const std::filesystem::path folder = xdg.Path() / "share" / "floebound";
    for (const bool fromHome : {false, true}) {
        SCOPED_TRACE(fromHome ? "HOME/.local/share" : "XDG_DATA_HOME");
        // Forgets the folder chosen in the previous pass, so each pass chooses again from the
        // environment.
        ResetSaveFiles();
        std::filesystem::remove_all(xdg.Path());
        const std::string dataHome = (xdg.Path() / "share").string();
        // On the HOME pass XDG_DATA_HOME is unset, so the path falls back to HOME/.local/share
        // plus the game's subfolder.
        ScopedEnvironment data("XDG_DATA_HOME", fromHome ? nullptr : dataHome.c_str());
        const std::string home = (xdg.Path() / "home").string();
        ScopedEnvironment homeVariable("HOME", home.c_str());
        const std::filesystem::path expected = fromHome ? xdg.Path() / "home" / ".local" / "share" / "floebound"
                                                        : folder;
        // A working folder nothing can be made in, even by root: one removed
        // from under the game.
        std::filesystem::remove_all(dir.Path());
        // The chosen data folder is returned with a trailing slash, unlike ".", and the xdg tree
        // was removed first, so saving must create it.
        EXPECT_EQ(ChooseSaveFolder(), expected.string() + "/");

        ReadProfiles();
        const std::int32_t name[kNameLength] = {2, 0, 0, 0, 0};
        CreateProfile(1, name);
        SelectProfile(1);
        EXPECT_TRUE(WriteProfiles());
        // A full eight-slot profile file of 420 bytes is written to the data folder and read back
        // with slot 1 current.
        EXPECT_EQ(std::filesystem::file_size(expected / "gu.gam"), 420u);
        ReadProfiles();
        EXPECT_EQ(profileState.currentUser, 1);
    }
}
