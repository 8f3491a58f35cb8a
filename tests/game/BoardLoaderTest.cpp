// Loading a board: the letter table, the header values, the random fill and
// the final board's enemies.
#include "BoardSnapshot.h"
#include "GameplayTest.h"

#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/LevelRuntime.h"
#include "game/PlacementSeed.h"
#include "game/Platform.h"
#include "platform/GameRandom.h"
#include "render/BackgroundObjects.h"
#include "gfx/RenderGlobals.h"
#include "render/Water.h"
#include "tools/boardfiles/BoardWriters.h"

#include <cstring>
#include <limits>
#include <set>

namespace {

class BoardLoaderTest : public GameplayTest {
protected:
    // Both helpers scan the global board's lists and count entries whose kind or type matches.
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

// Rows 0 and 1 hold every map letter once. 'H' starts row 2, and '?' stands as an unknown letter
// at column 11 of row 2.
const std::vector<std::string> kEveryLetter = {
    "0123AEFMORST", // row 0
    "VXZezBCLQbID", "H1111111111?", "000000000000", "000000000000", "000000000000", "000000000000",
    "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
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
        {5, 0, 3 | CELL_ENEMY, PLATFORM_CARRIER},
        {3, 1, 3 | CELL_ENEMY | CELL_HEAVY, PLATFORM_CARRIER},
        {9, 1, 3, PLATFORM_MINE},
        {10, 1, 7, PLATFORM_HIDDEN},
        {11, 1, CELL_HEAVY, 0},
        {0, 2, 3, PLATFORM_PLAIN},
        {11, 2, 3, 0}, // unknown letter: solid, but no platform
    };
    // SCOPED_TRACE adds the cell's column and row to any failure inside the loop.
    for (const Cell& cell : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.column << "," << cell.row);
        EXPECT_EQ(board.cellState[cell.column][cell.row], cell.state);
        const CGPlatformObject* platform = FindPlatform(cell.column, cell.row);
        if (cell.platformKind == 0) {
            EXPECT_EQ(platform, nullptr);
        } else {
            ASSERT_NE(platform, nullptr);
            EXPECT_EQ(platform->kind, cell.platformKind);
            // Platforms sit 64 units apart, so column 3 lies at x = 192.
            EXPECT_FLOAT_EQ(platform->GetX(), 64.0f * cell.column);
            EXPECT_FLOAT_EQ(platform->GetZ(), 64.0f * cell.row);
        }
    }
    // cellLetter keeps the raw map letter, including an unknown one such as '?'.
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
    // The count is 33: columns 1 to 11 of row 0, columns 0 to 10 of row 1 (without 'D') and
    // columns 0 to 10 of row 2 (without '?').
    EXPECT_EQ(board.platforms.size(), 33u);
}

namespace {

// Rows 0 to 10 are filled with the given letter, and row 11 is all water.
std::vector<std::string> Plain(char fill = '1')
{
    std::vector<std::string> map(12, std::string(12, fill));
    map[11] = "000000000000";
    return map;
}

// Little-endian fields of a background scene file.
struct SceneBytes {
    std::string data;
    SceneBytes& Int(std::int32_t value)
    {
        // The loop pushes the lowest byte first, so 3 becomes 03 00 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
        return *this;
    }
    SceneBytes& Real(float value)
    {
        std::int32_t bits;
        // memcpy copies the float's bit pattern into an int without breaking aliasing rules.
        std::memcpy(&bits, &value, sizeof bits);
        return Int(bits);
    }
    SceneBytes& Object(const std::string& name, float x, float yaw, float scale)
    {
        Int(static_cast<std::int32_t>(name.size()));
        data += name;
        // After the length and the name come seven floats. The tests check the first as x, the
        // second as y, the fifth as yaw and the seventh as scale.
        return Real(x).Real(2).Real(3).Real(0.5f).Real(yaw).Real(0).Real(scale);
    }
};

} // namespace

TEST_F(BoardLoaderTest, FishLettersCountTowardsTheQuotaAMarlinForFive)
{
    std::vector<std::string> map = Plain();
    map[0] = "FFM111111111";
    BoardDescription description = SmallBoard(map);
    description.fishesToTake = 7;
    LoadTextBoard(description);
    // With a quota of 10, two fish plus a marlin worth five leave 3 to place, so fish total 5. The
    // random ones land in rows 1 to 10, since row 0 keeps its letters and row 11 is water.
    EXPECT_EQ(CountItems(ITEM_FISH), 2) << "2 fish and a marlin meet a quota of 7";
    EXPECT_EQ(CountItems(ITEM_MARLIN), 1);

    description.fishesToTake = 10;
    ClearBoard();
    LoadTextBoard(description);
    EXPECT_EQ(CountItems(ITEM_FISH), 5);
    // Random fish change their cell letter to 'F', which is how the scattered three are counted.
    int scattered = 0;
    for (int c = 0; c < 12; ++c)
        for (int r = 1; r < 11; ++r)
            scattered += board.cellLetter[c][r] == 'F' ? 1 : 0;
    EXPECT_EQ(scattered, 3);
}

TEST_F(BoardLoaderTest, BonusCountsBelowTheLettersPlaceNothingMore)
{
    std::vector<std::string> map = Plain();
    map[0] = "AAVVzZ111111";
    BoardDescription description = SmallBoard(map);
    description.bonusCounts[BONUS_ADD_LIFE] = 1;       // below the letters
    description.bonusCounts[BONUS_VIKING_HELMET] = 2;  // as many as the letters
    description.bonusCounts[BONUS_SMALL_DIAMONDS] = 4; // three more
    description.bonusCounts[BONUS_FREEZE] = 2;         // none on the map
    description.bonusCounts[BONUS_MULTIPLEXES] = 5;    // nothing to place
    LoadTextBoard(description);
    // The letters are kept even when the count is below them. The expected total of 11 is 2
    // add-life, 2 helmets, 4 small diamonds (one 'z' plus three random), 2 snow storms, and 1
    // large diamond from the single 'Z'.
    EXPECT_EQ(CountItems(ITEM_ADD_LIFE), 2);
    EXPECT_EQ(CountItems(ITEM_VIKING_HELMET), 2);
    EXPECT_EQ(CountItems(ITEM_SMALL_DIAMOND), 4);
    EXPECT_EQ(CountItems(ITEM_SNOW_STORM), 2);
    EXPECT_EQ(CountItems(ITEM_LARGE_DIAMOND), 1);
    EXPECT_EQ(board.items.size(), 11u);
    for (const auto& item : board.items) {
        // Every item, from a letter or placed at random, stands on a carrier floe, and its cell
        // letter is no longer '1'.
        EXPECT_EQ(FindPlatform(item->column, item->row)->kind, PLATFORM_CARRIER);
        EXPECT_NE(board.cellLetter[item->column][item->row], '1');
    }
}

TEST_F(BoardLoaderTest, RandomFishAvoidTheHeroStartAndEnemies)
{
    std::vector<std::string> map = Plain('0');
    map[0] = "H1E11e000000";
    BoardDescription description = SmallBoard(map);
    description.fishesToTake = 5;
    LoadTextBoard(description);
    // Only (1,0), (3,0) and (4,0) qualify; the rest of the quota finds no floe.
    EXPECT_EQ(CountItems(ITEM_FISH), 3);
    // The cells checked are the hero start (0,0) and the enemy letters at (2,0) and (5,0).
    EXPECT_EQ(FindItem(0, 0), nullptr);
    EXPECT_EQ(FindItem(2, 0), nullptr);
    EXPECT_EQ(FindItem(5, 0), nullptr);
}

TEST_F(BoardLoaderTest, RandomEnemiesStandOnPlainFloesOnly)
{
    std::vector<std::string> map = Plain('0');
    map[0] = "H1F1I1X1B1ED";
    BoardDescription description = SmallBoard(map);
    description.enemies[0].count = 7; // one from the map, the rest at random
    LoadTextBoard(description);
    // Only the five plain floes of columns 1, 3, 5, 7 and 9 take one.
    std::set<int> columns;
    for (const auto& enemy : board.enemies) {
        // All enemies stay in row 0, the only row with floes. The 'E' at column 10 supplies the
        // seventh column in the expected set.
        EXPECT_EQ(enemy->row, 0);
        columns.insert(enemy->column);
    }
    EXPECT_EQ(board.enemies.size(), 6u);
    EXPECT_EQ(columns, (std::set<int>{1, 3, 5, 7, 9, 10}));
    int column = 0, row = 0;
    EXPECT_EQ(FindEnemyCell(column, row), 0);
}

TEST_F(BoardLoaderTest, WithoutAnHCellTheHeroStartsBesideTheWife)
{
    LoadMap(Plain());
    EXPECT_EQ(board.heroStartColumn, -1);
    std::set<int> columns;
    // Twenty draws should show both possible start columns, 5 and 6, always in row 9 and always
    // with a return of 1.
    for (int i = 0; i < 20; ++i) {
        int column = 0, row = 0;
        EXPECT_EQ(GetHeroStartCell(column, row), 1);
        EXPECT_EQ(row, 9);
        columns.insert(column);
    }
    EXPECT_EQ(columns, (std::set<int>{5, 6}));
}

TEST_F(BoardLoaderTest, TheFinalBoardFromTextCyclesTheBuiltInEnemies)
{
    BoardDescription description = SmallBoard(Plain());
    description.enemies[0].count = 4;
    description.enemies[1].count = 2;
    WriteTextBoard(description, kFinalBoard);
    LoadBoard(kFinalBoard);
    std::vector<std::string> names;
    for (const auto& enemy : board.enemies)
        names.push_back(enemy->objectName);
    // Four type-1 enemies cycle L2, L3, L1, L2 and two type-2 enemies take L3 then L1, so the
    // cycle starts at a different name for each type.
    EXPECT_EQ(names,
              (std::vector<std::string>{"L2_ENEMY1", "L3_ENEMY1", "L1_ENEMY1", "L2_ENEMY1", "L3_ENEMY2", "L1_ENEMY2"}));
    EXPECT_FLOAT_EQ(board.enemies[1]->crouchFraction, 0.2f);
    EXPECT_EQ(board.enemies[4]->idleTime, 5000) << "the header's idle time stays";

    // The same board from the collection keeps the header's enemies.
    std::string record, collection, error;
    // Every board up to kFinalBoard gets the same record, so the final board is the last record in
    // the collection.
    for (int number = 1; number <= kFinalBoard; ++number) {
        ASSERT_TRUE(EncodeBinaryBoard(description, record, error)) << error;
        collection += record;
    }
    Write("Board/1/Boards.bd", collection);
    ClearBoard();
    LoadBoard(kFinalBoard);
    ASSERT_EQ(board.enemies.size(), 6u);
    for (const auto& enemy : board.enemies)
        EXPECT_EQ(enemy->objectName, enemy->type == 1 ? "L1_ENEMY1" : "L1_ENEMY2");
}

TEST_F(BoardLoaderTest, BackgroundAboveOneHundredIsACheckpoint)
{
    // The leading 3 is the object count. The scene file is Board/3.bm, and background 103 reads it
    // as well.
    Write("Board/3.bm", SceneBytes()
                            .Int(3)
                            .Object("Iceberg", 100, 1.5f, 2)
                            .Object("NoSuchThing", 1, 1, 1)
                            .Object("Iceberg", 300, 0, -1)
                            .data);
    BoardDescription description = SmallBoard(Plain());
    description.backGroundNr = 103;
    LoadTextBoard(description);
    EXPECT_EQ(board.isCheckpoint, 1);
    ASSERT_EQ(backgroundObjects.size(), 2u) << "the object that cannot be made is skipped";
    EXPECT_FLOAT_EQ(backgroundObjects[0]->GetX(), 100.0f);
    EXPECT_FLOAT_EQ(backgroundObjects[0]->GetY(), 2.0f);
    EXPECT_FLOAT_EQ(backgroundObjects[0]->GetYaw(), 1.5f);
    EXPECT_FLOAT_EQ(backgroundObjects[0]->scale, 2.0f);
    EXPECT_FLOAT_EQ(backgroundObjects[1]->GetX(), 300.0f);
    EXPECT_FLOAT_EQ(backgroundObjects[1]->scale, 1.0f) << "a scale not above 0 is ignored";

    // Loading again replaces the scenery instead of adding to it.
    ClearBoard();
    LoadTextBoard(description);
    EXPECT_EQ(backgroundObjects.size(), 2u);
    // Background 3 loads the same file but is no checkpoint. Background 4 has no scene file, which
    // leaves the list empty.
    description.backGroundNr = 3;
    ClearBoard();
    LoadTextBoard(description);
    EXPECT_EQ(board.isCheckpoint, 0);
    EXPECT_EQ(backgroundObjects.size(), 2u);
    description.backGroundNr = 4;
    ClearBoard();
    LoadTextBoard(description);
    EXPECT_TRUE(backgroundObjects.empty());
}

TEST_F(BoardLoaderTest, AnObjectInTheListIsNotAddedTwice)
{
    auto object = CreateObject("Iceberg");
    CGObject* raw = object.get();
    EXPECT_EQ(AddBackgroundObject(std::move(object)), 0);
    // The same pointer handed in again is matched against the list, so the count stays at one.
    EXPECT_EQ(AddBackgroundObject(std::unique_ptr<CGObject>(raw)), 0);
    EXPECT_EQ(backgroundObjects.size(), 1u);
}

TEST_F(BoardLoaderTest, HeaderValuesReachTheBoardWaterAndFog)
{
    BoardDescription description = SmallBoard(Plain());
    description.platformLifeTime = 12;
    description.platformBreakTime = 7;
    description.levelTimeout = 3000000; // beyond an int of milliseconds
    description.maxDisabledPlatforms = 4;
    description.waterLevel = -6.5f;
    description.waterColor[0] = 128;
    description.waterColor[1] = 0x1FF; // masked to 8 bits
    description.fogColor[0] = 1;
    description.fogColor[1] = 2;
    description.fogColor[2] = 3;
    LoadTextBoard(description);
    // Times are multiplied by 1000, so 12 becomes 12000. The level timeout becomes 3,000,000,000,
    // which is above 2,147,483,647 and is held at the int maximum.
    EXPECT_EQ(board.platformLifeTime, 12000);
    EXPECT_EQ(board.platformBreakTime, 7000);
    EXPECT_EQ(board.levelTimeout, std::numeric_limits<int>::max());
    EXPECT_EQ(board.maxDisabledPlatforms, 4);
    EXPECT_FLOAT_EQ(waterLevel, -6.5f);
    EXPECT_EQ(waterColor, 0x80FF5A8Cu);
    EXPECT_FLOAT_EQ(renderView.fogStart, 600.0f);
    EXPECT_FLOAT_EQ(renderView.fogEnd, 1400.0f);
    // Fog components 1, 2 and 3 pack one byte each into 0x010203.
    EXPECT_EQ(renderView.fogColor, 0x010203u);
}

TEST_F(BoardLoaderTest, OneSeedPlacesABoardTheSameWayTwice)
{
    BoardDescription description = SmallBoard(Plain());
    description.fishesToTake = 9;
    description.enemies[0].count = 3;
    description.enemies[1].count = 3;
    description.bonusCounts[BONUS_LARGE_DIAMONDS] = 4;
    WriteTextBoard(description);
    // The placement seed drives the random fill. The generator state is reset before each later
    // load, so only a change of seed can change the snapshot.
    placementSeed = 12345;
    LoadBoard(1);
    const std::string first = BoardSnapshot();
    ClearBoard();
    SetGameRandState(1);
    LoadBoard(1);
    EXPECT_EQ(BoardSnapshot(), first);
    ClearBoard();
    SetGameRandState(1);
    placementSeed = 777;
    LoadBoard(1);
    EXPECT_NE(BoardSnapshot(), first) << "another start-up clock places it otherwise";
}
