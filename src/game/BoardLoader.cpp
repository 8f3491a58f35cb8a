/*
 * Builds the live board from a BoardDescription in a fixed order. SetHeader copies the header and
 * loads scenery, fog and water. PlaceMap turns each map letter into a platform, item or enemy
 * through the letter table and counts what it placed. The random placers then add only what the
 * header asks for beyond those counts. LoadBoard clears the per-board flags first, because
 * SetHeader only ever sets them, then tries the binary collection and falls back to the text file.
 */
#include "game/BoardLoader.h"
#include "game/BoardObjects.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "platform/Files.h"
#include "gfx/RenderDevice.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"
#include "scene/ByteReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// Each entry is read in FinalBoardEnemy's field order: object, idle range, death range, jump
// range, crouch fraction. PlaceRandomEnemies picks a type's entry by i % 3, so its fourth random
// enemy looks like its first.
const FinalBoardEnemy finalBoardEnemies[2][3] = {
    {{"L2_ENEMY1", 30, 115, 125, 152, 0, 18, 0.28f},
     {"L3_ENEMY1", 50, 210, 210, 255, 0, 50, 0.2f},
     {"L1_ENEMY1", 40, 89, 89, 114, 0, 22, 0.5f}},
    {{"L3_ENEMY2", 30, 200, 210, 240, 0, 16, 0.3f},
     {"L1_ENEMY2", 60, 85, 90, 114, 0, 47, 0.0f},
     {"L4_ENEMY2", 20, 110, 120, 162, 0, 15, 0.3f}},
};

namespace {

// What one map letter makes: a platform of a kind (0: none), an item of a
// kind (ITEM_FISH: a fish of random number) and an enemy type.
struct LetterRule {
    char letter;
    int platformKind;
    int itemKind;
    int enemyType;
};

// Each rule has at most one of an item and an enemy, which PlaceMap's else-if chain relies on; 'H'
// is a plain platform that also marks the hero start.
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

// A linear search of the table, giving nullptr for any letter not in it, including '0' and 'D',
// which PlaceMap handles before calling this.
const LetterRule* RuleOf(int letter)
{
    for (const LetterRule& rule : kLetterRules)
        if (rule.letter == letter)
            return &rule;
    return nullptr;
}

// Packs 0x00RRGGBB with each part masked to its low byte, so out-of-range values wrap: Rgb(256, 1,
// 2) gives 0x00000102. The alpha byte stays 0 for the caller.
D3DCOLOR Rgb(int r, int g, int b)
{
    return (static_cast<D3DCOLOR>(r) & 0xFF) << 16 | (static_cast<D3DCOLOR>(g) & 0xFF) << 8 |
           (static_cast<D3DCOLOR>(b) & 0xFF);
}

struct MapCounts {
    int fish = 0; // a marlin counts 5
    int enemies[2] = {};
    int items[11] = {}; // by bit number of the item kind
};

// The index of the highest set bit, which is the bit number of a one-bit item kind:
// ITEM_LARGE_DIAMOND (512) shifts nine times and gives 9. Kinds of 1 or less give 0.
int KindBit(int kind)
{
    int bit = 0;
    while (kind > 1) {
        kind >>= 1;
        ++bit;
    }
    return bit;
}

// Times arrive in seconds and are stored in milliseconds. isScripted, noFishQuota and isCheckpoint
// are only ever set to 1 here, never cleared, so the caller resets them first, as LoadBoard does.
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

    if (d.heroeMovingSize == kNoFishQuotaMoves)
        board.noFishQuota = 1;
    if (d.HasScriptedMoves()) {
        board.isScripted = 1;
        board.scriptedMoves.assign(d.moves.begin(), d.moves.end());
        // The first bonus the board offers, in the order of the HUD's pictures.
        static const BoardBonusCount pictures[] = {BONUS_ADD_LIFE,      BONUS_MORE_FISHES, BONUS_FASTER_MOVING,
                                                   BONUS_VIKING_HELMET, BONUS_FREEZE,      BONUS_SUPER_HEROE};
        // Example: a board with no extra life but two more-fishes bonuses stops at i = 1 and gets
        // demoBonusKind 2; a board with none of the six keeps 0.
        board.demoBonusKind = 0;
        for (int i = 0; i < 6 && board.demoBonusKind == 0; ++i)
            if (d.bonusCounts[pictures[i]] > 0)
                board.demoBonusKind = i + 1;
    }

    int background = d.backGroundNr;
    // 103 sets isCheckpoint and loads scene 3.bm.
    if (background > 100) {
        board.isCheckpoint = 1;
        background -= 100;
    }
    const std::string scene = std::string(startDirectory) + "/Board/" + std::to_string(background) + ".bm";
    LoadBackgroundScene(scene.c_str());

    SetWaterLevel(d.waterLevel);
    // The first water value becomes the alpha byte above Rgb's three colour bytes.
    waterColor = static_cast<D3DCOLOR>(d.waterColor[0]) << 24 | Rgb(d.waterColor[1], d.waterColor[2], d.waterColor[3]);
    board.levelElapsed = 0;
    board.fishDelivered = 0;
}

MapCounts PlaceMap(const BoardDescription& d)
{
    MapCounts counts;
    // Map enemies get demoMark 1 on any board with a move count, no-quota boards (1000) included,
    // and such enemies never decide to jump; random enemies always get 0.
    const int demoMark = d.heroeMovingSize != 0 ? 1 : 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const int letter = d.Letter(column, row);
            board.cellLetter[column][row] = letter;
            if (letter == '0') {
                board.cellState[column][row] = 0;
                continue;
            }
            if (letter == 'D') {
                board.cellState[column][row] = CELL_HEAVY;
                continue;
            }
            const LetterRule* rule = RuleOf(letter);
            // Only 'I' adds CELL_HIDDEN. A letter with no rule stops after this, so its cell is
            // solid but holds no platform.
            board.cellState[column][row] = rule && rule->platformKind == PLATFORM_HIDDEN
                                               ? CELL_PLATFORM | CELL_SOLID | CELL_HIDDEN
                                               : CELL_PLATFORM | CELL_SOLID;
            if (!rule)
                continue;
            // With several 'H' letters, the last in row-major order wins.
            if (letter == 'H') {
                board.heroStartColumn = column;
                board.heroStartRow = row;
            }
            const bool moving = rule->platformKind == PLATFORM_MOVING_X || rule->platformKind == PLATFORM_MOVING_Z;
            const std::string name = rule->platformKind == PLATFORM_MINE ? "Mine"
                                     : moving                            ? d.movePlatformObjectName
                                                                         : d.platformObjectName;
            AddPlatform(name, rule->platformKind, column, row);
            // Fish count 1 and marlins 5 towards the quota; other items are tallied by kind bit so
            // BuildBoard can subtract them from the header's bonus counts.
            if (rule->itemKind == ITEM_FISH) {
                AddFish(column, row);
                counts.fish += 1;
            } else if (rule->itemKind != 0) {
                AddItem(rule->itemKind, 1, column, row);
                counts.fish += rule->itemKind == ITEM_MARLIN ? 5 : 0;
                ++counts.items[KindBit(rule->itemKind)];
            } else if (rule->enemyType != 0) {
                const BoardEnemyType& type = d.enemies[rule->enemyType - 1];
                AddEnemy(rule->enemyType, type.nudeTime, demoMark, HeaderLook(type), column, row);
                ++counts.enemies[rule->enemyType - 1];
            }
        }
    }
    return counts;
}

// Per type, places the header count minus the enemies the map put down, so a map with as many or
// more places none; a type stops early once FindEnemyCell finds no cell. Example: count 5 with one
// 'E' places four, with final-board looks 0, 1, 2, 0.
void PlaceRandomEnemies(const BoardDescription& d, const MapCounts& counts, bool finalBoard)
{
    for (int type = 1; type <= 2; ++type) {
        const BoardEnemyType& header = d.enemies[type - 1];
        for (int i = 0; i < header.count - counts.enemies[type - 1]; ++i) {
            int column = 0, row = 0;
            if (!FindEnemyCell(column, row))
                break;
            const EnemyLook look = finalBoard ? FinalBoardLook(finalBoardEnemies[type - 1][i % 3]) : HeaderLook(header);
            AddEnemy(type, header.nudeTime, 0, look, column, row);
        }
    }
}

} // namespace

// The map goes first because its counts set the random fill: fishesToTake 10 with two 'F' and one
// 'M' leaves 10 - 7 = 3 random fish. Multiplexes get their full header count, since no letter
// places one.
void BuildBoard(const BoardDescription& d, bool finalBoard)
{
    SetHeader(d);
    const MapCounts counts = PlaceMap(d);

    PlaceRandomFish(d.fishesToTake - counts.fish, 0);
    static const std::pair<int, BoardBonusCount> bonuses[] = {
        {ITEM_ADD_LIFE, BONUS_ADD_LIFE},
        {ITEM_VIKING_HELMET, BONUS_VIKING_HELMET},
        {ITEM_SUPER_HEROE, BONUS_SUPER_HEROE},
        {ITEM_SNOW_STORM, BONUS_FREEZE},
        {ITEM_FAST_MOVE, BONUS_FASTER_MOVING},
        {ITEM_MORE_FISHES, BONUS_MORE_FISHES},
        {ITEM_LARGE_DIAMOND, BONUS_LARGE_DIAMONDS},
        {ITEM_SMALL_DIAMOND, BONUS_SMALL_DIAMONDS},
    };
    for (const auto& [kind, count] : bonuses)
        PlaceRandomBonuses(kind, d.bonusCounts[count] - counts.items[KindBit(kind)]);
    PlaceRandomBonuses(ITEM_MULTIPLEX, d.bonusCounts[BONUS_MULTIPLEXES]);
    PlaceRandomEnemies(d, counts, finalBoard);

    BuildSineTable();
    board.disabledPlatforms = 0;
}

bool IsKnownMapLetter(int letter) { return letter == '0' || letter == 'D' || RuleOf(letter); }

bool MakesPlatform(int letter) { return RuleOf(letter) != nullptr; }

// Reads the whole file into memory in 64 KiB chunks, then walks the records. Once record N begins,
// it is built even when incomplete, because the read's result is ignored.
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
    // No bytes left means the collection holds fewer than N records.
    if (in.Remaining() == 0)
        return false;
    BoardDescription description;
    ReadBinaryBoardRecord(in, description);
    BuildBoard(description, false);
    return true;
}

void LoadBoard(int boardNumber)
{
    // These are cleared before any file is tried, so a board that fails to open still has them
    // reset.
    board.scriptedMoves.clear();
    board.isScripted = 0;
    board.noFishQuota = 0;
    board.isCheckpoint = 0;
    board.heroStartColumn = -1;
    board.heroStartRow = -1;

    const int difficulty = CurrentDifficulty();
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
    // The text reader's result is ignored, so a partial file builds with defaults for what was
    // missing. Only this path passes the final-board flag; the binary path always passes false.
    ReadTextBoard(file, description);
    std::fclose(file);
    BuildBoard(description, boardNumber == kFinalBoard);
}
