// Loading a board: the letter table, the header values, the random fill and
// the final board's enemies.
#include "GameplayTest.h"

#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"

namespace {

class BoardLoaderTest : public GameplayTest {
protected:
    static int CountItems(int kind)
    {
        int n = 0;
        for (const auto& item : board.items)
            n += item->kind == kind ? 1 : 0;
        return n;
    }
    static int CountEnemies(int type)
    {
        int n = 0;
        for (const auto& enemy : board.enemies)
            n += enemy->type == type ? 1 : 0;
        return n;
    }
};

const std::vector<std::string> kEveryLetter = {
    "0123AEFMORST", // row 0
    "VXZezBCLQbID",
    "H1111111111?",
    "000000000000",
    "000000000000",
    "000000000000",
    "000000000000",
    "000000000000",
    "000000000000",
    "000000000000",
    "000000000000",
    "000000000000",
};

} // namespace

TEST_F(BoardLoaderTest, EveryMapLetterMakesItsPlatformItemOrEnemy)
{
    LoadMap(kEveryLetter);

    struct Cell {
        int column, row, state, platformKind;
    };
    const Cell cells[] = {
        {0, 0, 0, 0},
        {1, 0, 3, PLATFORM_PLAIN},
        {2, 0, 3, PLATFORM_MOVING_X},
        {3, 0, 3, PLATFORM_MOVING_Z},
        {4, 0, 3, PLATFORM_CARRIER},
        {5, 0, 3, PLATFORM_CARRIER},
        {9, 1, 3, PLATFORM_MINE},
        {10, 1, 7, PLATFORM_HIDDEN},
        {11, 1, CELL_HEAVY, 0},
        {0, 2, 3, PLATFORM_PLAIN},
        {11, 2, 3, 0}, // unknown letter: solid, but no platform
    };
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.column << "," << cell.row);
        EXPECT_EQ(board.cellState[cell.column][cell.row], cell.state);
        const CGPlatformObject* platform = FindPlatform(cell.column, cell.row);
        if (cell.platformKind == 0) {
            EXPECT_EQ(platform, nullptr);
        } else {
            ASSERT_NE(platform, nullptr);
            EXPECT_EQ(platform->kind, cell.platformKind);
            EXPECT_FLOAT_EQ(platform->GetX(), 64.0f * cell.column);
            EXPECT_FLOAT_EQ(platform->GetZ(), 64.0f * cell.row);
        }
    }
    EXPECT_EQ(board.cellLetter[6][0], 'F');
    EXPECT_EQ(board.cellLetter[11][2], '?');
    EXPECT_EQ(board.heroStartColumn, 0);
    EXPECT_EQ(board.heroStartRow, 2);
    // 'I' is the invisible floe where the fish go to the wife.
    EXPECT_FLOAT_EQ(FindPlatform(10, 1)->scale, 0.001f);

    EXPECT_EQ(CountItems(ITEM_FISH), 2);          // F, Q
    EXPECT_EQ(CountItems(ITEM_MARLIN), 1);        // M
    EXPECT_EQ(CountItems(ITEM_ADD_LIFE), 2);      // A, L
    EXPECT_EQ(CountItems(ITEM_FAST_MOVE), 2);     // T, b
    EXPECT_EQ(CountItems(ITEM_LARGE_DIAMOND), 2); // Z, C
    EXPECT_EQ(CountItems(ITEM_SMALL_DIAMOND), 1);
    EXPECT_EQ(CountItems(ITEM_MORE_FISHES), 1);
    EXPECT_EQ(CountItems(ITEM_SNOW_STORM), 1);
    EXPECT_EQ(CountItems(ITEM_SUPER_HEROE), 1);
    EXPECT_EQ(CountItems(ITEM_VIKING_HELMET), 1);
    EXPECT_EQ(CountEnemies(1), 1);
    EXPECT_EQ(CountEnemies(2), 1);
    EXPECT_EQ(board.platforms.size(), 33u);
}
