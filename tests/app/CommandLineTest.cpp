/*
 * Table-driven tests for reading the program's arguments. ParseCommandLine reads the plain
 * two-number form: full screen, then first board. ParseProgramOptions reads the -- options, which
 * choose a mode, its file, headless and autoplay, and pass any plain numbers through as text.
 * Error messages are matched by substring, and a last test checks that the usage text names each
 * option. Each case's PrintTo supplies the text gtest shows for it.
 */
#include "app/CommandLine.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct CommandLineCase {
    const char* text;
    int fullScreen;
    int firstLevel;
};

// An empty line would print as nothing, so it is shown as "empty".
void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << "line " << (*c.text ? c.text : "empty"); }

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsFullScreenAndFirstBoard)
{
    const CommandLine parsed = ParseCommandLine(GetParam().text);
    EXPECT_EQ(parsed.fullScreen, GetParam().fullScreen);
    EXPECT_EQ(parsed.firstLevel, GetParam().firstLevel);
}

// In "0 x" the full-screen flag is still taken, but the board falls back to 1. "  0   12" shows
// that extra spaces are skipped, and "-3 0" shows that both numbers are kept as read, with no
// range check.
INSTANTIATE_TEST_SUITE_P(App, CommandLineTest,
                         testing::Values(CommandLineCase{"0", 0, 1},   // a window at level 1
                                         CommandLineCase{"1 5", 1, 5}, // full screen from board 5
                                         CommandLineCase{"", 1, 1},    // defaults
                                         CommandLineCase{"abc", 1, 1}, // not a number
                                         CommandLineCase{"0 x", 0, 1}, // the board needs both
                                         CommandLineCase{"  0   12", 0, 12}, CommandLineCase{"-3 0", -3, 0}),
                         CaseName());

// numbers holds the plain arguments joined by single spaces; autoplay -1 means no --autoplay was
// given.
struct OptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    ProgramMode mode;
    const char* file;
    bool headless;
    int autoplay;
    const char* numbers;
};

void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

class ProgramOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(ProgramOptionsTest, ReadsTheModeItsFileAndTheNumbers)
{
    std::string error;
    const auto options = ParseProgramOptions(GetParam().arguments, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->mode, GetParam().mode);
    EXPECT_EQ(options->replayFile, GetParam().file);
    EXPECT_EQ(options->headless, GetParam().headless);
    EXPECT_EQ(options->autoplayDifficulty, GetParam().autoplay);
    EXPECT_EQ(options->numbers, GetParam().numbers);
}

// "-3" is read as a number, not an unknown option. In "autoplay" the numbers before the options
// are still collected. In "help wins" --help decides the mode, yet the replay file is still
// recorded.
INSTANTIATE_TEST_SUITE_P(
    App, ProgramOptionsTest,
    testing::Values(
        OptionsCase{"no arguments", {}, ProgramMode::Play, "", false, -1, ""},
        // The old command line, negative numbers included, is passed on whole.
        OptionsCase{"two numbers", {"-3", "0"}, ProgramMode::Play, "", false, -1, "-3 0"},
        OptionsCase{"record", {"--record", "a.rpl", "0", "4"}, ProgramMode::Record, "a.rpl", false, -1, "0 4"},
        OptionsCase{
            "autoplay", {"0", "2", "--record", "b", "--autoplay", "1"}, ProgramMode::Record, "b", false, 1, "0 2"},
        OptionsCase{"replay headless", {"--headless", "--replay", "c"}, ProgramMode::Replay, "c", true, -1, ""},
        OptionsCase{"timedemo", {"--timedemo", "d"}, ProgramMode::Timedemo, "d", false, -1, ""},
        OptionsCase{"help wins", {"--replay", "e", "--help"}, ProgramMode::Help, "e", false, -1, ""},
        OptionsCase{"short help", {"-h"}, ProgramMode::Help, "", false, -1, ""}),
    CaseName());

// says is only a part of the message, which the test finds by searching the error text.
struct BadOptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* says;
};

void PrintTo(const BadOptionsCase& c, std::ostream* out) { *out << c.name; }

class BadProgramOptionsTest : public testing::TestWithParam<BadOptionsCase> {};

TEST_P(BadProgramOptionsTest, AreRefusedSayingWhy)
{
    std::string error;
    // A refused line gives an empty result, and the reason is written into error.
    EXPECT_FALSE(ParseProgramOptions(GetParam().arguments, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    App, BadProgramOptionsTest,
    testing::Values(BadOptionsCase{"unknown", {"--fast"}, "unknown option --fast"},
                    BadOptionsCase{"no file", {"--replay"}, "--replay needs a value"},
                    BadOptionsCase{"two modes", {"--record", "a", "--replay", "b"}, "only one of"},
                    BadOptionsCase{"bad difficulty", {"--record", "a", "--autoplay", "3"}, "0, 1 or 2"},
                    BadOptionsCase{"autoplay alone", {"--autoplay", "1"}, "--autoplay goes with --record"},
                    BadOptionsCase{"headless play", {"--headless"}, "--headless goes with --replay"},
                    BadOptionsCase{"numbers on a replay", {"--replay", "a", "0", "3"}, "no numbers after --replay"}),
    CaseName());

// FIRSTBOARD is the placeholder the usage text shows for the board number.
TEST(ProgramUsageTest, NamesEveryOption)
{
    const std::string usage = ProgramUsage();
    for (const char* option :
         {"--record", "--autoplay", "--replay", "--headless", "--timedemo", "--help", "FIRSTBOARD"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
