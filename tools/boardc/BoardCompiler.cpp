// boardc FOLDER OUT.bd: the text boards Board1.txt ... BoardN.txt of one
// difficulty folder become one collection, record N being board N.
// boardc --decompile IN.bd FOLDER: each record back to BoardN.txt.
// Every fault is one line on stderr; the exit code is 1 after any.
#include "platform/Files.h"
#include "tools/boardfiles/BoardChecks.h"
#include "tools/boardfiles/BoardFolder.h"
#include "tools/boardfiles/BoardWriters.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit code 2 for bad arguments keeps them apart from the code 1 that board faults give.
int Usage()
{
    std::fprintf(stderr, "usage: boardc FOLDER OUT.bd\n       boardc --decompile IN.bd FOLDER\n");
    return 2;
}

// Returns 1 so callers can add each printed fault straight onto a running count.
int Fault(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
}

int Compile(const fs::path& folder, const fs::path& out)
{
    // The gap check below takes the boards in ascending number order.
    const auto boards = TextBoardsIn(folder);
    if (boards.empty())
        return Fault(folder.string() + ": no Board<N>.txt files");
    int faults = 0;
    std::string collection;
    int expected = 1;
    for (const auto& [number, path] : boards) {
        // Record N is board N, so the numbers must run 1, 2, 3 ... without gaps.
        for (; expected < number; ++expected)
            faults += Fault((folder / ("Board" + std::to_string(expected) + ".txt")).string() +
                            ": missing, so the boards after it would take the wrong record");
        ++expected;
        BoardDescription board;
        if (!ReadTextBoardFile(path, board)) {
            faults += Fault(path.string() + ": cannot be opened");
            continue;
        }
        std::string bytes, error;
        // An incomplete board is described by CheckBoard's list of reasons rather than encoded;
        // `bytes` stays empty, and the fault count keeps the collection from being written.
        if (!board.Complete()) {
            for (const std::string& fault : CheckBoard(board))
                faults += Fault(path.string() + ": " + fault);
        } else if (!EncodeBinaryBoard(board, bytes, error)) {
            faults += Fault(path.string() + ": " + error);
        }
        // Records are simply concatenated, so the position of a board's bytes is what makes it
        // record N.
        collection += bytes;
    }
    // Nothing is written after any fault, so an existing OUT.bd is left untouched.
    if (faults > 0)
        return 1;
    if (!WriteFileAtomically(out.string(), collection.data(), collection.size()))
        return Fault(out.string() + ": cannot be written");
    std::printf("%s: %zu boards\n", out.string().c_str(), boards.size());
    return 0;
}

int Decompile(const fs::path& in, const fs::path& folder)
{
    std::string bytes;
    // A collection that cannot be read or parsed stops before any folder or file is made.
    if (!ReadWholeFile(in.string(), bytes))
        return Fault(in.string() + ": cannot be read");
    std::vector<BoardDescription> boards;
    std::string error;
    if (!ReadCollection(bytes, boards, error))
        return Fault(in.string() + ": " + error);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    int faults = 0;
    // Record i (0-based) becomes Board<i+1>.txt. The loop keeps going after a fault so that every
    // bad record gets reported.
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const fs::path path = folder / ("Board" + std::to_string(i + 1) + ".txt");
        std::string text;
        if (!FormatTextBoard(boards[i], text, error))
            faults += Fault(in.string() + ": record " + std::to_string(i + 1) + ": " + error);
        else if (!WriteFileAtomically(path.string(), text.data(), text.size()))
            faults += Fault(path.string() + ": cannot be written");
    }
    if (faults == 0)
        std::printf("%s: %zu boards\n", folder.string().c_str(), boards.size());
    return faults > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--decompile")
        return Decompile(argv[2], argv[3]);
    if (argc == 3 && argv[1][0] != '-')
        return Compile(argv[1], argv[2]);
    return Usage();
}
