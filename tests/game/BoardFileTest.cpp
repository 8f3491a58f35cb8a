// The two board files: the text header with its exact formats, the binary
// records, both written back by the board tools' writers, and what a broken
// file of either kind loads.
#include "BoardSnapshot.h"
#include "GameplayTest.h"

#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/LevelRuntime.h"
#include "platform/Files.h"
#include "platform/GameRandom.h"
#include "scene/ByteReader.h"
#include "tools/boardfiles/BoardWriters.h"

#include <functional>
#include <random>

namespace {

// A board using most of what the format holds: every kind of letter, more
// bonuses and enemies than its letters give, a background, water and fog.
BoardDescription BusyBoard()
{
    // Row 0 is first. The letters cover floes, moving floes, items, both enemy kinds and 'D' in
    // the water row. The map is built so that every header field differs from its default.
    BoardDescription board = GameplayTest::SmallBoard({
        "111111111111",
        "1F1M1A1E1e11",
        "11Q1L1C1b1z1",
        "1Z1V1S1R1T1O",
        "111122113311",
        "1B1X11111111",
        "111111111111",
        "111111111111",
        "11111H111111",
        "1111111111I1",
        "1111IIII1111",
        "000D00000000",
    });
    // The value 103 is above one hundred, so loading this board marks a checkpoint, as the text
    // and binary load tests check.
    board.backGroundNr = 103;
    board.fishesToTake = 12;
    // The counts 4 and 3 exceed the single 'E' and 'e' letters, so the loader must add enemies at
    // random; the total of 7 is checked in TheTextAndBinaryFormsLoadTheSameBoard.
    board.enemies[0].count = 4;
    board.enemies[1].count = 3;
    for (int& count : board.bonusCounts)
        count = 3;
    // -7.25 is exactly representable as a float, so text and binary round trips can compare it for
    // equality.
    board.waterLevel = -7.25f;
    board.fogColor[0] = 10;
    board.fogColor[1] = 20;
    board.fogColor[2] = 30;
    return board;
}

class BoardFileTest : public GameplayTest {
protected:
    // The text is written to in.txt and read back in text mode. If the file cannot be opened, a
    // failure is recorded and a default board is returned. ReadTextBoard's result is ignored;
    // callers check keysRead, cellsRead and Complete() instead.
    BoardDescription ReadText(const std::string& text)
    {
        Write("in.txt", text);
        BoardDescription board;
        std::FILE* file = OpenFile("in.txt", "rt");
        EXPECT_NE(file, nullptr);
        if (file) {
            ReadTextBoard(file, board);
            std::fclose(file);
        }
        return board;
    }

    // A formatting failure is recorded with its error, but whatever text was produced is still
    // returned.
    static std::string Text(const BoardDescription& board)
    {
        std::string text, error;
        EXPECT_TRUE(FormatTextBoard(board, text, error)) << error;
        return text;
    }

    static std::string Binary(const BoardDescription& board)
    {
        std::string bytes, error;
        EXPECT_TRUE(EncodeBinaryBoard(board, bytes, error)) << error;
        return bytes;
    }

    // The reader walks the caller's bytes in place. complete, when given, receives whether the
    // whole record was read, while the returned board keeps every field read before the stop.
    static BoardDescription ReadBinary(const std::string& bytes, bool* complete = nullptr)
    {
        ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        BoardDescription board;
        const bool whole = ReadBinaryBoardRecord(in, board);
        if (complete)
            *complete = whole;
        return board;
    }

    // This is the per-difficulty collection path, Board/<difficulty>/Boards.bd.
    std::string BinaryPath() const { return "Board/" + std::to_string(Difficulty()) + "/Boards.bd"; }

    // Loads board `number` from a fresh start of the generator and clocks.
    std::string LoadFresh(int number)
    {
        // Clearing the board and resetting both the generator state and the clock before each load
        // makes two snapshots differ only through what the board files contain.
        EndLevelBoard();
        SetGameRandState(1);
        clock.Set(100000);
        LoadBoard(number);
        return BoardSnapshot();
    }

    static void EndLevelBoard() { ClearBoard(); }
};

// The header holds 33 keys in their fixed order. The counts in other tests follow from it:
// keysRead 28 stops just before Multiplexes, 6 stops before LevelTimeout, and 33 means the whole
// header was read. The nine bonus values 1 to 9 are listed in bonus-kind order. The water colour
// line has a blank after its colon, and the fog line begins with '/'.
const char* const kHandWrittenHeader = "BackGroundNr:4\n"
                                       "PlatformLifeTime:12\n"
                                       "PlatformBreakeTime:6\n"
                                       "MaxDisabledPlatforms:3\n"
                                       "PlatformObjectName:Floe\n"
                                       "MovePlatformObjectName:MovingFloe\n"
                                       "LevelTimeout:90\n"
                                       "FishesToTake:8\n"
                                       "Enemy1:2\n"
                                       "Enemy1ObjectName:L2_ENEMY1\n"
                                       "Enemy1NudeTime:4\n"
                                       "Enemy1NudeAnim:30 115 0.75\n"
                                       "Enemy1JumpAnim:0 18 0.28\n"
                                       "Enemy1DeathAnim:125 152\n"
                                       "Enemy2:1\n"
                                       "Enemy2ObjectName:L3_ENEMY2\n"
                                       "Enemy2NudeTime:6\n"
                                       "Enemy2NudeAnim:30 200 1\n"
                                       "Enemy2JumpAnim:0 16 0.3\n"
                                       "Enemy2DeathAnim:210 240\n"
                                       "AddLifeBonuses:1\n"
                                       "VikingHelmetBonuses:2\n"
                                       "SuperHeroeBonuses:3\n"
                                       "FreezeBonuses:4\n"
                                       "FasterMovingBonuses:5\n"
                                       "MoreFishesBonuses:6\n"
                                       "SmallDiamonds:7\n"
                                       "LargeDiamonds:8\n"
                                       "Multiplexes:9\n"
                                       "WaterLevel:-8.5\n"
                                       "WaterColorARGB: 200 10 20 30\n"
                                       "/FogRangeRGB: 500.5 1500 40 50 60\n"
                                       "HeroeMovingSize:0\n";

// Every row is identical, so any column test gives the same letter in all twelve rows.
std::string TwelveRows(const std::string& row)
{
    std::string map;
    for (int i = 0; i < 12; ++i)
        map += row + "\n";
    return map;
}

} // namespace

TEST_F(BoardFileTest, TextHeaderIsReadKeyByKeyInItsFixedFormats)
{
    const BoardDescription board = ReadText(std::string(kHandWrittenHeader) + TwelveRows("1111H1111111"));
    EXPECT_TRUE(board.Complete());
    EXPECT_EQ(board.backGroundNr, 4);
    EXPECT_EQ(board.platformLifeTime, 12);
    EXPECT_EQ(board.platformBreakTime, 6);
    EXPECT_EQ(board.maxDisabledPlatforms, 3);
    EXPECT_EQ(board.platformObjectName, "Floe");
    EXPECT_EQ(board.movePlatformObjectName, "MovingFloe");
    EXPECT_EQ(board.levelTimeout, 90);
    EXPECT_EQ(board.fishesToTake, 8);
    EXPECT_EQ(board.enemies[0], (BoardEnemyType{2, "L2_ENEMY1", 4, 30, 115, 0, 18, 0.28f, 125, 152}));
    EXPECT_EQ(board.enemies[1], (BoardEnemyType{1, "L3_ENEMY2", 6, 30, 200, 0, 16, 0.3f, 210, 240}));
    for (int kind = 0; kind < BONUS_COUNT_KINDS; ++kind)
        EXPECT_EQ(board.bonusCounts[kind], kind + 1);
    EXPECT_FLOAT_EQ(board.waterLevel, -8.5f);
    EXPECT_EQ(board.waterColor[0], 200);
    EXPECT_EQ(board.waterColor[3], 30);
    EXPECT_FLOAT_EQ(board.fogStart, 500.5f);
    EXPECT_FLOAT_EQ(board.fogEnd, 1500.0f);
    EXPECT_EQ(board.fogColor[2], 60);
    // Rows 0 and 11 both show 'H' at column 4 because each of the twelve rows is "1111H1111111".
    EXPECT_EQ(board.Letter(4, 0), 'H');
    EXPECT_EQ(board.Letter(4, 11), 'H');
}

TEST_F(BoardFileTest, TheSlashAfterTheWaterAndFogLinesIsOptional)
{
    std::string withoutSlash = kHandWrittenHeader;
    // Replacing one character with nothing deletes the '/' in front of FogRangeRGB.
    withoutSlash.replace(withoutSlash.find("/Fog"), 1, "");
    std::string withSlash = kHandWrittenHeader;
    // A replace of length 0 inserts '/' in front of HeroeMovingSize, right after the fog line.
    withSlash.replace(withSlash.find("HeroeMovingSize"), 0, "/");
    EXPECT_EQ(ReadText(withoutSlash + TwelveRows("111111111111")),
              ReadText(kHandWrittenHeader + TwelveRows("111111111111")));
    EXPECT_EQ(ReadText(withSlash + TwelveRows("111111111111")),
              ReadText(kHandWrittenHeader + TwelveRows("111111111111")));
}

TEST_F(BoardFileTest, NoFishQuotaReadsNoMoveCodesEvenBeforeADigitMap)
{
    std::string header = kHandWrittenHeader;
    // The 17 characters are exactly "HeroeMovingSize:0". The new value of 1000 is followed by map
    // rows made of digits, which could be mistaken for move codes.
    header.replace(header.find("HeroeMovingSize:0"), 17, "HeroeMovingSize:1000");
    const BoardDescription read = ReadText(header + TwelveRows("000000111111"));
    EXPECT_TRUE(read.Complete());
    EXPECT_TRUE(read.moves.empty());
    EXPECT_EQ(read.Letter(0, 0), '0');
    EXPECT_EQ(read.Letter(11, 11), '1');

    // The board read back is written as board 1 and loaded, to see how the runtime flags it.
    WriteTextBoard(read);
    LoadBoard(1);
    EXPECT_EQ(board.noFishQuota, 1);
    EXPECT_EQ(board.isScripted, 0);
}

TEST_F(BoardFileTest, AScriptedBoardReadsItsMovesAndShowsItsFirstBonus)
{
    std::string header = kHandWrittenHeader;
    // The four codes are spread over two lines, one with a leading blank, and all four are read.
    header.replace(header.find("HeroeMovingSize:0"), 17, "HeroeMovingSize:4\n 2 2\n4 1");
    const BoardDescription read = ReadText(header + TwelveRows("111111111111"));
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(read.moves, (std::vector<int>{2, 2, 4, 1}));

    BoardDescription scripted = SmallBoard(std::vector<std::string>(12, "111111111111"));
    scripted.heroeMovingSize = 3;
    scripted.moves = {4, 4, 1};
    scripted.bonusCounts[BONUS_SUPER_HEROE] = 1;
    scripted.bonusCounts[BONUS_FASTER_MOVING] = 1;
    LoadTextBoard(scripted);
    EXPECT_EQ(board.isScripted, 1);
    EXPECT_EQ(board.scriptedMoves, (std::deque<int>{4, 4, 1}));
    EXPECT_EQ(board.demoBonusKind, 3) << "FasterMoving comes before SuperHeroe";
}

TEST_F(BoardFileTest, WindowsLineEndsGiveTheSameBoard)
{
    const std::string text = Text(BusyBoard());
    std::string crlf;
    // Each '\n' becomes "\r\n"; every other byte is copied unchanged.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Write("Board/1/Board2.txt", text);
    const std::string plain = LoadFresh(2);
    Write("Board/1/Board2.txt", crlf);
    EXPECT_EQ(LoadFresh(2), plain);
}

TEST_F(BoardFileTest, AMissingKeyKeepsTheKeysBeforeItAndTheMap)
{
    BoardDescription original = BusyBoard();
    std::string text = Text(original);
    const auto line = text.find("Multiplexes:");
    // The erase runs from the start of the Multiplexes line through its newline, so no blank line
    // is left behind.
    text.erase(line, text.find('\n', line) + 1 - line);
    const BoardDescription board = ReadText(text);
    EXPECT_FALSE(board.Complete());
    EXPECT_EQ(board.keysRead, 28);
    // LargeDiamonds is the key just before the gap, so it keeps BusyBoard's value of 3;
    // Multiplexes falls back to 0.
    EXPECT_EQ(board.bonusCounts[BONUS_LARGE_DIAMONDS], 3);
    EXPECT_EQ(board.bonusCounts[BONUS_MULTIPLEXES], 0);
    EXPECT_FLOAT_EQ(board.waterLevel, -9.0f) << "later keys keep their defaults";
    EXPECT_EQ(board.map, original.map);
    EXPECT_EQ(board.cellsRead, kBoardCells);
}

TEST_F(BoardFileTest, AValueThatDoesNotParseEndsTheHeaderThere)
{
    std::string text = Text(BusyBoard());
    // The 15 characters are "LevelTimeout:60", the value the writer produced for this board. Six
    // keys precede it, and levelTimeout keeps the fresh board's 0, yet the map is still read in
    // full.
    text.replace(text.find("LevelTimeout:60"), 15, "LevelTimeout:soon");
    const BoardDescription board = ReadText(text);
    EXPECT_EQ(board.keysRead, 6);
    EXPECT_EQ(board.movePlatformObjectName, "MovingFloe");
    EXPECT_EQ(board.levelTimeout, 0);
    EXPECT_EQ(board.map, BusyBoard().map);
}

TEST_F(BoardFileTest, ALongObjectNameIsCutAndEndsTheHeaderInsteadOfOverflowing)
{
    std::string text = Text(BusyBoard());
    // The 23 characters are "PlatformObjectName:Floe". The name is stored cut to 255 letters and
    // counts as the fifth key read; the header stops after it, and the map still loads.
    text.replace(text.find("PlatformObjectName:Floe"), 23, "PlatformObjectName:" + std::string(300, 'W'));
    const BoardDescription board = ReadText(text);
    EXPECT_EQ(board.platformObjectName, std::string(255, 'W'));
    EXPECT_EQ(board.keysRead, 5);
    EXPECT_EQ(board.map, BusyBoard().map);
}

TEST_F(BoardFileTest, TextToBinaryToTextToBinaryGivesTheSameBytes)
{
    // The scripted variant adds moves, a crouch value and an uneven fog start. These are values
    // that a text form written with too few digits would not bring back equal.
    BoardDescription scripted = BusyBoard();
    scripted.heroeMovingSize = 5;
    scripted.moves = {1, 2, 3, 4, 2};
    scripted.enemies[0].crouch = 0.1f;
    scripted.fogStart = 123.456f;
    for (const BoardDescription& original : {BusyBoard(), scripted}) {
        // The chain is text, then read, then binary, then read, then text, then read, then binary
        // again. Equal bytes at both binary stages and an equal board show that neither form loses
        // a field.
        const std::string binary1 = Binary(ReadText(Text(original)));
        bool complete = false;
        const BoardDescription fromBinary = ReadBinary(binary1, &complete);
        EXPECT_TRUE(complete);
        const std::string binary2 = Binary(ReadText(Text(fromBinary)));
        EXPECT_EQ(binary1, binary2);
        EXPECT_EQ(fromBinary, original);
    }
}

TEST_F(BoardFileTest, TheTextAndBinaryFormsLoadTheSameBoard)
{
    // The first board exists only so that the busy board is the second record of the collection,
    // matching its text file name Board2.txt.
    BoardDescription first = SmallBoard(std::vector<std::string>(12, "H11111111111"));
    const BoardDescription busy = BusyBoard();
    Write("Board/1/Board2.txt", Text(busy));
    const std::string fromText = LoadFresh(2);
    EXPECT_EQ(board.isCheckpoint, 1);
    // The seven enemies are BusyBoard's counts of 4 and 3, reached by adding random enemies to the
    // one letter of each kind.
    EXPECT_EQ(board.enemies.size(), 7u);
    Write(BinaryPath(), Binary(first) + Binary(busy));
    // With the text file removed, board 2 can come only from the collection, so equal snapshots
    // mean both forms load identically.
    std::filesystem::remove(dir.Path() / "Board/1/Board2.txt");
    EXPECT_EQ(LoadFresh(2), fromText);
}

TEST_F(BoardFileTest, ABoardBeyondTheCollectionIsReadFromItsTextFile)
{
    // The collection holds a single record, so board 2 lies beyond it and has to come from its
    // text file, while board 1 still comes from the collection.
    Write(BinaryPath(), Binary(SmallBoard(std::vector<std::string>(12, "111111111111"))));
    WriteTextBoard(SmallBoard(std::vector<std::string>(12, "222222222222")), 2);
    LoadBoard(2);
    ASSERT_FALSE(board.platforms.empty());
    EXPECT_EQ(board.cellLetter[0][0], '2');
    ClearBoard();
    LoadBoard(1);
    EXPECT_EQ(board.cellLetter[0][0], '1');
}

TEST_F(BoardFileTest, NeitherFileLeavesTheBoardEmpty)
{
    // No file exists for board 5. The board stays empty, and the hero start column stays at -1.
    LoadBoard(5);
    EXPECT_TRUE(board.platforms.empty());
    EXPECT_TRUE(board.items.empty());
    EXPECT_EQ(board.cellState[0][0], 0);
    EXPECT_EQ(board.heroStartColumn, -1);
}

// keysRead and movesComplete are the values the partial record must report after its spoil.
struct TruncatedRecordCase {
    const char* name;
    std::function<void(std::string&)> spoil;
    int keysRead;
    bool movesComplete;
};

class BinaryRecordEnds : public BoardFileTest, public testing::WithParamInterface<TruncatedRecordCase> {};

// The moves {2, 4} place two move ints after HeroeMovingSize, which the MovesRunPastTheFile offset
// relies on. backGroundNr is the first field, so it survives every spoil.
TEST_P(BinaryRecordEnds, CleanlyWithWhatWasRead)
{
    BoardDescription scripted = BusyBoard();
    scripted.heroeMovingSize = 2;
    scripted.moves = {2, 4};
    std::string bytes = Binary(scripted);
    GetParam().spoil(bytes);
    bool complete = true;
    const BoardDescription board = ReadBinary(bytes, &complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(board.keysRead, GetParam().keysRead);
    EXPECT_EQ(board.movesComplete, GetParam().movesComplete);
    EXPECT_EQ(board.backGroundNr, 103);

    Write(BinaryPath(), bytes);
    LoadBoard(1);
    // The local board variable shadows the global one, so ::board is named explicitly. A partly
    // read record still loads with its background, which makes it a checkpoint.
    EXPECT_EQ(::board.isCheckpoint, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BoardFile, BinaryRecordEnds,
    testing::Values(
        // The length of PlatformObjectName, after four ints.
        TruncatedRecordCase{"NameLongerThan255",
                            [](std::string& b) {
                                // Bytes 16 to 19 hold the name length in little-endian order.
                                // Setting byte 16 to 0 and byte 17 to 1 turns the length of 4 for
                                // "Floe" into 256, one past the limit. The NegativeNameLength case
                                // sets the top byte to 0x80, which makes the length negative. In
                                // both cases reading stops after four keys.
                                b[16] = 0;
                                b[17] = 1;
                            },
                            4, true},
        TruncatedRecordCase{"NegativeNameLength", [](std::string& b) { b[19] = '\x80'; }, 4, true},
        // HeroeMovingSize is the int before the two moves and the map.
        TruncatedRecordCase{"MovesRunPastTheFile",
                            [](std::string& b) {
                                // From the end, the record holds 144 map ints, two move ints and
                                // then HeroeMovingSize, so HeroeMovingSize starts 4 * 147 = 588
                                // bytes before the end. Writing FF FF FF 7F makes it 2147483647,
                                // which the remaining bytes cannot satisfy.
                                const std::size_t at = b.size() - 4 * (144 + 2 + 1);
                                b[at] = '\xFF';
                                b[at + 1] = '\xFF';
                                b[at + 2] = '\xFF';
                                b[at + 3] = '\x7F';
                            },
                            33, false},
        TruncatedRecordCase{"FileEndsInTheMap", [](std::string& b) { b.resize(b.size() - 10); }, 33, true}),
    [](const testing::TestParamInfo<TruncatedRecordCase>& info) { return std::string(info.param.name); });

// The generator is seeded with 7, so the 100 rounds are repeatable. Each round corrupts 1 to 8
// random bytes of both forms. The text is always cut to a random length, and the binary on every
// third round. Each round is then loaded once from text alone and once with the collection
// present.
TEST_F(BoardFileTest, AnyBytesLoadWithoutCrashOrHang)
{
    const std::string text = Text(BusyBoard());
    const std::string binary = Binary(BusyBoard());
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        std::string spoiltText = text, spoiltBinary = binary;
        for (int i = 0; i < 1 + round % 8; ++i) {
            spoiltText[random() % spoiltText.size()] = static_cast<char>(random() % 256);
            spoiltBinary[random() % spoiltBinary.size()] = static_cast<char>(random() % 256);
        }
        // The modulus is size + 1, so lengths from 0 to the full size are possible, including an
        // empty file.
        spoiltText.resize(random() % (spoiltText.size() + 1));
        if (round % 3 == 0)
            spoiltBinary.resize(random() % (spoiltBinary.size() + 1));
        for (const bool useBinary : {false, true}) {
            // The collection is removed first so that the text-only pass cannot read a collection
            // left by the previous pass.
            std::filesystem::remove(dir.Path() / BinaryPath());
            if (useBinary)
                Write(BinaryPath(), spoiltBinary);
            Write("Board/1/Board1.txt", spoiltText);
            ClearBoard();
            LoadBoard(1);
            // Each cell may carry only the five known state bits, and at most one platform per
            // cell can exist, giving at most 144.
            for (int c = 0; c < 12; ++c)
                for (int r = 0; r < 12; ++r)
                    ASSERT_EQ(board.cellState[c][r] &
                                  ~(CELL_PLATFORM | CELL_SOLID | CELL_HIDDEN | CELL_ENEMY | CELL_HEAVY),
                              0);
            ASSERT_LE(board.platforms.size(), 144u);
        }
    }
}
