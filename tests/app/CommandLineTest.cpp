#include "app/CommandLine.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

struct CommandLineCase {
    const char* text;
    int fullScreen;
    int firstLevel;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << "line " << (*c.text ? c.text : "empty"); }

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsFullScreenAndFirstBoard)
{
    const CommandLine parsed = ParseCommandLine(GetParam().text);
    EXPECT_EQ(parsed.fullScreen, GetParam().fullScreen);
    EXPECT_EQ(parsed.firstLevel, GetParam().firstLevel);
}

INSTANTIATE_TEST_SUITE_P(App, CommandLineTest,
                         testing::Values(CommandLineCase{"0", 0, 1},         // a window at level 1
                                         CommandLineCase{"1 5", 1, 5},       // full screen from board 5
                                         CommandLineCase{"", 1, 1},          // defaults
                                         CommandLineCase{"abc", 1, 1},       // not a number
                                         CommandLineCase{"0 x", 0, 1},       // the board needs both
                                         CommandLineCase{"  0   12", 0, 12},
                                         CommandLineCase{"-3 0", -3, 0}),
                         CaseName());
