/*
 * Turns the program's arguments into options: one pass sorts each argument into an option, its
 * value or part of the numbers text, then the combinations are checked. ParseCommandLine later
 * reads that numbers text as full screen and first board, and SetMode lets only one of the record,
 * replay and timedemo modes be chosen.
 */
#include "app/CommandLine.h"

#include <cstdio>

CommandLine ParseCommandLine(const char* text)
{
    int first = 1;
    int second = 1;
    // Both numbers start at 1, so what sscanf does not read keeps its default, e.g. "0" reads one
    // number (windowed, board 1) and "0 5" reads two; null text counts as nothing read.
    const int read = text ? std::sscanf(text, "%d %d", &first, &second) : 0;
    CommandLine result;
    // A lone number sets full screen only; the board needs both numbers.
    result.fullScreen = first;
    if (read == 2)
        result.firstLevel = second;
    return result;
}

namespace {

bool SetMode(ProgramOptions& options, ProgramMode mode, const std::string& option, std::string& error)
{
    // Play is the starting mode, so any other value means a mode option came earlier, e.g.
    // "--record a --replay b" fails at --replay.
    if (options.mode != ProgramMode::Play) {
        error = "only one of --record, --replay and --timedemo can be given (" + option + ")";
        return false;
    }
    options.mode = mode;
    return true;
}

} // namespace

std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& arguments, std::string& error)
{
    ProgramOptions options;
    bool help = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue = argument == "--record" || argument == "--replay" || argument == "--timedemo" ||
                                argument == "--autoplay";
        // Checked before the option is handled, so the arguments[++i] reads below never run past
        // the end.
        if (takesValue && i + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--record" || argument == "--replay" || argument == "--timedemo") {
            const ProgramMode mode = argument == "--record"   ? ProgramMode::Record
                                     : argument == "--replay" ? ProgramMode::Replay
                                                              : ProgramMode::Timedemo;
            if (!SetMode(options, mode, argument, error))
                return std::nullopt;
            // The next argument is taken as the file even when it starts with "--".
            options.replayFile = arguments[++i];
        } else if (argument == "--autoplay") {
            const std::string& value = arguments[++i];
            if (value != "0" && value != "1" && value != "2") {
                error = "--autoplay takes a difficulty, 0, 1 or 2, not \"" + value + "\"";
                return std::nullopt;
            }
            // The value is one of "0", "1" or "2" here, so this gives 0 to 2.
            options.autoplayDifficulty = value[0] - '0';
        } else if (argument.rfind("--", 0) == 0) {
            error = "unknown option " + argument;
            return std::nullopt;
        } else {
            // Joined with single spaces, e.g. "1" and "3" become "1 3" for ParseCommandLine.
            options.numbers += (options.numbers.empty() ? "" : " ") + argument;
        }
    }
    // Help skips the combination checks below, though errors found inside the loop have already
    // returned.
    if (help) {
        options.mode = ProgramMode::Help;
        return options;
    }
    // -1 means --autoplay was not given.
    if (options.autoplayDifficulty >= 0 && options.mode != ProgramMode::Record) {
        error = "--autoplay goes with --record";
        return std::nullopt;
    }
    if (options.headless && options.mode != ProgramMode::Replay) {
        error = "--headless goes with --replay (--timedemo and --autoplay are always headless)";
        return std::nullopt;
    }
    if ((options.mode == ProgramMode::Replay || options.mode == ProgramMode::Timedemo) && !options.numbers.empty()) {
        error = "a replay starts as it was recorded: no numbers after " +
                std::string(options.mode == ProgramMode::Replay ? "--replay" : "--timedemo");
        return std::nullopt;
    }
    return options;
}

std::string ProgramUsage()
{
    return "Usage: floebound [FULLSCREEN [FIRSTBOARD]]\n"
           "       floebound --record FILE [--autoplay DIFFICULTY] [FULLSCREEN [FIRSTBOARD]]\n"
           "       floebound --replay FILE [--headless]\n"
           "       floebound --timedemo FILE\n"
           "\n"
           "  FULLSCREEN          nonzero for full screen (the default), 0 for a window\n"
           "  FIRSTBOARD          the board a new game starts at (default 1)\n"
           "  --record FILE       play, and record the game into FILE when it ends\n"
           "  --autoplay D        with --record: no player; the autoplayer starts a new\n"
           "                      game at difficulty D (0, 1, 2) and plays its first board,\n"
           "                      headless, with save files of its own\n"
           "  --replay FILE       play FILE back and check that it ends as recorded\n"
           "  --headless          with --replay: nothing shown or heard, as fast as it goes\n"
           "  --timedemo FILE     play FILE back headless as fast as it goes and print the\n"
           "                      frames, the wall time and frame-time percentiles\n"
           "  --help              show this\n";
}
