#pragma once
// The game's command line, "%d %d": full screen (nonzero) or windowed, and
// the board a new game starts at. Both default to 1.
struct CommandLine {
    int fullScreen = 1;
    int firstLevel = 1;
};

CommandLine ParseCommandLine(const char* text);
