// boardcheck [--play] [--seeds N] [--plot OUT.png] FILE...: text boards or
// board collections ("*.bd"). Prints each board's map as a grid and one
// line per fault ("FILE: fault", or "FILE#N: fault" for record N of a
// collection); exits 1 after any fault.
// --play also plays every board with the autoplayer, headless, over N seeds
// (20 unless told): a board that is not won within its time limit in 80 %
// of them, or a scripted board that does not play out with its bonus
// taken, is a fault. The difficulty is the name of the file's folder (0, 1
// or 2; 1 otherwise). --plot draws the results, one line per FILE.
#include "platform/Files.h"
#include "tools/boardcheck/PlayCheck.h"
#include "tools/boardcheck/PlayPlot.h"
#include "tools/boardfiles/BoardChecks.h"
#include "tools/boardfiles/BoardFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Options {
    bool play = false;
    int seeds = kCheckSeeds;
    std::string plot;
    std::vector<std::string> files;
};

// One board of a file: its label in fault lines and its board number.
struct NumberedBoard {
    std::string label;
    int number = 1;
    BoardDescription board;
};

bool IsCollection(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.size() > 3 && name.compare(name.size() - 3, 3, ".bd") == 0;
}

int DifficultyOf(const std::string& file)
{
    const std::string folder = std::filesystem::path(file).parent_path().filename().string();
    return folder == "0" || folder == "1" || folder == "2" ? folder[0] - '0' : 1;
}

int NumberOfTextBoard(const std::string& file)
{
    static const std::regex name("board([0-9]{1,6})\\.txt", std::regex::icase);
    std::smatch match;
    const std::string base = std::filesystem::path(file).filename().string();
    return std::regex_match(base, match, name) ? std::stoi(match[1].str()) : 1;
}

// The boards of a file; faults reading it count in `faults`.
std::vector<NumberedBoard> ReadBoards(const std::string& file, int& faults)
{
    std::vector<NumberedBoard> boards;
    if (!IsCollection(file)) {
        NumberedBoard entry{file, NumberOfTextBoard(file), {}};
        if (!ReadTextBoardFile(file, entry.board)) {
            std::fprintf(stderr, "%s: cannot be opened\n", file.c_str());
            ++faults;
            return boards;
        }
        boards.push_back(entry);
        return boards;
    }
    std::string bytes, error;
    if (!ReadWholeFile(file, bytes)) {
        std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
        ++faults;
        return boards;
    }
    std::vector<BoardDescription> records;
    if (!ReadCollection(bytes, records, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        ++faults;
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        boards.push_back({file + "#" + std::to_string(i + 1), static_cast<int>(i) + 1, records[i]});
    return boards;
}

int Report(const NumberedBoard& entry)
{
    std::printf("%s\n%s", entry.label.c_str(), MapGrid(entry.board).c_str());
    const std::vector<std::string> faults = CheckBoard(entry.board);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s: %s\n", entry.label.c_str(), fault.c_str());
    return static_cast<int>(faults.size());
}

int Play(HeadlessWorld& world, const NumberedBoard& entry, int difficulty, int seeds, BoardPlayResult& result)
{
    result = PlayCheck(world, entry.board, entry.number, difficulty, seeds);
    const std::string line = DescribePlay(result);
    std::printf("%s: %s\n", entry.label.c_str(), line.c_str());
    std::fflush(stdout);
    if (result.Passes())
        return 0;
    std::fprintf(stderr, "%s: %s, below %d %%\n", entry.label.c_str(), line.c_str(), kPassPercent);
    return 1;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--play") {
            options.play = true;
        } else if (arg == "--seeds" && i + 1 < argc) {
            options.seeds = std::atoi(argv[++i]);
            if (options.seeds < 1)
                return false;
        } else if (arg == "--plot" && i + 1 < argc) {
            // Made absolute: the headless game plays in a folder of its own.
            options.plot = std::filesystem::absolute(argv[++i]).string();
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            options.files.push_back(std::filesystem::absolute(arg).string());
        }
    }
    return !options.files.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: boardcheck [--play] [--seeds N] [--plot OUT.png] FILE...\n");
        return 2;
    }
    std::unique_ptr<HeadlessWorld> world;
    if (options.play) {
        world = std::make_unique<HeadlessWorld>();
        if (!world->Ready()) {
            std::fprintf(stderr, "boardcheck: cannot set up a headless game to play in\n");
            return 1;
        }
    }
    int faults = 0;
    std::vector<PlotSeries> series;
    for (const std::string& file : options.files) {
        const int difficulty = DifficultyOf(file);
        PlotSeries played{"difficulty " + std::to_string(difficulty), {}};
        for (const NumberedBoard& entry : ReadBoards(file, faults)) {
            faults += Report(entry);
            if (!world)
                continue;
            BoardPlayResult result;
            faults += Play(*world, entry, difficulty, options.seeds, result);
            played.boards.push_back(result);
        }
        series.push_back(played);
    }
    std::string error;
    if (!options.plot.empty() && !WritePlayPlot(options.plot, series, error)) {
        std::fprintf(stderr, "boardcheck: %s\n", error.c_str());
        ++faults;
    }
    return faults > 0 ? 1 : 0;
}
