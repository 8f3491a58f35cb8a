// The text board: one fscanf per header key in a fixed order, then the map
// letter by letter.
#include "game/BoardFile.h"

#include <functional>

namespace {

// The %255s widths in the formats leave room in this buffer for the terminating zero.
constexpr std::size_t kNameBuffer = 256;

// A name read into a 256-byte buffer, so at most 255 letters are taken.
bool ScanName(std::FILE* file, const char* format, std::string& name)
{
    char buffer[kNameBuffer] = {};
    // Anything but one conversion (0 on a mismatch, EOF at the end) fails and leaves `name` as it
    // was.
    if (std::fscanf(file, format, buffer) != 1)
        return false;
    name = buffer;
    return true;
}

// The value is read into a local and stored only on success, so a failed key leaves the board's
// field untouched.
bool ScanInt(std::FILE* file, const char* format, int& value)
{
    int read = 0;
    if (std::fscanf(file, format, &read) != 1)
        return false;
    value = read;
    return true;
}

// The idle range carries a third value that is read and thrown away; the
// board reads on without it.
bool ScanIdle(std::FILE* file, const char* format, BoardEnemyType& enemy)
{
    int first = 0, last = 0;
    float ignored = 0;
    // Two conversions are enough; fewer fail.
    if (std::fscanf(file, format, &first, &last, &ignored) < 2)
        return false;
    enemy.idleFirst = first;
    enemy.idleLast = last;
    return true;
}

bool ScanJump(std::FILE* file, const char* format, BoardEnemyType& enemy)
{
    int first = 0, last = 0;
    float crouch = 0;
    // Unlike the idle range, all three values are required and the crouch value is kept.
    if (std::fscanf(file, format, &first, &last, &crouch) != 3)
        return false;
    enemy.jumpFirst = first;
    enemy.jumpLast = last;
    enemy.crouch = crouch;
    return true;
}

bool ScanDeath(std::FILE* file, const char* format, BoardEnemyType& enemy)
{
    int first = 0, last = 0;
    if (std::fscanf(file, format, &first, &last) != 2)
        return false;
    enemy.deathFirst = first;
    enemy.deathLast = last;
    return true;
}

bool ScanWaterColor(std::FILE* file, BoardDescription& board)
{
    int c[4] = {};
    // The '/' after the four values is matched when present; its absence does not change the
    // returned count, since all four conversions are done by then.
    if (std::fscanf(file, "WaterColorARGB: %d %d %d %d\n/", &c[0], &c[1], &c[2], &c[3]) != 4)
        return false;
    std::copy(c, c + 4, board.waterColor);
    return true;
}

bool ScanFog(std::FILE* file, BoardDescription& board)
{
    float start = 0, end = 0;
    int c[3] = {};
    // Two floats for the fog range, then three ints for its colour; all five must match.
    if (std::fscanf(file, "FogRangeRGB: %f %f %d %d %d\n/", &start, &end, &c[0], &c[1], &c[2]) != 5)
        return false;
    board.fogStart = start;
    board.fogEnd = end;
    std::copy(c, c + 3, board.fogColor);
    return true;
}

bool ScanWaterLevel(std::FILE* file, BoardDescription& board)
{
    float level = 0;
    if (std::fscanf(file, "WaterLevel:%f\n", &level) != 1)
        return false;
    board.waterLevel = level;
    return true;
}

// The header keys in file order.
std::vector<std::function<bool(std::FILE*, BoardDescription&)>> HeaderKeys()
{
    using Key = std::function<bool(std::FILE*, BoardDescription&)>;
    // Each key is a function that reads one line and tells whether it matched. fscanf has to meet
    // the literal key text at the current position, so this order must be the file's order.
    std::vector<Key> keys = {
        [](std::FILE* f, BoardDescription& b) { return ScanInt(f, "BackGroundNr:%d\n", b.backGroundNr); },
        [](std::FILE* f, BoardDescription& b) { return ScanInt(f, "PlatformLifeTime:%d\n", b.platformLifeTime); },
        [](std::FILE* f, BoardDescription& b) { return ScanInt(f, "PlatformBreakeTime:%d\n", b.platformBreakTime); },
        [](std::FILE* f, BoardDescription& b) {
            return ScanInt(f, "MaxDisabledPlatforms:%d\n", b.maxDisabledPlatforms);
        },
        [](std::FILE* f, BoardDescription& b) {
            return ScanName(f, "PlatformObjectName:%255s\n", b.platformObjectName);
        },
        [](std::FILE* f, BoardDescription& b) {
            return ScanName(f, "MovePlatformObjectName:%255s\n", b.movePlatformObjectName);
        },
        [](std::FILE* f, BoardDescription& b) { return ScanInt(f, "LevelTimeout:%d\n", b.levelTimeout); },
        [](std::FILE* f, BoardDescription& b) { return ScanInt(f, "FishesToTake:%d\n", b.fishesToTake); },
    };
    // For each enemy type: count, object name, nude time, idle animation, jump animation and death
    // animation.
    static const char* const enemyFormats[2][6] = {
        {"Enemy1:%d\n", "Enemy1ObjectName:%255s\n", "Enemy1NudeTime:%d\n", "Enemy1NudeAnim:%d %d %f\n",
         "Enemy1JumpAnim:%d %d %f\n", "Enemy1DeathAnim:%d %d\n"},
        {"Enemy2:%d\n", "Enemy2ObjectName:%255s\n", "Enemy2NudeTime:%d\n", "Enemy2NudeAnim:%d %d %f\n",
         "Enemy2JumpAnim:%d %d %f\n", "Enemy2DeathAnim:%d %d\n"},
    };
    for (int type = 0; type < 2; ++type) {
        const char* const* format = enemyFormats[type];
        // The lambdas capture `format` and `type` by value, so each keeps its own row after the
        // loop ends; `format` points into a static table, which outlives them.
        keys.push_back([=](std::FILE* f, BoardDescription& b) { return ScanInt(f, format[0], b.enemies[type].count); });
        keys.push_back(
            [=](std::FILE* f, BoardDescription& b) { return ScanName(f, format[1], b.enemies[type].objectName); });
        keys.push_back(
            [=](std::FILE* f, BoardDescription& b) { return ScanInt(f, format[2], b.enemies[type].nudeTime); });
        keys.push_back([=](std::FILE* f, BoardDescription& b) { return ScanIdle(f, format[3], b.enemies[type]); });
        keys.push_back([=](std::FILE* f, BoardDescription& b) { return ScanJump(f, format[4], b.enemies[type]); });
        keys.push_back([=](std::FILE* f, BoardDescription& b) { return ScanDeath(f, format[5], b.enemies[type]); });
    }
    // Entry `kind` fills bonusCounts[kind], so these names must stay in the index order of
    // bonusCounts.
    static const char* const bonusFormats[BONUS_COUNT_KINDS] = {
        "AddLifeBonuses:%d\n", "VikingHelmetBonuses:%d\n", "SuperHeroeBonuses:%d\n",
        "FreezeBonuses:%d\n",  "FasterMovingBonuses:%d\n", "MoreFishesBonuses:%d\n",
        "SmallDiamonds:%d\n",  "LargeDiamonds:%d\n",       "Multiplexes:%d\n",
    };
    for (int kind = 0; kind < BONUS_COUNT_KINDS; ++kind)
        keys.push_back(
            [=](std::FILE* f, BoardDescription& b) { return ScanInt(f, bonusFormats[kind], b.bonusCounts[kind]); });
    // Plain functions with the key signature convert to std::function directly.
    keys.push_back(ScanWaterLevel);
    keys.push_back(ScanWaterColor);
    keys.push_back(ScanFog);
    keys.push_back(
        [](std::FILE* f, BoardDescription& b) { return ScanInt(f, "HeroeMovingSize:%d\n", b.heroeMovingSize); });
    return keys;
}

// Every character but a newline is the next cell.
void ReadMapInOrder(std::FILE* file, BoardDescription& board)
{
    // Filling starts at cellsRead and stops at kBoardCells or at the end of the file; skipping
    // newlines lets the map be laid out in rows of any width.
    while (board.cellsRead < kBoardCells) {
        const int c = std::fgetc(file);
        if (c == EOF)
            return;
        if (c != '\n')
            board.map[static_cast<std::size_t>(board.cellsRead++)] = c;
    }
}

// After a missing key the reading position says nothing about where the
// map starts; the map is always the end of the file.
void ReadMapFromEnd(std::FILE* file, BoardDescription& board)
{
    std::string letters;
    // Every remaining letter is gathered first, because only the tail of the file is known to be
    // the map.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c != '\n')
            letters.push_back(static_cast<char>(c));
    }
    // Only the last kBoardCells letters are kept: with 6 more than that left, `first` is 6 and the
    // six leading letters are dropped; with fewer, everything is taken and the map stays short.
    const std::size_t first = letters.size() > kBoardCells ? letters.size() - kBoardCells : 0;
    for (std::size_t i = first; i < letters.size(); ++i)
        board.map[static_cast<std::size_t>(board.cellsRead++)] = static_cast<unsigned char>(letters[i]);
}

} // namespace

bool ReadTextBoard(std::FILE* file, BoardDescription& board)
{
    // Built once on the first call and shared by every later call.
    static const auto keys = HeaderKeys();
    board.keysRead = 0;
    // Reading stops at the first key that fails, so keysRead counts the keys matched in order from
    // the start.
    for (const auto& key : keys) {
        if (!key(file, board))
            break;
        ++board.keysRead;
    }
    // With a short header the map is still recovered, but the read as a whole fails.
    if (board.keysRead < kBoardHeaderKeys) {
        ReadMapFromEnd(file, board);
        return false;
    }
    if (board.HasScriptedMoves()) {
        // The move list follows the header: heroeMovingSize integers, each after optional
        // whitespace. A short list marks the moves incomplete, and the map is then read from
        // wherever fscanf stopped.
        for (int i = 0; i < board.heroeMovingSize; ++i) {
            int move = 0;
            if (std::fscanf(file, " %d", &move) != 1) {
                board.movesComplete = false;
                break;
            }
            board.moves.push_back(move);
        }
    }
    ReadMapInOrder(file, board);
    return board.Complete();
}
