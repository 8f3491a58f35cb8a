/*
 * Turns each board plan into a board description and writes them out. A plan with a demonstration
 * bonus gets the scripted walk from DesignDemo; any other gets the designed map, its features and
 * a time limit measured on that finished map. Both start from Header, so the scripted board
 * overrides only what its script changes. WriteBoardFolders builds the 36 boards of each
 * difficulty, writes a text file per board and one collection of binary records per difficulty,
 * stopping at the first failure.
 */
#include "tools/databuilder/boards/GameBoards.h"
#include "tools/databuilder/boards/BoardEnemies.h"
#include "tools/databuilder/boards/BoardFeatures.h"
#include "tools/databuilder/boards/DemoBoards.h"
#include "tools/databuilder/boards/MapDesigns.h"
#include "tools/databuilder/boards/SceneLook.h"

#include "platform/Files.h"
#include "tools/boardfiles/BoardWriters.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A jump and the moment before the next, in seconds; a marlin's is slower.
constexpr float kStepSeconds = 0.72f;
constexpr float kMarlinStepSeconds = 0.93f;
constexpr int kDemoTimeout = 120;

// Lines() is indexed [row][column]; the board stores cells row-major, 12 to a row, so column 3 of
// row 2 lands at index 27.
void SetMap(BoardDescription& board, const MapSketch& map)
{
    const auto lines = map.Lines();
    for (int row = 0; row < MapSketch::kSize; ++row)
        for (int column = 0; column < MapSketch::kSize; ++column)
            board.map[static_cast<std::size_t>(12 * row + column)] = static_cast<unsigned char>(
                lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    board.cellsRead = kBoardCells;
}

// Mean steps from the delivery cells to a plain floe, where the game
// scatters the fish.
float MeanStepsHome(const MapSketch& map)
{
    // Only reached plain floes count: steps of 0 (delivery cells) and kUnreached (-1) are skipped,
    // and a map with none gives 1.
    const auto steps = map.StepsFromHome();
    int total = 0, count = 0;
    for (int c = 0; c < MapSketch::kSize; ++c)
        for (int r = 0; r < MapSketch::kSize; ++r)
            if (map.Plain(c, r) && steps[c][r] > 0) {
                total += steps[c][r];
                ++count;
            }
    return count > 0 ? static_cast<float>(total) / static_cast<float>(count) : 1.0f;
}

// The time limit: every fish fetched on its own at the mean distance, out
// and back, times the plan's slack, in whole tens of seconds.
int TimeLimit(const BoardPlan& plan, const MapSketch& map)
{
    const float trip = 2.0f * MeanStepsHome(map);
    // A marlin fills five of the quota and walks at its slower step time. For example, a mean of 3
    // steps (trip 6), quota 6, no marlin and slack 3.2 give 4 + 6·6·0.72 = 29.92 s, times 3.2 is
    // 95.7, rounded up to 100.
    const int fish = plan.quota - 5 * plan.marlins;
    const float straight = 4.0f + static_cast<float>(fish) * trip * kStepSeconds +
                           static_cast<float>(plan.marlins) * trip * kMarlinStepSeconds;
    const int seconds = static_cast<int>(std::ceil(straight * plan.timeSlack / 10.0f)) * 10;
    return std::max(40, seconds);
}

BoardDescription Header(const BoardPlan& plan)
{
    BoardDescription board;
    // Checkpoint boards add 100 to the background number.
    board.backGroundNr = plan.number + (plan.checkpoint ? 100 : 0);
    board.platformLifeTime = plan.lifeTime;
    board.platformBreakTime = plan.breakTime;
    board.maxDisabledPlatforms = plan.maxSinking;
    board.platformObjectName = "Floe";
    board.movePlatformObjectName = "MovingFloe";
    board.fishesToTake = plan.quota;
    for (int type = 0; type < 2; ++type)
        board.enemies[type] = EnemyHeader(StyleEnemy(plan.style, type + 1), plan.enemies[type], plan.nudeTime[type]);
    std::copy(std::begin(plan.bonuses), std::end(plan.bonuses), board.bonusCounts);
    ApplySceneLook(board, plan.number);
    board.keysRead = kBoardHeaderKeys;
    return board;
}

BoardDescription DemoBoard(const BoardPlan& plan)
{
    BoardDescription board = Header(plan);
    const DemoScript demo = DesignDemo(plan, DesignMap(plan));
    // The script sinks no floes, has its own limit, and its quota and enemy count are what the
    // script placed; the second enemy type is always absent.
    board.maxDisabledPlatforms = 0;
    board.levelTimeout = kDemoTimeout;
    board.fishesToTake = demo.fish;
    board.enemies[0].count = demo.enemies;
    board.enemies[1].count = 0;
    board.heroeMovingSize = static_cast<int>(demo.moves.size());
    board.moves = demo.moves;
    SetMap(board, demo.map);
    return board;
}

BoardDescription PlayedBoard(const BoardPlan& plan)
{
    BoardDescription board = Header(plan);
    MapSketch map = DesignMap(plan);
    // Features go on first, so the time limit measures the plain floes left after them.
    PlaceFeatures(map, plan);
    board.levelTimeout = TimeLimit(plan, map);
    SetMap(board, map);
    return board;
}

bool WriteBytes(const fs::path& path, const std::string& bytes, std::string& error)
{
    if (WriteFileAtomically(path.string(), bytes.data(), bytes.size()))
        return true;
    error = "cannot write " + path.string();
    return false;
}

} // namespace

BoardDescription GameBoard(int number, int difficulty)
{
    const BoardPlan plan = PlanBoard(number, difficulty);
    return plan.demoBonus >= 0 ? DemoBoard(plan) : PlayedBoard(plan);
}

std::vector<BoardDescription> GameBoards(int difficulty)
{
    std::vector<BoardDescription> boards;
    for (int number = 1; number <= kBoardsPerDifficulty; ++number)
        boards.push_back(GameBoard(number, difficulty));
    return boards;
}

bool WriteBoardFolders(const std::string& folder, std::string& error, BoardSet set)
{
    constexpr int kQuickLossSeconds = 3;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const fs::path boardFolder = fs::path(folder) / "Board" / std::to_string(difficulty);
        std::error_code ec;
        fs::create_directories(boardFolder, ec);
        std::string collection;
        int number = 1;
        // Each board is a copy, so the quick-loss limit touches only what is written; scripted
        // boards have moves and keep theirs.
        for (BoardDescription board : GameBoards(difficulty)) {
            if (set == BoardSet::QuickLoss && number > 2 && board.moves.empty())
                board.levelTimeout = kQuickLossSeconds;
            std::string text, record;
            // Both encodings are made before this board is written, so a format error writes
            // neither, though earlier boards stay on disk.
            if (!FormatTextBoard(board, text, error) || !EncodeBinaryBoard(board, record, error))
                return false;
            if (!WriteBytes(boardFolder / ("Board" + std::to_string(number) + ".txt"), text, error))
                return false;
            collection += record;
            ++number;
        }
        // The records of all 36 boards in order, written after every text file of the difficulty.
        if (!WriteBytes(boardFolder / "Boards.bd", collection, error))
            return false;
    }
    return true;
}
