/*
 * Turns a BoardDescription into the game's two board forms. FormatTextBoard emits "Key:value"
 * lines, the move codes and twelve map lines, while EncodeBinaryBoard appends the same fields in
 * the same order as little-endian ints, floats and length-prefixed names through RecordWriter.
 * Both run CheckMoves first and touch their output only after every check passes, so on failure
 * the caller's buffer keeps its earlier contents. The text form refuses more boards than the
 * binary one: names with blanks, empty names and unprintable map codes.
 */
#include "tools/boardfiles/BoardWriters.h"
#include "platform/LittleEndian.h"

#include <cstdint>
#include <cstdio>

namespace {

// Shared cap on object names: the longest word the text reader's %s accepts, and the limit
// EncodeBinaryBoard enforces on length-prefixed names.
constexpr std::size_t kLongestName = 255;

// Formats into a 512-byte buffer, so output beyond 511 characters would be cut; names are capped
// at 255, which keeps every line written here well inside it.
std::string Line(const char* format, auto... values)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// Nine significant digits give every float back exactly through %f.
std::string Real(float value) { return Line("%.9g", static_cast<double>(value)); }

// Moves are expected only when HasScriptedMoves holds, and then exactly heroeMovingSize of them;
// otherwise the list must be empty whatever heroeMovingSize says. Example: heroeMovingSize 5 with
// 4 codes fails with "HeroeMovingSize 5 does not match the 4 move codes".
bool CheckMoves(const BoardDescription& board, std::string& error)
{
    const std::size_t wanted = board.HasScriptedMoves() ? static_cast<std::size_t>(board.heroeMovingSize) : 0;
    if (board.moves.size() != wanted) {
        error = "HeroeMovingSize " + std::to_string(board.heroeMovingSize) + " does not match the " +
                std::to_string(board.moves.size()) + " move codes";
        return false;
    }
    return true;
}

// %s reads a word of 1 to 255 letters without blanks.
bool CheckTextName(const char* key, const std::string& name, std::string& error)
{
    // These are the six characters isspace treats as blank in the C locale, any of which would end
    // the %s word early.
    const bool blank = name.find_first_of(" \t\r\n\v\f") != std::string::npos;
    if (name.empty() || name.size() > kLongestName || blank) {
        error = std::string(key) + " \"" + name + "\" cannot be written as text (1 to 255 letters, no blanks)";
        return false;
    }
    return true;
}

// Writes one enemy's six keys, numbered 1 or 2, in the order the binary Enemy record uses; the
// idle line always carries a third field of 0, and the jump line ends with crouch in nine
// significant digits.
void AppendEnemy(std::string& text, int number, const BoardEnemyType& e)
{
    text += Line("Enemy%d:%d\n", number, e.count);
    text += Line("Enemy%dObjectName:%s\n", number, e.objectName.c_str());
    text += Line("Enemy%dNudeTime:%d\n", number, e.nudeTime);
    text += Line("Enemy%dNudeAnim:%d %d 0\n", number, e.idleFirst, e.idleLast);
    text += Line("Enemy%dJumpAnim:%d %d ", number, e.jumpFirst, e.jumpLast) + Real(e.crouch) + "\n";
    text += Line("Enemy%dDeathAnim:%d %d\n", number, e.deathFirst, e.deathLast);
}

// Appends fields to the caller's string, which must outlive the writer since only a reference is
// held.
class RecordWriter {
public:
    explicit RecordWriter(std::string& bytes) : bytes_(bytes) {}
    void Int(int value) { AppendLittleEndian(bytes_, value); }
    void Float(float value) { AppendLittleEndian(bytes_, value); }
    void Name(const std::string& name)
    {
        // A name is its byte count as an int followed by the raw bytes, with no terminator.
        Int(static_cast<int>(name.size()));
        bytes_ += name;
    }
    void Enemy(const BoardEnemyType& e)
    {
        Int(e.count);
        Name(e.objectName);
        Int(e.nudeTime);
        Int(e.idleFirst);
        Int(e.idleLast);
        Int(e.jumpFirst);
        Int(e.jumpLast);
        Float(e.crouch);
        Int(e.deathFirst);
        Int(e.deathLast);
    }

private:
    std::string& bytes_;
};

} // namespace

bool FormatTextBoard(const BoardDescription& board, std::string& text, std::string& error)
{
    // Validation comes before text.clear(), so a refused board leaves text as it was.
    if (!CheckMoves(board, error) || !CheckTextName("PlatformObjectName", board.platformObjectName, error) ||
        !CheckTextName("MovePlatformObjectName", board.movePlatformObjectName, error) ||
        !CheckTextName("Enemy1ObjectName", board.enemies[0].objectName, error) ||
        !CheckTextName("Enemy2ObjectName", board.enemies[1].objectName, error))
        return false;
    // Cells are stored row by row, twelve to a row: index 27 reports column 3, row 2. Space (32)
    // and DEL (127) are refused along with every control code.
    for (std::size_t i = 0; i < board.map.size(); ++i) {
        // A letter is one printable character that the reader keeps.
        if (board.map[i] < 33 || board.map[i] > 126) {
            error = "map letter code " + std::to_string(board.map[i]) + " at column " + std::to_string(i % 12) +
                    ", row " + std::to_string(i / 12) + " cannot be written as text";
            return false;
        }
    }

    text.clear();
    text += Line("BackGroundNr:%d\n", board.backGroundNr);
    text += Line("PlatformLifeTime:%d\n", board.platformLifeTime);
    text += Line("PlatformBreakeTime:%d\n", board.platformBreakTime);
    text += Line("MaxDisabledPlatforms:%d\n", board.maxDisabledPlatforms);
    text += Line("PlatformObjectName:%s\n", board.platformObjectName.c_str());
    text += Line("MovePlatformObjectName:%s\n", board.movePlatformObjectName.c_str());
    text += Line("LevelTimeout:%d\n", board.levelTimeout);
    text += Line("FishesToTake:%d\n", board.fishesToTake);
    AppendEnemy(text, 1, board.enemies[0]);
    AppendEnemy(text, 2, board.enemies[1]);
    // Key order must follow the bonusCounts index, which EncodeBinaryBoard also writes in index
    // order.
    static const char* const bonusKeys[BONUS_COUNT_KINDS] = {"AddLifeBonuses",      "VikingHelmetBonuses",
                                                             "SuperHeroeBonuses",   "FreezeBonuses",
                                                             "FasterMovingBonuses", "MoreFishesBonuses",
                                                             "SmallDiamonds",       "LargeDiamonds",
                                                             "Multiplexes"};
    for (int kind = 0; kind < BONUS_COUNT_KINDS; ++kind)
        text += Line("%s:%d\n", bonusKeys[kind], board.bonusCounts[kind]);
    text += "WaterLevel:" + Real(board.waterLevel) + "\n";
    text += Line("WaterColorARGB: %d %d %d %d\n", board.waterColor[0], board.waterColor[1], board.waterColor[2],
                 board.waterColor[3]);
    text += "FogRangeRGB: " + Real(board.fogStart) + " " + Real(board.fogEnd) +
            Line(" %d %d %d\n", board.fogColor[0], board.fogColor[1], board.fogColor[2]);
    text += Line("HeroeMovingSize:%d\n", board.heroeMovingSize);
    // Each code carries a leading space; with no codes the line is left out, so the map follows
    // HeroeMovingSize directly.
    if (!board.moves.empty()) {
        for (int move : board.moves)
            text += Line(" %d", move);
        text += "\n";
    }
    // Rows are written 0 to 11 in order, twelve letters each, 144 in all.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column)
            text.push_back(static_cast<char>(board.Letter(column, row)));
        text += "\n";
    }
    return true;
}

// Only lengths are checked here: empty names and names with blanks pass, and map cells need not be
// printable.
bool EncodeBinaryBoard(const BoardDescription& board, std::string& bytes, std::string& error)
{
    if (!CheckMoves(board, error))
        return false;
    for (const std::string* name : {&board.platformObjectName, &board.movePlatformObjectName,
                                    &board.enemies[0].objectName, &board.enemies[1].objectName}) {
        if (name->size() > kLongestName) {
            error = "object name \"" + *name + "\" is longer than 255 bytes";
            return false;
        }
    }
    bytes.clear();
    RecordWriter out(bytes);
    out.Int(board.backGroundNr);
    out.Int(board.platformLifeTime);
    out.Int(board.platformBreakTime);
    out.Int(board.maxDisabledPlatforms);
    out.Name(board.platformObjectName);
    out.Name(board.movePlatformObjectName);
    out.Int(board.levelTimeout);
    out.Int(board.fishesToTake);
    out.Enemy(board.enemies[0]);
    out.Enemy(board.enemies[1]);
    for (int count : board.bonusCounts)
        out.Int(count);
    out.Float(board.waterLevel);
    for (int c : board.waterColor)
        out.Int(c);
    out.Float(board.fogStart);
    out.Float(board.fogEnd);
    for (int c : board.fogColor)
        out.Int(c);
    out.Int(board.heroeMovingSize);
    // Move codes follow heroeMovingSize with no count of their own; CheckMoves guarantees the two
    // agree.
    for (int move : board.moves)
        out.Int(move);
    // Each map cell takes a full int, so codes the text form refuses survive in this form.
    for (int cell : board.map)
        out.Int(cell);
    return true;
}
