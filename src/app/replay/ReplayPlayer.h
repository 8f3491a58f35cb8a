#pragma once
// Playing a replay back: the game starts from the recorded files and values
// in a save folder of its own, takes the recorded input at the recorded
// times instead of the player's, and each frame is checked against what
// the recording saw. A replay that no longer matches stops at the first
// frame that differs.
#include "app/replay/ReplayFile.h"

#include <string>
#include <vector>

enum class ReplayMode {
    Windowed, // seen and heard, at the speed it was recorded
    Headless, // nothing seen or heard, as fast as it goes
};

struct ReplayResult {
    bool matched = false;
    std::string problem;         // why not, naming the frame
    std::uint32_t frames = 0;    // frames run
    std::vector<double> frameMs; // wall time of each frame
    double wallSeconds = 0;      // of the whole run, start and shutdown included
    int exitCode = 0;            // the game's
};

ReplayResult RunReplay(const Replay& replay, ReplayMode mode);

// The frame-time summary `--timedemo` prints: frames, wall time and the
// 50th, 95th and 99th percentile and the longest frame.
std::string DescribeTiming(const ReplayResult& result);

// `--replay` and `--timedemo` of the command line: reads the file, runs it,
// prints the outcome, returns the process's exit code.
int PlayReplayFile(const std::string& path, ReplayMode mode, bool timing);
