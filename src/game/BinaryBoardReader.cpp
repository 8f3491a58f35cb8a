// One record of a board collection: little-endian 32-bit fields in the
// order of the text header, the move codes and 144 letter codes.
#include "game/BoardFile.h"

#include "scene/ByteReader.h"

#include <cstdint>

namespace {

// The longest name a record may hold; it also sizes the stack buffer in ReadShortName.
constexpr std::int32_t kLongestName = 255;

// Gives the header readers short calls, each returning whether its read succeeded.
class RecordReader {
public:
    explicit RecordReader(ByteReader& bytes) : bytes_(bytes) {}

    bool Int(int& value) { return bytes_.ReadI32(value); }
    bool Float(float& value) { return bytes_.ReadFloat(value); }
    bool Name(std::string& name) { return ReadShortName(bytes_, name); }

private:
    ByteReader& bytes_;
};

bool ReadEnemyType(RecordReader& in, BoardDescription& board, int type, int& keys)
{
    BoardEnemyType& e = board.enemies[type];
    // Each ++keys yields a nonzero value, so it only counts and never stops the chain. One enemy
    // type adds six keys: count, name, nude time, the idle pair, the jump pair with crouch, and
    // the death pair.
    return in.Int(e.count) && ++keys && in.Name(e.objectName) && ++keys && in.Int(e.nudeTime) && ++keys &&
           in.Int(e.idleFirst) && in.Int(e.idleLast) && ++keys && in.Int(e.jumpFirst) && in.Int(e.jumpLast) &&
           in.Float(e.crouch) && ++keys && in.Int(e.deathFirst) && in.Int(e.deathLast) && ++keys;
}

// Every header field; `keys` counts the keys read whole.
bool ReadHeader(RecordReader& in, BoardDescription& b, int& keys)
{
    // Eight single-field keys precede the enemies, so keysRead reaches 8 here and 20 after both
    // enemy types.
    if (!(in.Int(b.backGroundNr) && ++keys && in.Int(b.platformLifeTime) && ++keys && in.Int(b.platformBreakTime) &&
          ++keys && in.Int(b.maxDisabledPlatforms) && ++keys && in.Name(b.platformObjectName) && ++keys &&
          in.Name(b.movePlatformObjectName) && ++keys && in.Int(b.levelTimeout) && ++keys && in.Int(b.fishesToTake) &&
          ++keys))
        return false;
    if (!ReadEnemyType(in, b, 0, keys) || !ReadEnemyType(in, b, 1, keys))
        return false;
    // Every bonus count is a key of its own.
    for (int& count : b.bonusCounts) {
        if (!in.Int(count))
            return false;
        ++keys;
    }
    // Four more keys: water level, the four water colour values together, the fog range with its
    // colour, and the moving size.
    return in.Float(b.waterLevel) && ++keys && in.Int(b.waterColor[0]) && in.Int(b.waterColor[1]) &&
           in.Int(b.waterColor[2]) && in.Int(b.waterColor[3]) && ++keys && in.Float(b.fogStart) && in.Float(b.fogEnd) &&
           in.Int(b.fogColor[0]) && in.Int(b.fogColor[1]) && in.Int(b.fogColor[2]) && ++keys &&
           in.Int(b.heroeMovingSize) && ++keys;
}

} // namespace

bool ReadShortName(ByteReader& bytes, std::string& name)
{
    std::int32_t length = 0;
    // A bad length also marks the reader failed, so Failed reports it afterwards; valid lengths
    // are 0 … 255.
    if (!bytes.ReadI32(length) || length < 0 || length > kLongestName) {
        bytes.Fail();
        return false;
    }
    // Exactly 255 bytes, enough for the longest length the check above allows.
    char buffer[kLongestName];
    if (!bytes.ReadBytes(buffer, static_cast<std::size_t>(length)))
        return false;
    name.assign(buffer, static_cast<std::size_t>(length));
    return true;
}

bool ReadBinaryBoardRecord(ByteReader& bytes, BoardDescription& board)
{
    RecordReader in(bytes);
    // Only keysRead is reset here; moves are appended to, and cellsRead counts on from, whatever
    // the description already holds.
    board.keysRead = 0;
    if (!ReadHeader(in, board, board.keysRead))
        return false;
    if (board.HasScriptedMoves()) {
        // Read one by one: a count that runs past the file only costs what
        // the file holds.
        for (int i = 0; i < board.heroeMovingSize; ++i) {
            int move = 0;
            if (!in.Int(move)) {
                // The moves read before the failure stay in the list, and movesComplete marks it
                // as cut short.
                board.movesComplete = false;
                return false;
            }
            board.moves.push_back(move);
        }
    }
    for (int& cell : board.map) {
        if (!in.Int(cell)) {
            // The cell whose read failed is set to '0'; cells after it keep their values.
            cell = '0';
            return false;
        }
        ++board.cellsRead;
    }
    return true;
}

bool SkipBinaryBoard(ByteReader& bytes)
{
    BoardDescription skipped;
    // Reading into a throwaway description advances the reader past one record and fails in the
    // same cases.
    return ReadBinaryBoardRecord(bytes, skipped);
}
