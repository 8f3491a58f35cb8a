// What boardcheck reports about a board, and the collections boardc writes.
#include "GameplayTest.h"

#include "tools/boardfiles/BoardChecks.h"
#include "tools/boardfiles/BoardWriters.h"

#include <functional>

namespace {

// A sound board: the hero can reach the delivery floes and eight fish.
std::vector<std::string> SoundMap()
{
    // The twelve strings are rows 0 to 11 in order, each twelve letters wide, so string index
    // equals row. The hero letter 'H' sits at column 6 of row 9. The four 'I' cells are columns 4
    // to 7 of row 10. The border letters are all '0'.
    return {"000000000000", "011111111110", "01F1112111M0", "011BX11111E0", "011111131110", "0111e1111110",
            "01111z111110", "011111111110", "011111111110", "011111H11110", "0111IIII1110", "000000000000"};
}

// One row of the parameter table. The spoil callback mutates a freshly built board, and fault is
// the exact single line CheckBoard must return. The name becomes the test's suffix through the
// lambda at the end of the instantiation.
struct FaultCase {
    const char* name;
    std::function<void(BoardDescription&)> spoil;
    std::string fault; // empty: none
};

// The fixture adds nothing beyond the parameter; every case runs the same body.
class BoardFaults : public testing::TestWithParam<FaultCase> {};

// The map is stored flat and row-major, twelve letters per row. For example, column 3 of row 2 is
// index 12 * 2 + 3 = 27. Callers keep column and row within 0 to 11.
void SetCell(BoardDescription& board, int column, int row, char letter)
{
    board.map[static_cast<std::size_t>(12 * row + column)] = letter;
}

} // namespace

TEST_P(BoardFaults, AreReportedOneLineEach)
{
    // The quota of 8 is set before spoil runs, so a case can still override it. DeliveryCutOff
    // lowers it to 0 and QuotaTooHigh raises it to 200.
    BoardDescription board = GameplayTest::SmallBoard(SoundMap());
    board.fishesToTake = 8;
    GetParam().spoil(board);
    const std::vector<std::string> faults = CheckBoard(board);
    if (GetParam().fault.empty()) {
        // The streamed message is evaluated only when the expectation fails, that is, when faults
        // is non-empty, so front() is never called on an empty vector here.
        EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
        // ASSERT stops the test before faults[0] is read if the count is wrong. The conditional
        // avoids front() when no fault was reported at all.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults.front());
        EXPECT_EQ(faults[0], GetParam().fault);
    }
}

INSTANTIATE_TEST_SUITE_P(BoardChecks, BoardFaults,
                         testing::Values(FaultCase{"SoundBoard", [](BoardDescription&) {}, ""},
                                         FaultCase{"MissingKey", [](BoardDescription& b) { b.keysRead = 28; },
                                                   "key Multiplexes is missing or cannot be read"},
                                         FaultCase{"ShortMap", [](BoardDescription& b) { b.cellsRead = 100; },
                                                   "the map has 100 letters, not 144"},
                                         FaultCase{"MissingMoves",
                                                   [](BoardDescription& b) {
                                                       // A declared count of 3 with a single code and
                                                       // movesComplete false must produce the count
                                                       // message, which names both numbers.
                                                       b.heroeMovingSize = 3;
                                                       b.moves = {1};
                                                       b.movesComplete = false;
                                                   },
                                                   "HeroeMovingSize 3 but only 1 move codes follow"},
                                         FaultCase{"UnknownLetter", [](BoardDescription& b) { SetCell(b, 3, 2, 'q'); },
                                                   "unknown map letter 'q' (code 113) at column 3, row 2"},
                                         FaultCase{"StartOnWater", [](BoardDescription& b) { SetCell(b, 6, 9, '0'); },
                                                   "the hero starts on column 6, row 9, which has no floe"},
                                         FaultCase{"NoStartLetterButFloesBesideTheWife",
                                                   [](BoardDescription& b) { SetCell(b, 6, 9, '1'); }, ""},
                                         FaultCase{"DeliveryCutOff",
                                                   [](BoardDescription& b) {
                                                       // Water all around the start but for one floe.
                                                       b.fishesToTake = 0;
                                                       // Rows 8 and 10 become water, and row 9 becomes
                                                       // water except column 6, which keeps 'H', and column
                                                       // 7, which becomes a floe. The only 'I' left is
                                                       // column 5 of row 10. That cell meets the start at
                                                       // (6,9) only corner to corner, and CheckBoard must
                                                       // call it unreachable. With the quota at 0, the
                                                       // delivery fault is the only one expected.
                                                       for (int column = 1; column <= 10; ++column) {
                                                           SetCell(b, column, 8, '0');
                                                           // Column 5 of row 10 is the lone delivery cell;
                                                           // every other cell of that row turns to water.
                                                           SetCell(b, column, 10, column == 5 ? 'I' : '0');
                                                           // Column 6 is skipped so the hero letter at (6,9)
                                                           // stays in place.
                                                           if (column != 6)
                                                               SetCell(b, column, 9, column == 7 ? '1' : '0');
                                                       }
                                                   },
                                                   "no delivery cell ('I') can be reached from the hero's start"},
                                         FaultCase{"QuotaTooHigh", [](BoardDescription& b) { b.fishesToTake = 200; },
                                                   "FishesToTake 200 cannot be met: the hero can reach 92 fish"},
                                         FaultCase{"ScriptedBoardsNeedNoDelivery",
                                                   [](BoardDescription& b) {
                                                       // With one move code present, row 10's 'I' cells at
                                                       // columns 4 to 7 are turned into plain floes,
                                                       // leaving no delivery cell. The board must still
                                                       // pass with no fault.
                                                       b.heroeMovingSize = 1;
                                                       b.moves = {2};
                                                       for (int column = 4; column <= 7; ++column)
                                                           SetCell(b, column, 10, '1');
                                                   },
                                                   ""}),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Two records are encoded and concatenated. The second differs only in backGroundNr, which shows
// that the records come back in their written order.
TEST(BoardCollection, IsReadRecordByRecordUntilOneIsCutShort)
{
    BoardDescription first = GameplayTest::SmallBoard(SoundMap());
    BoardDescription second = first;
    second.backGroundNr = 7;
    std::string a, b, error;
    ASSERT_TRUE(EncodeBinaryBoard(first, a, error));
    ASSERT_TRUE(EncodeBinaryBoard(second, b, error));
    std::vector<BoardDescription> boards;
    // Both records parse, so boards holds two entries and the call returns true.
    ASSERT_TRUE(ReadCollection(a + b, boards, error)) << error;
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[1].backGroundNr, 7);
    // The vector is cleared so the count checked below comes from the second read alone.
    boards.clear();
    // Only the first 40 bytes of the second record are kept. The first record still loads, the
    // call fails, and the error numbers records from 1.
    EXPECT_FALSE(ReadCollection(a + b.substr(0, 40), boards, error));
    EXPECT_EQ(boards.size(), 1u);
    EXPECT_EQ(error, "record 2 is cut short or malformed");
}

// The text form rejects a name with a blank, while the binary form accepts it. The binary form
// rejects a 256-letter name. A newline map letter is refused as text, with its code, column and
// row in the message. A move count of 2 with only one code is refused by both writers.
TEST(BoardCollection, WritersRefuseWhatTheirFormCannotHold)
{
    BoardDescription board = GameplayTest::SmallBoard(SoundMap());
    std::string out, error;
    board.platformObjectName = "Two Words";
    EXPECT_FALSE(FormatTextBoard(board, out, error));
    EXPECT_TRUE(EncodeBinaryBoard(board, out, error)) << "the collection holds blanks";
    board.platformObjectName = std::string(256, 'N');
    EXPECT_FALSE(EncodeBinaryBoard(board, out, error));
    // The name is restored so that the next refusal comes from the map letter alone.
    board.platformObjectName = "Floe";
    board.map[5] = '\n';
    EXPECT_FALSE(FormatTextBoard(board, out, error));
    // Index 5 of the flat map is column 5 of row 0, by the same 12 * row + column layout that
    // SetCell uses.
    EXPECT_EQ(error, "map letter code 10 at column 5, row 0 cannot be written as text");
    // The map letter is restored so that the last two refusals come only from the declared moves
    // outnumbering the codes.
    board.map[5] = '1';
    board.heroeMovingSize = 2;
    board.moves = {1};
    EXPECT_FALSE(FormatTextBoard(board, out, error));
    EXPECT_FALSE(EncodeBinaryBoard(board, out, error));
}

TEST(BoardCollection, TheMapGridShowsTheFarRowFirst)
{
    // MapGrid prints row 11 first. Each line is a two-wide row label, " | ", then the letters
    // separated by blanks; row 9 shows 'H' at column 6.
    const std::string grid = MapGrid(GameplayTest::SmallBoard(SoundMap()));
    EXPECT_EQ(grid.substr(0, grid.find('\n')), "11 | 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_NE(grid.find(" 9 | 0 1 1 1 1 1 H 1 1 1 1 0\n"), std::string::npos);
}
