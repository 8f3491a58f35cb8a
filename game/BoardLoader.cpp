/*
 * Builds the live board from one board description, read from the difficulty's binary pack or,
 * failing that, from a text file. LoadBoard clears the scripted, checkpoint and hero-start fields,
 * then BuildBoard runs SetHeader for timings, fog, water and background, PlaceMap for the letter
 * grid, and then the random fill for whatever the map left short. The fill relies on the
 * cellLetter, cellState and hero start that PlaceMap writes, and each fill call rewrites the
 * letters of the cells it uses, so later calls never reuse a cell taken earlier. Placement draws
 * come from GameRand offset by placementSeed, except in FindEnemyCell, which uses timeGetTime.
 */
#include "game/BoardLoader.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/PlacementSeed.h"
#include "game/Platform.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "render/RenderDevice.h"
#include "render/RenderGlobals.h"
#include "render/Water.h"
#include "scene/ByteReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// Looks for randomly placed enemies on the final board, indexed first by enemy type minus one,
// then by i % 3 of the enemy being placed, so the fourth random enemy of a type reuses the first
// row.
const FinalBoardEnemy finalBoardEnemies[2][3] = {
    {{"L2_ENEMY1", 30, 115, 125, 152, 0, 18, 0.28f},
     {"L3_ENEMY1", 50, 210, 210, 255, 0, 50, 0.2f},
     {"L1_ENEMY1", 40, 89, 89, 114, 0, 22, 0.5f}},
    {{"L3_ENEMY2", 30, 200, 210, 240, 0, 16, 0.3f},
     {"L1_ENEMY2", 60, 85, 90, 114, 0, 47, 0.0f},
     {"L4_ENEMY2", 20, 110, 120, 162, 0, 15, 0.3f}},
};

namespace {

// Heights of platforms and items above the ground plane, in world units.
constexpr float kPlatformY = 0.0f;
constexpr float kItemY = 16.0f;
// Hidden ('I') platforms are scaled to a thousandth, so they stay in the scene without showing.
constexpr float kHiddenPlatformScale = 0.001f;

// What one map letter makes: a platform of a kind (0: none), an item of a
// kind (ITEM_FISH: a fish of random number) and an enemy type.
struct LetterRule {
    char letter;
    int platformKind;
    int itemKind;
    // 1 or 2, picking d.enemies[enemyType - 1]; 0 for none. PlaceMap checks itemKind first, so a
    // rule with both would place only the item.
    int enemyType;
};

// Any letter other than these, '0' and 'D' still marks its cell as a solid platform in PlaceMap
// but places no object.
constexpr LetterRule kLetterRules[] = {
    {'1', PLATFORM_PLAIN, 0, 0},
    {'H', PLATFORM_PLAIN, 0, 0},
    {'2', PLATFORM_MOVING_X, 0, 0},
    {'3', PLATFORM_MOVING_Z, 0, 0},
    {'A', PLATFORM_CARRIER, ITEM_ADD_LIFE, 0},
    {'E', PLATFORM_CARRIER, 0, 1},
    {'F', PLATFORM_CARRIER, ITEM_FISH, 0},
    {'M', PLATFORM_CARRIER, ITEM_MARLIN, 0},
    {'O', PLATFORM_CARRIER, ITEM_MORE_FISHES, 0},
    {'R', PLATFORM_CARRIER, ITEM_SNOW_STORM, 0},
    {'S', PLATFORM_CARRIER, ITEM_SUPER_HEROE, 0},
    {'T', PLATFORM_CARRIER, ITEM_FAST_MOVE, 0},
    {'V', PLATFORM_CARRIER, ITEM_VIKING_HELMET, 0},
    {'X', PLATFORM_CARRIER, 0, 0},
    {'Z', PLATFORM_CARRIER, ITEM_LARGE_DIAMOND, 0},
    {'e', PLATFORM_CARRIER, 0, 2},
    {'z', PLATFORM_CARRIER, ITEM_SMALL_DIAMOND, 0},
    {'B', PLATFORM_MINE, 0, 0},
    {'C', PLATFORM_MINE, ITEM_LARGE_DIAMOND, 0},
    {'L', PLATFORM_MINE, ITEM_ADD_LIFE, 0},
    {'Q', PLATFORM_MINE, ITEM_FISH, 0},
    {'b', PLATFORM_MINE, ITEM_FAST_MOVE, 0},
    {'I', PLATFORM_HIDDEN, 0, 0},
};

// Linear search over the table; null for a letter with no rule, which callers treat as placing no
// objects.
const LetterRule* RuleOf(int letter)
{
    for (const LetterRule& rule : kLetterRules)
        if (rule.letter == letter)
            return &rule;
    return nullptr;
}

// The letter a randomly placed bonus gives its cell; 0 for a kind that
// places nothing.
int BonusLetter(int kind)
{
    // Any other kind gives 0, and PlaceRandomBonuses then returns without placing anything.
    switch (kind) {
    case ITEM_VIKING_HELMET: return 'V';
    case ITEM_SUPER_HEROE: return 'S';
    case ITEM_SNOW_STORM: return 'R';
    case ITEM_ADD_LIFE: return 'A';
    case ITEM_FAST_MOVE: return 'T';
    case ITEM_MORE_FISHES: return 'O';
    case ITEM_SMALL_DIAMOND: return 'z';
    case ITEM_LARGE_DIAMOND: return 'Z';
    default: return 0;
    }
}

// Seconds of a board file in milliseconds, kept within an int.
int Milliseconds(int seconds)
{
    // Widened before multiplying so large values cannot overflow an int: 3000000 s is 3e9 ms and
    // clamps to 2147483647, while -5 gives -5000.
    const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
    return static_cast<int>(std::clamp<std::int64_t>(ms, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

D3DCOLOR Rgb(int r, int g, int b)
{
    // Packs 0x00RRGGBB from the low byte of each channel, so 256 gives 0 and 300 gives 44 (0x2C).
    return (static_cast<D3DCOLOR>(r) & 0xFF) << 16 | (static_cast<D3DCOLOR>(g) & 0xFF) << 8 | (static_cast<D3DCOLOR>(b) & 0xFF);
}

// Cell to world coordinates: column 3 lies at 3 * CELL_SIZE along x, row 3 at the same distance
// along z.
float CellX(int column) { return CELL_SIZE * static_cast<float>(column); }
float CellZ(int row) { return CELL_SIZE * static_cast<float>(row); }

// The object is loaded before kind is set; when no instance results, the platform is dropped here,
// although PlaceMap has already flagged the cell as platform and solid. Scaling comes before
// InitPlatform, and the yaw is a random whole number of degrees.
void AddPlatform(const std::string& objectName, int kind, int column, int row)
{
    auto platform = std::make_unique<CGPlatformObject>();
    platform->Load(objectName);
    platform->kind = kind;
    if (!platform->instance)
        return;
    if (kind == PLATFORM_HIDDEN)
        platform->SetScale(kHiddenPlatformScale);
    platform->InitPlatform(column, row);
    platform->SetPosition(CellX(column), kPlatformY, CellZ(row));
    platform->SetYaw(static_cast<float>(GameRand() % 360) * kDegree);
    board.platforms.push_back(std::move(platform));
}

void AddItem(int kind, int fishNumber, int column, int row)
{
    auto item = std::make_unique<CGFishObject>();
    // With no object name the item is still added, only without a model.
    if (const char* name = ItemObjectName(kind, fishNumber))
        item->Load(name);
    item->kind = kind;
    item->fishNumber = fishNumber;
    item->SetPosition(CellX(column), kItemY, CellZ(row));
    item->InitItem(column, row);
    board.items.push_back(std::move(item));
}

// The fish number is GameRand() % 5 + 1, which is 1 to 5 for a non-negative draw.
void AddFish(int column, int row) { AddItem(ITEM_FISH, GameRand() % 5 + 1, column, row); }

// One shape for both the header's enemy types and the final-board table, so AddEnemy can take
// either.
struct EnemyLook {
    std::string objectName;
    int idleFirst, idleLast, jumpFirst, jumpLast, deathFirst, deathLast;
    float crouch;
};

EnemyLook HeaderLook(const BoardEnemyType& type)
{
    return {type.objectName, type.idleFirst, type.idleLast, type.jumpFirst,
            type.jumpLast,   type.deathFirst, type.deathLast, type.crouch};
}

EnemyLook FinalBoardLook(const FinalBoardEnemy& row)
{
    return {row.objectName, row.idleFirst, row.idleLast, row.jumpFirst, row.jumpLast, row.deathFirst, row.deathLast, row.crouch};
}

void AddEnemy(int type, int idleSeconds, int demoMark, const EnemyLook& look, int column, int row)
{
    auto enemy = std::make_unique<CGEnemy>();
    enemy->type = type;
    // The idle time passes through Milliseconds; the animation ranges are set after PlaceEnemy
    // receives the object name, and idling starts last.
    enemy->idleTime = Milliseconds(idleSeconds);
    enemy->demoMark = demoMark;
    enemy->PlaceEnemy(column, row, look.objectName);
    enemy->SetIdleAnim(look.idleFirst, look.idleLast);
    enemy->SetJumpAnim(look.jumpFirst, look.jumpLast, look.crouch);
    enemy->SetDeathAnim(look.deathFirst, look.deathLast);
    enemy->StartIdle();
    board.enemies.push_back(std::move(enemy));
}

// What the map placed, for the random fill.
struct MapCounts {
    int fish = 0; // a marlin counts 5
    int enemies[2] = {};
    int items[11] = {}; // by bit number of the item kind
};

// Returns the index of the highest set bit by halving until 1: 8 → 4 → 2 → 1 gives 3, 12 also
// gives 3, and 0, 1 or a negative kind give 0. MapCounts::items holds bits 0 to 10.
int KindBit(int kind)
{
    int bit = 0;
    while (kind > 1) {
        kind >>= 1;
        ++bit;
    }
    return bit;
}

void SetHeader(const BoardDescription& d)
{
    board.platformLifeTime = Milliseconds(d.platformLifeTime);
    board.platformBreakTime = Milliseconds(d.platformBreakTime);
    board.levelTimeout = Milliseconds(d.levelTimeout);
    board.maxDisabledPlatforms = d.maxDisabledPlatforms;
    board.fishesToTake = d.fishesToTake;
    board.enemy1Count = d.enemies[0].count;
    board.enemy2Count = d.enemies[1].count;
    SetFog(d.fogStart, d.fogEnd, Rgb(d.fogColor[0], d.fogColor[1], d.fogColor[2]));

    // These flags are only ever set to 1 here; LoadBoard clears them before each board.
    if (d.heroeMovingSize == kNoFishQuotaMoves)
        board.noFishQuota = 1;
    if (d.HasScriptedMoves()) {
        board.isScripted = 1;
        board.scriptedMoves.assign(d.moves.begin(), d.moves.end());
        // The first bonus the board offers, in the order of the HUD's pictures.
        static const BoardBonusCount pictures[] = {BONUS_ADD_LIFE, BONUS_MORE_FISHES, BONUS_FASTER_MOVING,
                                                   BONUS_VIKING_HELMET, BONUS_FREEZE, BONUS_SUPER_HEROE};
        board.demoBonusKind = 0;
        // demoBonusKind becomes the 1-based position of the first picture whose bonus count is
        // positive: counts 0, 0, 2 give 3, while all zero leave it 0.
        for (int i = 0; i < 6 && board.demoBonusKind == 0; ++i)
            if (d.bonusCounts[pictures[i]] > 0)
                board.demoBonusKind = i + 1;
    }

    int background = d.backGroundNr;
    // Over 100 means a checkpoint board that uses scene number minus 100: 103 loads scene 3 and
    // sets isCheckpoint, while 100 itself is no checkpoint.
    if (background > 100) {
        board.isCheckpoint = 1;
        background -= 100;
    }
    const std::string scene = std::string(startDirectory) + "/Board/" + std::to_string(background) + ".bm";
    LoadBackgroundScene(scene.c_str());

    SetWaterLevel(d.waterLevel);
    // waterColor[0] fills the top byte, and its bits above 8 shift out of the 32-bit value; the
    // other three entries are masked by Rgb.
    waterColor = static_cast<D3DCOLOR>(d.waterColor[0]) << 24 | Rgb(d.waterColor[1], d.waterColor[2], d.waterColor[3]);
    board.levelElapsed = 0;
    board.fishDelivered = 0;
}

MapCounts PlaceMap(const BoardDescription& d)
{
    MapCounts counts;
    // Enemies placed by the map get demoMark 1 whenever heroeMovingSize is nonzero; randomly
    // placed ones always get 0.
    const int demoMark = d.heroeMovingSize != 0 ? 1 : 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const int letter = d.Letter(column, row);
            // Stored for every cell, unknown letters included; the random fill later looks only
            // for '1'.
            board.cellLetter[column][row] = letter;
            // '0' is open water and 'D' a CELL_HEAVY cell; neither gets a platform object.
            if (letter == '0') {
                board.cellState[column][row] = 0;
                continue;
            }
            if (letter == 'D') {
                board.cellState[column][row] = CELL_HEAVY;
                continue;
            }
            const LetterRule* rule = RuleOf(letter);
            // Any letter besides '0' and 'D', even one without a rule, becomes platform and solid;
            // 'I' adds CELL_HIDDEN.
            board.cellState[column][row] =
                rule && rule->platformKind == PLATFORM_HIDDEN ? CELL_PLATFORM | CELL_SOLID | CELL_HIDDEN : CELL_PLATFORM | CELL_SOLID;
            if (!rule)
                continue;
            // With several 'H' cells, the last one in row-major order wins.
            if (letter == 'H') {
                board.heroStartColumn = column;
                board.heroStartRow = row;
            }
            const bool moving = rule->platformKind == PLATFORM_MOVING_X || rule->platformKind == PLATFORM_MOVING_Z;
            // Mines always use the object "Mine", moving floes use the header's moving-platform
            // name, and the rest, hidden ones included, use the plain name.
            const std::string name = rule->platformKind == PLATFORM_MINE ? "Mine"
                                     : moving                           ? d.movePlatformObjectName
                                                                        : d.platformObjectName;
            AddPlatform(name, rule->platformKind, column, row);
            // These counts drive the random fill: a fish counts 1, a marlin 5 in counts.fish and
            // also its bit in items, other items only their bit, and enemies their type.
            if (rule->itemKind == ITEM_FISH) {
                AddFish(column, row);
                counts.fish += 1;
            } else if (rule->itemKind != 0) {
                AddItem(rule->itemKind, 1, column, row);
                counts.fish += rule->itemKind == ITEM_MARLIN ? 5 : 0;
                ++counts.items[KindBit(rule->itemKind)];
            } else if (rule->enemyType != 0) {
                // The type's nudeTime is passed as the idle time in seconds.
                const BoardEnemyType& type = d.enemies[rule->enemyType - 1];
                AddEnemy(rule->enemyType, type.nudeTime, demoMark, HeaderLook(type), column, row);
                ++counts.enemies[rule->enemyType - 1];
            }
        }
    }
    return counts;
}

// Adds header.count minus the map's enemies of each type, so a map that already has as many or
// more adds none. A failed FindEnemyCell ends only that type, and the next type still tries.
void PlaceRandomEnemies(const BoardDescription& d, const MapCounts& counts, bool finalBoard)
{
    for (int type = 1; type <= 2; ++type) {
        const BoardEnemyType& header = d.enemies[type - 1];
        for (int i = 0; i < header.count - counts.enemies[type - 1]; ++i) {
            int column = 0, row = 0;
            if (!FindEnemyCell(column, row))
                break;
            // On the final board the i % 3 row is taken: i = 0, 1, 2, 3 use rows 0, 1, 2, 0.
            const EnemyLook look = finalBoard ? FinalBoardLook(finalBoardEnemies[type - 1][i % 3]) : HeaderLook(header);
            AddEnemy(type, header.nudeTime, 0, look, column, row);
        }
    }
}

// Cells whose letter is '1', in row-major order (index 12 * row + column),
// without the hero start cell and, for fish, without enemy cells.
std::vector<int> PlainCells(bool avoidEnemies)
{
    std::vector<int> cells;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            // Only '1' cells qualify, and every random placement rewrites its cell's letter, so a
            // cell filled by one call is skipped by the next.
            if (board.cellLetter[column][row] != '1')
                continue;
            if (column == board.heroStartColumn && row == board.heroStartRow)
                continue;
            if (avoidEnemies && (board.cellState[column][row] & (CELL_ENEMY | CELL_ENEMY_TARGET)))
                continue;
            cells.push_back(BOARD_SIZE * row + column);
        }
    }
    return cells;
}

// Takes a random cell off the list.
int PickCell(std::vector<int>& cells)
{
    // The unsigned sum wraps rather than overflows. The list must not be empty, since the modulo
    // divides by its size: with three cells, draw 7 and seed 0, 7 % 3 = 1 takes the second cell
    // and erases it, keeping the rest in order.
    const std::uint32_t pick = static_cast<std::uint32_t>(GameRand()) + placementSeed;
    const auto at = cells.begin() + static_cast<std::ptrdiff_t>(pick % cells.size());
    const int cell = *at;
    cells.erase(at);
    return cell;
}

// Turns the cell's platform into a carrier so it holds the new item; a cell without a platform
// object is left as it is.
void MakeCarrier(int column, int row)
{
    if (CGPlatformObject* platform = FindPlatform(column, row))
        platform->kind = PLATFORM_CARRIER;
}

} // namespace

// Order matters: the map goes first so its counts lower the random shortfalls, fish come before
// bonuses so their 'F' cells drop out of the bonus lists, and enemies come last so FindEnemyCell
// sees every item.
void BuildBoard(const BoardDescription& d, bool finalBoard)
{
    SetHeader(d);
    const MapCounts counts = PlaceMap(d);

    // fishesToTake minus the map's fish, with marlins counting 5: 10 with two 'F' and one 'M'
    // leaves 3 random fish, and a zero or negative count places none.
    PlaceRandomFish(d.fishesToTake - counts.fish, 0);
    static const std::pair<int, BoardBonusCount> bonuses[] = {
        {ITEM_ADD_LIFE, BONUS_ADD_LIFE},         {ITEM_VIKING_HELMET, BONUS_VIKING_HELMET},
        {ITEM_SUPER_HEROE, BONUS_SUPER_HEROE},   {ITEM_SNOW_STORM, BONUS_FREEZE},
        {ITEM_FAST_MOVE, BONUS_FASTER_MOVING},   {ITEM_MORE_FISHES, BONUS_MORE_FISHES},
        {ITEM_LARGE_DIAMOND, BONUS_LARGE_DIAMONDS}, {ITEM_SMALL_DIAMOND, BONUS_SMALL_DIAMONDS},
    };
    for (const auto& [kind, count] : bonuses)
        PlaceRandomBonuses(kind, d.bonusCounts[count] - counts.items[KindBit(kind)]);
    PlaceRandomBonuses(ITEM_MULTIPLEX, d.bonusCounts[BONUS_MULTIPLEXES]);
    PlaceRandomEnemies(d, counts, finalBoard);

    BuildSineTable();
    board.disabledPlatforms = 0;
}

// Known letters include '0' and 'D', which make no platform; MakesPlatform leaves them out.
bool IsKnownMapLetter(int letter) { return letter == '0' || letter == 'D' || RuleOf(letter); }

bool MakesPlatform(int letter) { return RuleOf(letter) != nullptr; }

// Board numbers start at 1. The whole file is read in 64 KiB chunks and the first boardNumber - 1
// records are skipped, so board 3 skips records 1 and 2. False comes back when a skip fails or no
// bytes remain, which sends LoadBoard on to the text file. A binary board never gets the
// final-board looks.
bool ReadBinaryBoard(std::FILE* file, int boardNumber)
{
    if (boardNumber < 1)
        return false;
    std::string bytes;
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, n);
    ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    for (int record = 1; record < boardNumber; ++record)
        if (!SkipBinaryBoard(in))
            return false;
    if (in.Remaining() == 0)
        return false;
    BoardDescription description;
    ReadBinaryBoardRecord(in, description);
    BuildBoard(description, false);
    return true;
}

void LoadBoard(int boardNumber)
{
    // Reset here because SetHeader and PlaceMap only set these when the board asks for them; a
    // hero start of -1 makes GetHeroStartCell fall back when the map has no 'H'.
    board.scriptedMoves.clear();
    board.isScripted = 0;
    board.noFishQuota = 0;
    board.isCheckpoint = 0;
    board.heroStartColumn = -1;
    board.heroStartRow = -1;

    const int difficulty = CurrentDifficulty();
    // Files lie in startDirectory\Board\<difficulty>\, so difficulty 2 reads
    // "...\Board\2\Boards.bd".
    const std::string folder = std::string(startDirectory) + "\\Board\\" + std::to_string(difficulty) + "\\";
    if (std::FILE* file = OpenFile(folder + "Boards.bd", "rb")) {
        const bool read = ReadBinaryBoard(file, boardNumber);
        std::fclose(file);
        if (read)
            return;
    }
    std::FILE* file = OpenFile(folder + "Board" + std::to_string(boardNumber) + ".txt", "rt");
    if (!file)
        return;
    BoardDescription description;
    ReadTextBoard(file, description);
    std::fclose(file);
    // Only a text board can be the final board, which gives its random enemies the looks of
    // finalBoardEnemies.
    BuildBoard(description, boardNumber == kFinalBoard);
}

// Candidates avoid enemy cells and the hero start. Each pick leaves the list, so no cell gets two
// items, and both loops stop early once the list runs dry. Marlins draw from the cells the fish
// left.
void PlaceRandomFish(int fishCount, int marlinCount)
{
    std::vector<int> cells = PlainCells(true);
    if (cells.empty())
        return;
    for (int i = 0; i < fishCount && !cells.empty(); ++i) {
        const int cell = PickCell(cells);
        const int column = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
        board.cellLetter[column][row] = 'F';
        AddFish(column, row);
        MakeCarrier(column, row);
        SetCellFlags(column, row, CELL_SOLID);
    }
    for (int i = 0; i < marlinCount && !cells.empty(); ++i) {
        const int cell = PickCell(cells);
        const int column = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
        board.cellLetter[column][row] = 'M';
        AddItem(ITEM_MARLIN, 1, column, row);
        MakeCarrier(column, row);
    }
}

// Builds a fresh list on each call, with enemies not avoided; a count of 0 or less, or a kind
// without a letter, places nothing.
void PlaceRandomBonuses(int kind, int count)
{
    const int letter = BonusLetter(kind);
    if (count <= 0 || letter == 0)
        return;
    std::vector<int> cells = PlainCells(false);
    for (int i = 0; i < count && !cells.empty(); ++i) {
        const int cell = PickCell(cells);
        const int column = cell % BOARD_SIZE, row = cell / BOARD_SIZE;
        board.cellLetter[column][row] = letter;
        AddItem(kind, 1, column, row);
        MakeCarrier(column, row);
        SetCellFlags(column, row, CELL_SOLID);
    }
}

// A cell qualifies only with the platform flag and none of the hidden, enemy or enemy-target
// flags, a plain platform object, not being the hero's start or current cell, and no item or enemy
// object on it. The pick is timeGetTime() modulo the count; with no cell, 0 is returned and column
// and row are left untouched.
int FindEnemyCell(int& column, int& row)
{
    std::vector<int> cells;
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            const int flags = board.cellState[c][r];
            if (!(flags & CELL_PLATFORM) || (flags & (CELL_HIDDEN | CELL_ENEMY | CELL_ENEMY_TARGET)))
                continue;
            const CGPlatformObject* platform = FindPlatform(c, r);
            if (!platform || platform->kind != PLATFORM_PLAIN)
                continue;
            if ((c == board.heroStartColumn && r == board.heroStartRow) || (theHero && c == theHero->column && r == theHero->row))
                continue;
            const auto onCell = [c, r](const auto& object) { return object->column == c && object->row == r; };
            if (std::any_of(board.items.begin(), board.items.end(), onCell) ||
                std::any_of(board.enemies.begin(), board.enemies.end(), onCell))
                continue;
            cells.push_back(BOARD_SIZE * r + c);
        }
    }
    if (cells.empty())
        return 0;
    const int cell = cells[timeGetTime() % cells.size()];
    column = cell % BOARD_SIZE;
    row = cell / BOARD_SIZE;
    return 1;
}

// The fallback draws from GameRand only when no start cell is stored: a draw with remainder 0
// gives column 6, any other gives 5.
int GetHeroStartCell(int& column, int& row)
{
    if (board.heroStartColumn >= 0 && board.heroStartRow >= 0) {
        column = board.heroStartColumn;
        row = board.heroStartRow;
        return 1;
    }
    row = 9;
    column = GameRand() % 2 == 0 ? 6 : 5;
    return 1;
}
