// The game program. Without options its arguments form the command line
// "%d %d"; the options record and replay games (ProgramUsage).
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::string error;
    const auto options = ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "floebound: %s\n\n%s", error.c_str(), ProgramUsage().c_str());
        return 2;
    }
    if (options->mode == ProgramMode::Help) {
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    }
    // The replay file is named from where the program was started.
    std::error_code ignored;
    const std::string replayFile = options->replayFile.empty()
                                       ? ""
                                       : std::filesystem::absolute(options->replayFile, ignored).string();
    EnterDataFolder();
    switch (options->mode) {
    case ProgramMode::Record:
        return RecordGame(replayFile, options->numbers, RecordOptions{options->autoplayDifficulty});
    case ProgramMode::Replay:
        return PlayReplayFile(replayFile, options->headless ? ReplayMode::Headless : ReplayMode::Windowed, false);
    case ProgramMode::Timedemo: return PlayReplayFile(replayFile, ReplayMode::Headless, true);
    default: return RunGame(options->numbers.c_str());
    }
}
