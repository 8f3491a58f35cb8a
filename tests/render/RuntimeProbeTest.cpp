/*
 * Tests the runtime version probe against a fake source that answers diagnostics, system-folder
 * and file-version queries from its own public fields. SetRuntimeProbeSource installs the fake
 * before ProbeDirectXVersion runs and is cleared afterwards, because the source is held outside
 * the fixture. The probe returns a packed number, with the major part from bit 16, the minor part
 * from bit 8 and the letter in the low byte, and writes the same version as text. Without
 * diagnostics, file versions found under the reported system folder decide the result.
 */
#include "gfx/RuntimeProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A machine described by a table of file versions, with or without diagnostics.
class FakeSource final : public IRuntimeProbeSource {
public:
    // While this is false, ReadDiagnostics fails and leaves its outputs untouched, so the probe
    // has only file versions to go on.
    bool diagnostics = false;
    std::uint32_t major = 0, minor = 0;
    char letter = ' ';
    bool hasSystemDirectory = true;
    std::map<std::string, std::uint64_t> files;

    bool ReadDiagnostics(std::uint32_t& ma, std::uint32_t& mi, char& le) override
    {
        if (!diagnostics)
            return false;
        ma = major;
        mi = minor;
        le = letter;
        return true;
    }
    bool SystemDirectory(std::string& folder) override
    {
        // The folder is written even when the call fails, so only the false return keeps the probe
        // from finding the files stored under it.
        folder = "C:\\SYS";
        return hasSystemDirectory;
    }
    bool ReadFileVersion(const std::string& path, std::uint64_t& version) override
    {
        // Keys are full paths, so test files must sit under the "C:\\SYS\\" folder that
        // SystemDirectory reports.
        const auto found = files.find(path);
        if (found == files.end())
            return false;
        version = found->second;
        return true;
    }
};

class RuntimeProbeTest : public testing::Test {
protected:
    // The source pointer is global, so TearDown clears it to keep it from outliving this fixture's
    // source.
    void SetUp() override { SetRuntimeProbeSource(&source); }
    void TearDown() override { SetRuntimeProbeSource(nullptr); }

    std::uint32_t Probe(std::string& text, int size = 10)
    {
        // A non-zero start value and a buffer filled with 'x' show whether the probe really writes
        // the number and a terminating NUL. The text is then read up to that NUL.
        std::uint32_t packed = 0xDEADBEEF;
        char buffer[32];
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        EXPECT_EQ(ProbeDirectXVersion(&packed, buffer, size), 0);
        text = buffer;
        return packed;
    }

    FakeSource source;
};

} // namespace

TEST_F(RuntimeProbeTest, DiagnosticsPackMajorMinorAndLetter)
{
    source.diagnostics = true;
    source.major = 8;
    source.minor = 1;
    source.letter = 'B';
    std::string text;
    // Letters count from A as 1, so 8.1 with letter B packs as 0x00080102 and prints with a
    // lower-case "b". A blank letter packs 0 and adds no suffix.
    EXPECT_EQ(Probe(text), 0x00080102u);
    EXPECT_EQ(text, "8.1b");

    source.letter = ' ';
    EXPECT_EQ(Probe(text), 0x00080100u);
    EXPECT_EQ(text, "8.1");
}

TEST_F(RuntimeProbeTest, FileVersionsDecideWithoutDiagnostics)
{
    source.files["C:\\SYS\\ddraw.dll"] = MakeFileVersion(4, 7, 0, 700);
    source.files["C:\\SYS\\d3d8.dll"] = MakeFileVersion(5, 1, 2600, 881);
    std::string text;
    EXPECT_EQ(Probe(text), 0x00080100u);
    EXPECT_EQ(text, "8.1");
}

struct FileCase {
    const char* name;
    std::map<std::string, std::uint64_t> files;
    std::uint32_t packed;
    const char* text;
};

class FileVersionTable : public testing::TestWithParam<FileCase> {};

// Each case's files are placed under the fake folder, and the packed and printed results show
// which version check passed last.
TEST_P(FileVersionTable, LastPassingCheckWins)
{
    FakeSource source;
    for (const auto& [file, version] : GetParam().files)
        source.files["C:\\SYS\\" + file] = version;
    SetRuntimeProbeSource(&source);
    std::uint32_t packed = 0;
    char text[10];
    ASSERT_EQ(ProbeDirectXVersion(&packed, text, sizeof text), 0);
    SetRuntimeProbeSource(nullptr);
    EXPECT_EQ(packed, GetParam().packed);
    EXPECT_STREQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Probe, FileVersionTable,
    testing::Values(
        FileCase{"Nothing", {}, 0, "0.0"},
        FileCase{"OldDirectDraw", {{"ddraw.dll", MakeFileVersion(4, 2, 0, 95)}}, 0x00010000, "1.0"},
        FileCase{"LetterA",
                 {{"ddraw.dll", MakeFileVersion(4, 4, 0, 68)}, {"d3drg8x.dll", MakeFileVersion(4, 4, 0, 70)}},
                 0x00030001,
                 "3.0a"},
        FileCase{"EightOnMajor5", {{"ddraw.dll", MakeFileVersion(5, 1, 2258, 400)}}, 0x00080000, "8.0"},
        // Major part 5 below the major-5 minimum does not pass, however high the 4.x bar.
        FileCase{"Major5TooOld", {{"ddraw.dll", MakeFileVersion(5, 0, 0, 0)}}, 0x00070000, "7.0"},
        FileCase{"EightOneA", {{"d3d8.dll", MakeFileVersion(4, 8, 1, 901)}}, 0x00080101, "8.1a"},
        FileCase{"EightTwo",
                 {{"d3d8.dll", MakeFileVersion(5, 1, 2600, 881)}, {"dpnet.dll", MakeFileVersion(5, 2, 3677, 134)}},
                 0x00080200,
                 "8.2"},
        FileCase{"NineWhateverItsVersion", {{"d3d9.dll", 1}}, 0x00090000, "9.0"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// Even with d3d8.dll listed, a failed system-folder query yields 0 and "0.0".
TEST_F(RuntimeProbeTest, NoSystemDirectoryMeansNothingInstalled)
{
    source.hasSystemDirectory = false;
    source.files["C:\\SYS\\d3d8.dll"] = MakeFileVersion(5, 1, 2600, 881);
    std::string text;
    EXPECT_EQ(Probe(text), 0u);
    EXPECT_EQ(text, "0.0");
}

TEST_F(RuntimeProbeTest, TextIsCutToItsBufferAndTerminated)
{
    source.diagnostics = true;
    source.major = 10;
    source.minor = 12;
    source.letter = 'c';
    std::string text;
    // With size 4, only three characters fit before the NUL, so "10.12c" is cut to "10.". Null
    // outputs with size 0 still return 0.
    Probe(text, 4);
    EXPECT_EQ(text, "10.");
    EXPECT_EQ(ProbeDirectXVersion(nullptr, nullptr, 0), 0);
}

TEST(PlatformRuntimeProbe, ReportsEightOneOnThisMachinesOpenGL)
{
    // With no fake installed, the result comes from the real machine, and this test expects 8.1
    // there.
    SetRuntimeProbeSource(nullptr);
    std::uint32_t packed = 0;
    char text[10];
    ASSERT_EQ(ProbeDirectXVersion(&packed, text, sizeof text), 0);
    EXPECT_EQ(packed, 0x00080100u);
    EXPECT_STREQ(text, "8.1");
}
