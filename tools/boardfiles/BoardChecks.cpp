/*
 * Checks a parsed board for faults a player would meet and gives one message each. The checks
 * cover missing header keys, short move lists, short or unknown map letters, a hero start without
 * a floe, an unreachable delivery cell and a fish quota that cannot be met. Reachability is a
 * breadth-first walk over floe cells from the start cells, and both the delivery and quota checks
 * use it. MapGrid and ReadCollection print a board's map and split a binary collection into its
 * records.
 */
#include "tools/boardfiles/BoardChecks.h"
#include "game/BoardLoader.h"
#include "scene/ByteReader.h"

#include <cstdint>
#include <deque>

namespace {

// Listed in reading order, so keysRead, the count of keys read, is also the index of the first one
// missing.
const char* const kKeyNames[kBoardHeaderKeys] = {
    "BackGroundNr",         "PlatformLifeTime",   "PlatformBreakeTime",
    "MaxDisabledPlatforms", "PlatformObjectName", "MovePlatformObjectName",
    "LevelTimeout",         "FishesToTake",       "Enemy1",
    "Enemy1ObjectName",     "Enemy1NudeTime",     "Enemy1NudeAnim",
    "Enemy1JumpAnim",       "Enemy1DeathAnim",    "Enemy2",
    "Enemy2ObjectName",     "Enemy2NudeTime",     "Enemy2NudeAnim",
    "Enemy2JumpAnim",       "Enemy2DeathAnim",    "AddLifeBonuses",
    "VikingHelmetBonuses",  "SuperHeroeBonuses",  "FreezeBonuses",
    "FasterMovingBonuses",  "MoreFishesBonuses",  "SmallDiamonds",
    "LargeDiamonds",        "Multiplexes",        "WaterLevel",
    "WaterColorARGB",       "FogRangeRGB",        "HeroeMovingSize",
};

std::string CellName(int column, int row)
{
    return "column " + std::to_string(column) + ", row " + std::to_string(row);
}

std::string LetterName(int letter)
{
    const std::string code = "code " + std::to_string(letter);
    // Printable letters are quoted with their code, e.g. "'X' (code 88)"; spaces and control codes
    // show only the code.
    return letter > ' ' && letter < 127 ? "'" + std::string(1, static_cast<char>(letter)) + "' (" + code + ")" : code;
}

// The cell the hero starts on: the 'H' cell (the last one read), else the
// loader's fallback, of which column 5 and column 6 of row 9 may be chosen.
std::vector<int> StartCells(const BoardDescription& board)
{
    // Scanning backwards returns the last 'H' in reading order.
    for (int i = kBoardCells - 1; i >= 0; --i)
        if (board.map[static_cast<std::size_t>(i)] == 'H')
            return {i};
    // Cells 113 and 114, that is columns 5 and 6 of row 9; both must hold a floe, since either may
    // be used.
    return {12 * 9 + 5, 12 * 9 + 6};
}

// Cells the search below never steps onto: columns 4 to 7 of row 11.
bool Closed(int column, int row) { return row == 11 && column >= 4 && column <= 7; }

// Cells reachable by jumping from floe to floe, from the start cells.
std::vector<bool> Reachable(const BoardDescription& board, const std::vector<int>& starts)
{
    std::vector<bool> seen(kBoardCells, false);
    std::deque<int> open;
    for (int start : starts) {
        // A start without a floe seeds nothing; if no start has one, no cell is reachable.
        if (MakesPlatform(board.map[static_cast<std::size_t>(start)])) {
            seen[static_cast<std::size_t>(start)] = true;
            open.push_back(start);
        }
    }
    while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        // Cells are indexed as 12 × row + column, with moves to the four side neighbours only.
        const int column = cell % 12, row = cell / 12;
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : steps) {
            const int c = column + step[0], r = row + step[1];
            if (c < 0 || c > 11 || r < 0 || r > 11 || Closed(c, r))
                continue;
            const int next = 12 * r + c;
            if (seen[static_cast<std::size_t>(next)] || !MakesPlatform(board.map[static_cast<std::size_t>(next)]))
                continue;
            seen[static_cast<std::size_t>(next)] = true;
            open.push_back(next);
        }
    }
    return seen;
}

void CheckQuota(const BoardDescription& board, const std::vector<int>& starts, std::vector<std::string>& faults)
{
    // Only unscripted boards with a positive quota are checked.
    if (board.heroeMovingSize != 0 || board.fishesToTake <= 0)
        return;
    const std::vector<bool> reachable = Reachable(board, starts);
    int worth = 0, plainCells = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        const int letter = board.map[static_cast<std::size_t>(i)];
        if (!reachable[static_cast<std::size_t>(i)])
            continue;
        worth += letter == 'F' || letter == 'Q' ? 1 : letter == 'M' ? 5 : 0;
        plainCells += letter == '1' ? 1 : 0;
    }
    // The loader scatters the missing fish over plain floes, one on each.
    const int scattered = std::min(std::max(0, board.fishesToTake - worth), plainCells);
    if (worth + scattered < board.fishesToTake)
        faults.push_back("FishesToTake " + std::to_string(board.fishesToTake) + " cannot be met: the hero can reach " +
                         std::to_string(worth + scattered) + " fish");
}

} // namespace

std::vector<std::string> CheckBoard(const BoardDescription& board)
{
    std::vector<std::string> faults;
    // Only the first missing key is named, because keysRead stops counting there.
    if (board.keysRead < kBoardHeaderKeys)
        faults.push_back(std::string("key ") + kKeyNames[board.keysRead] + " is missing or cannot be read");
    if (!board.movesComplete)
        faults.push_back("HeroeMovingSize " + std::to_string(board.heroeMovingSize) + " but only " +
                         std::to_string(board.moves.size()) + " move codes follow");
    if (board.cellsRead < kBoardCells)
        faults.push_back("the map has " + std::to_string(board.cellsRead) + " letters, not 144");
    // Letters are checked only up to cellsRead, so a short map is reported once rather than letter
    // by letter.
    for (int i = 0; i < board.cellsRead; ++i) {
        const int letter = board.map[static_cast<std::size_t>(i)];
        if (!IsKnownMapLetter(letter))
            faults.push_back("unknown map letter " + LetterName(letter) + " at " + CellName(i % 12, i / 12));
    }
    const std::vector<int> starts = StartCells(board);
    for (int start : starts)
        if (!MakesPlatform(board.map[static_cast<std::size_t>(start)]))
            faults.push_back("the hero starts on " + CellName(start % 12, start / 12) + ", which has no floe");
    // A board with moves (HeroeMovingSize not 0) is exempt from needing a reachable delivery cell.
    if (board.heroeMovingSize == 0) {
        const std::vector<bool> reachable = Reachable(board, starts);
        bool delivery = false;
        for (int i = 0; i < kBoardCells; ++i)
            delivery = delivery ||
                       (board.map[static_cast<std::size_t>(i)] == 'I' && reachable[static_cast<std::size_t>(i)]);
        if (!delivery)
            faults.push_back("no delivery cell ('I') can be reached from the hero's start");
    }
    CheckQuota(board, starts, faults);
    return faults;
}

std::string MapGrid(const BoardDescription& board)
{
    std::string grid;
    // Rows are printed from 11 down to 0, so row 0 is at the bottom. The footer gives each
    // column's last digit, which is why columns 10 and 11 read 0 and 1.
    for (int row = 11; row >= 0; --row) {
        grid += (row < 10 ? " " : "") + std::to_string(row) + " |";
        for (int column = 0; column < 12; ++column) {
            const int letter = board.Letter(column, row);
            grid += ' ';
            grid += letter > ' ' && letter < 127 ? static_cast<char>(letter) : '?';
        }
        grid += "\n";
    }
    grid += "    ------------------------\n     0 1 2 3 4 5 6 7 8 9 0 1\n";
    return grid;
}

bool ReadCollection(const std::string& bytes, std::vector<BoardDescription>& boards, std::string& error)
{
    ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Empty input gives zero boards and true. On a bad record the boards read before it stay in
    // `boards`, and the error names the 1-based record.
    while (in.Remaining() > 0) {
        BoardDescription board;
        if (!ReadBinaryBoardRecord(in, board)) {
            error = "record " + std::to_string(boards.size() + 1) + " is cut short or malformed";
            return false;
        }
        boards.push_back(board);
    }
    return true;
}
