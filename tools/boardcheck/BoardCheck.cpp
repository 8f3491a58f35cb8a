// boardcheck FILE...: text boards or board collections ("*.bd"). Prints
// each board's map as a grid and one line per fault ("FILE: fault", or
// "FILE#N: fault" for record N of a collection); exits 1 after any fault.
#include "platform/Files.h"
#include "tools/boardfiles/BoardChecks.h"
#include "tools/boardfiles/BoardFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool IsCollection(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.size() > 3 && name.compare(name.size() - 3, 3, ".bd") == 0;
}

int Report(const std::string& label, const BoardDescription& board)
{
    std::printf("%s\n%s", label.c_str(), MapGrid(board).c_str());
    const std::vector<std::string> faults = CheckBoard(board);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s: %s\n", label.c_str(), fault.c_str());
    return static_cast<int>(faults.size());
}

int CheckFile(const std::string& file)
{
    if (!IsCollection(file)) {
        BoardDescription board;
        if (!ReadTextBoardFile(file, board)) {
            std::fprintf(stderr, "%s: cannot be opened\n", file.c_str());
            return 1;
        }
        return Report(file, board);
    }
    std::string bytes, error;
    if (!ReadWholeFile(file, bytes)) {
        std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
        return 1;
    }
    std::vector<BoardDescription> boards;
    const bool whole = ReadCollection(bytes, boards, error);
    int faults = 0;
    for (std::size_t i = 0; i < boards.size(); ++i)
        faults += Report(file + "#" + std::to_string(i + 1), boards[i]);
    if (!whole) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        ++faults;
    }
    return faults;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: boardcheck FILE...\n");
        return 2;
    }
    int faults = 0;
    for (int i = 1; i < argc; ++i)
        faults += CheckFile(argv[i]);
    return faults > 0 ? 1 : 0;
}
