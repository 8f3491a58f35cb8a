// The game's 108 boards as the content builder writes them: both forms on
// disk agree and pass the board checks, every board loads through
// LoadBoard with its hero, fish, enemies and demonstration bonus, the
// enemies carry the fixed names and animation ranges, the hardships rise
// over the set and difficulty 0 stays the gentlest.
#include "GameplayTest.h"

#include "game/Board.h"
#include "game/BoardLoader.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/LevelRuntime.h"
#include "tools/boardfiles/BoardChecks.h"
#include "tools/boardfiles/BoardFolder.h"
#include "tools/databuilder/boards/BoardEnemies.h"
#include "tools/databuilder/boards/GameBoards.h"
#include "tools/databuilder/models/EnemyClips.h"
#include "tools/databuilder/scenery/SceneStyles.h"
#include "tools/databuilder/scenery/SceneryModels.h"
#include "platform/Files.h"
#include "platform/graphics/D3DXMath.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr int kBoards = 36;

int CountLetters(const BoardDescription& board, const std::string& letters)
{
    return static_cast<int>(std::count_if(board.map.begin(), board.map.end(), [&](int letter) {
        return letters.find(static_cast<char>(letter)) != std::string::npos;
    }));
}

int FishValueOnBoard()
{
    int value = 0;
    for (const auto& item : board.items)
        value += item->kind == ITEM_FISH ? 1 : item->kind == ITEM_MARLIN ? 5 : 0;
    return value;
}

class GameBoardsTest : public GameplayTest {};

} // namespace

// Writes both board forms with WriteBoardFolders into the temporary folder. For each difficulty it
// then reads the Boards.bd collection and every BoardN.txt. Each text board must equal its
// collection record and GameBoard(number, difficulty), so the text form, the collection and the
// builder's table all agree.
TEST_F(GameBoardsTest, BothFormsOnDiskHoldTheSameSoundBoards)
{
    std::string error;
    // WriteBoardFolders fills `error` when it fails, and the assertion prints it.
    ASSERT_TRUE(WriteBoardFolders(dir.Path().string(), error)) << error;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const auto folder = dir.Path() / "Board" / std::to_string(difficulty);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile((folder / "Boards.bd").string(), bytes));
        std::vector<BoardDescription> records;
        ASSERT_TRUE(ReadCollection(bytes, records, error)) << error;
        // Asserting the count first keeps the record lookup below inside the vector.
        ASSERT_EQ(records.size(), static_cast<std::size_t>(kBoards));
        for (int number = 1; number <= kBoards; ++number) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " board " + std::to_string(number));
            BoardDescription text;
            ASSERT_TRUE(ReadTextBoardFile(folder / ("Board" + std::to_string(number) + ".txt"), text));
            // Boards are numbered from 1 and records from 0, so board 5 is compared with
            // records[4].
            EXPECT_EQ(text, records[static_cast<std::size_t>(number - 1)]);
            EXPECT_EQ(text, GameBoard(number, difficulty));
            // CheckBoard returns one message per fault found, so a sound board returns an empty
            // list and adds no failure.
            for (const std::string& fault : CheckBoard(text))
                ADD_FAILURE() << fault;
        }
    }
}

// The QuickLoss set may differ from the shipped boards only in levelTimeout, and only on played
// boards numbered 3 or higher. Boards 1 and 2 and every board with scripted moves must match the
// shipped board field for field.
TEST_F(GameBoardsTest, TheQuickLossSetShortensOnlyThePlayedBoardsAfterTheSecond)
{
    std::string error;
    ASSERT_TRUE(WriteBoardFolders(dir.Path().string(), error, BoardSet::QuickLoss)) << error;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile((dir.Path() / "Board" / std::to_string(difficulty) / "Boards.bd").string(), bytes));
        std::vector<BoardDescription> records;
        ASSERT_TRUE(ReadCollection(bytes, records, error)) << error;
        ASSERT_EQ(records.size(), static_cast<std::size_t>(kBoards));
        for (int number = 1; number <= kBoards; ++number) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " board " + std::to_string(number));
            const BoardDescription shipped = GameBoard(number, difficulty);
            BoardDescription record = records[static_cast<std::size_t>(number - 1)];
            // A board with no scripted moves is a played board; board 2 is left alone even when it
            // has none.
            if (number > 2 && shipped.moves.empty()) {
                EXPECT_LE(record.levelTimeout, 5);
                // Once the shortened timeout is checked, the shipped value is copied back so that
                // the comparison below covers every other field.
                record.levelTimeout = shipped.levelTimeout;
            }
            EXPECT_EQ(record, shipped);
        }
    }
}

// Loads every board of every difficulty through LoadBoard and compares what it built with
// GameBoard's description of the same board and difficulty.
TEST_F(GameBoardsTest, EveryBoardLoadsWithItsHeroFishEnemiesAndBonus)
{
    std::string error;
    ASSERT_TRUE(WriteBoardFolders(dir.Path().string(), error)) << error;
    std::set<int> demoKinds[3];
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        // The fixture's profile 0 carries the difficulty; it is set before the loads, and the
        // expected descriptions are taken for the same difficulty.
        SetDifficulty(difficulty);
        for (int number = 1; number <= kBoards; ++number) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + " board " + std::to_string(number));
            const BoardDescription description = GameBoard(number, difficulty);
            // The board is cleared before each load, so the counts below come from this board
            // alone.
            ClearBoard();
            LoadBoard(number);
            EXPECT_EQ(board.heroStartColumn, 6);
            EXPECT_EQ(board.heroStartRow, 9);
            // Every cell whose letter is not '0' or 'D' should give one platform; a board with 100
            // such cells has kBoardCells - 100 platforms.
            EXPECT_EQ(board.platforms.size(), static_cast<std::size_t>(kBoardCells - CountLetters(description, "0D")));
            // The fish on the board must be worth at least the quota, or the level could not be
            // finished.
            EXPECT_GE(FishValueOnBoard(), board.fishesToTake);
            EXPECT_EQ(static_cast<int>(board.enemies.size()),
                      description.enemies[0].count + description.enemies[1].count);
            // Only boards 7, 13, 19, 25 and 31 are checkpoints; board 1 is excluded even though 1
            // % 6 == 1.
            EXPECT_EQ(board.isCheckpoint != 0, number > 1 && number % 6 == 1);
            // Scripted boards need a bonus picture to demonstrate, and they must load exactly as
            // many moves as the description lists.
            if (board.isScripted) {
                EXPECT_GT(board.demoBonusKind, 0);
                demoKinds[difficulty].insert(board.demoBonusKind);
                EXPECT_EQ(board.scriptedMoves.size(), description.moves.size());
            }
        }
        // Each of the six bonus pictures is shown by one demonstration.
        EXPECT_EQ(demoKinds[difficulty], (std::set<int>{1, 2, 3, 4, 5, 6}));
    }
}

// Looks up both enemy types of every board by objectName in AllEnemyClips. The first type must be
// a clip of type 1 and the second of type 2. Each header must be exactly what EnemyHeader builds
// from that name with the board's own count and nudeTime.
TEST_F(GameBoardsTest, EnemiesCarryTheFixedNamesAndAnimationRanges)
{
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        for (const BoardDescription& board : GameBoards(difficulty)) {
            for (int type = 0; type < 2; ++type) {
                const BoardEnemyType& enemy = board.enemies[type];
                const auto& kinds = AllEnemyClips();
                const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                               [&](const EnemyClips& k) { return k.name == enemy.objectName; });
                // Asserting stops the test before an entry that was not found is dereferenced.
                ASSERT_NE(kind, kinds.end()) << enemy.objectName;
                EXPECT_EQ(kind->type, type + 1);
                EXPECT_EQ(enemy, EnemyHeader(kind->name, enemy.count, enemy.nudeTime));
            }
        }
    }
    // Spot checks of the table itself: idle, death, jump with its crouch,
    // as the final board's table has them.
    const BoardEnemyType l2 = EnemyHeader("L2_ENEMY1", 1, 5);
    // Comparing whole vectors shows all six frame numbers when any one of them differs.
    EXPECT_EQ(std::vector<int>({l2.idleFirst, l2.idleLast, l2.deathFirst, l2.deathLast, l2.jumpFirst, l2.jumpLast}),
              std::vector<int>({30, 115, 125, 152, 0, 18}));
    EXPECT_FLOAT_EQ(l2.crouch, 0.28f);
    const BoardEnemyType l5 = EnemyHeader("L5_ENEMY2", 1, 5);
    EXPECT_EQ(std::vector<int>({l5.idleFirst, l5.idleLast, l5.deathFirst, l5.deathLast, l5.jumpFirst, l5.jumpLast}),
              std::vector<int>({40, 200, 210, 245, 0, 30}));
}

// Each finale enemy's idle, death and jump ranges and its crouch must equal those of the model
// clip with the same name.
TEST_F(GameBoardsTest, ModelClipsMatchTheFinalBoardsEnemyTable)
{
    // The finale places its random enemies from the game's own table: the
    // models must hold the same ranges or they would jump with their death.
    for (const auto& row : finalBoardEnemies) {
        for (const FinalBoardEnemy& final : row) {
            const auto& kinds = AllEnemyClips();
            const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                           [&](const EnemyClips& k) { return k.name == final.objectName; });
            // An enemy name that no clip carries fails at once, before `kind` is read.
            ASSERT_NE(kind, kinds.end()) << final.objectName;
            EXPECT_EQ(std::vector<int>({kind->idleFirst, kind->idleLast, kind->deathFirst, kind->deathLast,
                                        kind->jumpFirst, kind->jumpLast}),
                      std::vector<int>({final.idleFirst, final.idleLast, final.deathFirst, final.deathLast,
                                        final.jumpFirst, final.jumpLast}))
                << final.objectName;
            EXPECT_FLOAT_EQ(kind->crouch, final.crouch) << final.objectName;
        }
    }
}

// Checks how hardship rises from early to late boards in every set and across difficulties, and
// that the opening boards are empty of hazards.
TEST_F(GameBoardsTest, HardshipsRiseOverTheSetAndTheFirstDifficultyIsGentlest)
{
    // Sums over the played boards of the first and the last third.
    struct Hardship {
        int quota = 0, sinking = 0, mines = 0, drifting = 0, enemies = 0;
    };
    auto sum = [](const std::vector<BoardDescription>& boards, int from, int to) {
        Hardship h;
        for (int i = from; i < to; ++i) {
            const BoardDescription& b = boards[static_cast<std::size_t>(i)];
            // Scripted boards are demonstrations, so they are left out of every sum.
            if (b.HasScriptedMoves())
                continue;
            h.quota += b.fishesToTake;
            h.sinking += b.maxDisabledPlatforms;
            // These are the letters the test counts as mines, and "23" below as drifting floes.
            h.mines += CountLetters(b, "BCLQb");
            h.drifting += CountLetters(b, "23");
            h.enemies += b.enemies[0].count + b.enemies[1].count;
        }
        return h;
    };
    std::vector<BoardDescription> sets[3];
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        sets[difficulty] = GameBoards(difficulty);
        // Early means boards 1 to 12 (indices 0 to 11) and late means boards 25 to 36; boards 13
        // to 24 are not summed.
        const Hardship early = sum(sets[difficulty], 0, 12), late = sum(sets[difficulty], 24, 36);
        EXPECT_LT(early.quota, late.quota);
        EXPECT_LT(early.sinking, late.sinking);
        EXPECT_LT(early.mines, late.mines);
        EXPECT_LT(early.drifting, late.drifting);
        EXPECT_LT(early.enemies, late.enemies);
    }
    // Board by board, difficulty 0 must never exceed difficulty 2 in quota, sinking floes or
    // enemies of the first type. Difficulty 1 is not compared here.
    for (int number = 1; number <= kBoards; ++number) {
        const BoardDescription& gentle = sets[0][static_cast<std::size_t>(number - 1)];
        const BoardDescription& hard = sets[2][static_cast<std::size_t>(number - 1)];
        EXPECT_LE(gentle.fishesToTake, hard.fishesToTake) << "board " << number;
        EXPECT_LE(gentle.maxDisabledPlatforms, hard.maxDisabledPlatforms) << "board " << number;
        EXPECT_LE(gentle.enemies[0].count, hard.enemies[0].count) << "board " << number;
    }
    // The first boards of the gentle set: no sinking floes, no enemies, no mines.
    for (int number = 1; number <= 3; ++number) {
        const BoardDescription& first = sets[0][static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(first.maxDisabledPlatforms, 0);
        // The letters cover mines, both enemy letters and drifting floes, so none of these may
        // appear on boards 1 to 3.
        EXPECT_EQ(CountLetters(first, "BCLQbEe23"), 0);
    }
}

// Uses only the difficulty 1 set. Each board's background number must end in its own board number:
// board 14 needs a backGroundNr whose value modulo 100 is 14.
TEST_F(GameBoardsTest, WaterAndFogFollowTheSceneOfEachBoard)
{
    auto brightness = [](const BoardDescription& b) { return b.fogColor[0] + b.fogColor[1] + b.fogColor[2]; };
    const std::vector<BoardDescription> boards = GameBoards(1);
    for (int number = 1; number <= kBoards; ++number) {
        const BoardDescription& b = boards[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(b.backGroundNr % 100, number);
        // Six boards share a style: boards 1 to 6 are style 0, 25 to 30 style 4, and 31 to 36
        // style 5.
        const int style = (number - 1) / 6;
        // Night (style 4) and storm (5) are darker than every daylight scene.
        if (style >= 4)
            EXPECT_LT(brightness(b), brightness(boards[0]) / 2) << "board " << number;
        else
            EXPECT_GT(brightness(b), 400) << "board " << number;
    }
    // The storm closes in: the shortest sight of the set.
    EXPECT_LT(boards[35].fogEnd, boards[0].fogEnd);
}

// Checks, for every board and difficulty, that the fog colour matches the scene style's fog colour
// and that the fog leaves both the horizon and the board partly clear.
TEST_F(GameBoardsTest, TheSkyShowsThroughTheFogOfEveryBoard)
{
    // The play camera farthest back, looking over the board; the sky dome's
    // horizon straight ahead of it.
    const D3DXVECTOR3 eye(352, 180, -260), target(352, -300, -260 + 350 + 960);
    const D3DXVECTOR3 horizon(352, -9, 300 + kDomeRadius);
    D3DXVECTOR3 sight = target - eye;
    // With a unit view direction, the dot product below is the horizon's distance along the line
    // of sight.
    D3DXVec3Normalize(&sight, &sight);
    const D3DXVECTOR3 toHorizon = horizon - eye;
    // Comparisons use this single distance for every board, since the camera and the dome are the
    // same throughout.
    const float depth = D3DXVec3Dot(&toHorizon, &sight);
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const std::vector<BoardDescription> boards = GameBoards(difficulty);
        for (int number = 1; number <= kBoards; ++number) {
            const BoardDescription& b = boards[static_cast<std::size_t>(number - 1)];
            const SceneLook& look = SceneStyleLook(BoardSceneStyle(number));
            const std::string where = "difficulty " + std::to_string(difficulty) + " board " + std::to_string(number);
            // The sky is painted in the fog's colour at the horizon, so the
            // two meet without a seam.
            EXPECT_EQ(b.fogColor[0] << 16 | b.fogColor[1] << 8 | b.fogColor[2], static_cast<int>(look.fogRgb)) << where;
            // Not fogged over: some of the sky's own colour is left.
            EXPECT_LT((depth - b.fogStart) / (b.fogEnd - b.fogStart), 0.9f) << where;
            // And the board itself stays clear of the murk.
            EXPECT_GT(b.fogStart, 700.0f) << where;
        }
    }
}
