#pragma once
// The game's command line, "%d %d": full screen (nonzero) or windowed, and
// the board a new game starts at. Both default to 1.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    int fullScreen = 1;
    int firstLevel = 1;
};

CommandLine ParseCommandLine(const char* text);

// What the program was asked to do: play, record, replay, time a replay or
// tell how it is used. Options start with "--"; every other argument is
// part of the two numbers, as before the options existed.
enum class ProgramMode { Play, Record, Replay, Timedemo, Help };

struct ProgramOptions {
    ProgramMode mode = ProgramMode::Play;
    std::string replayFile;
    bool headless = false;       // --replay without a window or sound
    int autoplayDifficulty = -1; // --record --autoplay D: the autoplayer plays
    std::string numbers;         // the "%d %d" command line
};

// Nothing, with `error` saying why, for an unknown option, a missing or bad
// value, or options that do not go together.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& arguments, std::string& error);

// What --help prints.
std::string ProgramUsage();
