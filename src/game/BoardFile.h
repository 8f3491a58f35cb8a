#pragma once
// One board as its files describe it, before anything is placed: the header
// values in file order and the 144 map letters. The text and binary readers
// fill it; the loader builds the live board from it and the board tools
// write it back.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

class ByteReader;

// The values an enemy type takes from the board header.
struct BoardEnemyType {
    int count = 0;
    std::string objectName;
    int nudeTime = 0; // s
    int idleFirst = 0, idleLast = 0;
    int jumpFirst = 0, jumpLast = 0;
    float crouch = 0;
    int deathFirst = 0, deathLast = 0;

    bool operator==(const BoardEnemyType&) const = default;
};

// The nine bonus counts of the header, in file order.
enum BoardBonusCount : int {
    BONUS_ADD_LIFE,
    BONUS_VIKING_HELMET,
    BONUS_SUPER_HEROE,
    BONUS_FREEZE,
    BONUS_FASTER_MOVING,
    BONUS_MORE_FISHES,
    BONUS_SMALL_DIAMONDS,
    BONUS_LARGE_DIAMONDS,
    BONUS_MULTIPLEXES,
    BONUS_COUNT_KINDS
};

// Header keys in file order; a reader stops at the first one it cannot read.
constexpr int kBoardHeaderKeys = 33;
constexpr int kBoardCells = 144;
// HeroeMovingSize of a board played without a fish quota.
constexpr int kNoFishQuotaMoves = 1000;

struct BoardDescription {
    int backGroundNr = 0;
    int platformLifeTime = 0;  // s
    int platformBreakTime = 0; // s
    int maxDisabledPlatforms = 0;
    std::string platformObjectName;
    std::string movePlatformObjectName;
    int levelTimeout = 0; // s
    int fishesToTake = 0;
    BoardEnemyType enemies[2];
    int bonusCounts[BONUS_COUNT_KINDS] = {};
    float waterLevel = -9.0f;
    int waterColor[4] = {255, 255, 255, 255}; // A, R, G, B
    float fogStart = 0, fogEnd = 0;
    int fogColor[3] = {}; // R, G, B
    int heroeMovingSize = 0;
    std::vector<int> moves;
    // Letter codes, row 0 first, column 0 first within a row. Cells that
    // were not read are open water.
    std::array<int, kBoardCells> map;

    // What the reader found: header keys read before the first missing one
    // (kBoardHeaderKeys when all), whether every move code was there, and
    // how many map letters were read.
    int keysRead = 0;
    bool movesComplete = true;
    int cellsRead = 0;

    BoardDescription() { map.fill('0'); }
    bool operator==(const BoardDescription&) const = default;

    bool HasScriptedMoves() const { return heroeMovingSize > 0 && heroeMovingSize != kNoFishQuotaMoves; }
    int Letter(int column, int row) const { return map[static_cast<std::size_t>(12 * row + column)]; }
    bool Complete() const { return keysRead == kBoardHeaderKeys && movesComplete && cellsRead == kBoardCells; }
};

// A text board ("Board%d.txt", opened in text mode). A key that cannot be
// read ends the header: the keys before it keep their values, the rest
// their defaults, and the map is then taken from the last 144 letters of
// the file. Returns Complete().
bool ReadTextBoard(std::FILE* file, BoardDescription& board);

// One record of a board collection ("Boards.bd"). A string longer than 255
// bytes or a file that ends inside the record ends the read with what was
// read. Returns Complete().
// The reader fails with the record.
bool ReadBinaryBoardRecord(ByteReader& bytes, BoardDescription& board);
// Reads one record and forgets it; false when the bytes ended inside it or
// a string was too long.
bool SkipBinaryBoard(ByteReader& bytes);
// A 32-bit length of 0 to 255, then that many bytes; a longer length fails
// the reader.
bool ReadShortName(ByteReader& bytes, std::string& name);
