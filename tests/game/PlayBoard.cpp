/*
 * Builds small hand-made boards and drives them for the floe and hero tests. A board starts as a
 * square of open water with a few letters written onto its cells. Start writes that board,
 * optionally after the test changes its description, and starts it as level 1. RunUntil advances
 * play one frame at a time until a condition holds, and FinishMove and Jump are built on it.
 * Enemies added during play go into board.enemies, which owns them.
 */
#include "PlayBoard.h"

#include "state/GameState.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"

#include <memory>

std::vector<std::string> PlayBoardTest::MapWith(const std::vector<Letter>& letters)
{
    // Every cell starts as '0'. Rows are indexed first, so a Letter's row and column must both lie
    // in [0, BOARD_SIZE); where two letters share a cell, the later one wins.
    std::vector<std::string> map(BOARD_SIZE, std::string(BOARD_SIZE, '0'));
    for (const Letter& l : letters)
        map[static_cast<std::size_t>(l.row)][static_cast<std::size_t>(l.column)] = l.letter;
    return map;
}

void PlayBoardTest::Start(const std::vector<Letter>& letters, const std::function<void(BoardDescription&)>& tweak)
{
    // Ending a running level first lets one test call Start more than once.
    if (gameFlow.inLevel)
        EndLevel();
    BoardDescription description = SmallBoard(MapWith(letters));
    // The tweak runs before WriteTextBoard, so its header changes are part of the written board
    // that StartLevel loads.
    if (tweak)
        tweak(description);
    WriteTextBoard(description);
    StartLevel(1);
    ASSERT_NE(theHero, nullptr);
    ASSERT_TRUE(theHero->HasBody());
}

CGPlatformObject* PlayBoardTest::Floe(int column, int row) { return FindPlatform(column, row); }

CGHeroe& PlayBoardTest::Hero() { return *theHero; }

CGEnemy& PlayBoardTest::AddEnemy(int type, int column, int row)
{
    auto enemy = std::make_unique<CGEnemy>();
    enemy->type = type;
    // Type 1 takes the "L1_ENEMY1" model, and every other type takes "L1_ENEMY2".
    enemy->PlaceEnemy(column, row, type == 1 ? "L1_ENEMY1" : "L1_ENEMY2");
    enemy->SetIdleAnim(40, 89);
    enemy->SetJumpAnim(0, 22, 0.5f);
    enemy->SetDeathAnim(89, 114);
    enemy->StartIdle();
    board.enemies.push_back(std::move(enemy));
    // The enemy lives on the heap and is owned by board.enemies, so the returned reference stays
    // valid when the vector grows.
    return *board.enemies.back();
}

bool PlayBoardTest::RunUntil(const std::function<bool()>& done, int limit, int milliseconds)
{
    // `done` is checked before each frame and once more after the last one. If it already holds,
    // no frame runs; otherwise at most `limit` frames run.
    for (int frame = 0; frame < limit; ++frame) {
        if (done())
            return true;
        RunFrames(1, milliseconds);
    }
    return done();
}

bool PlayBoardTest::Jump(int direction)
{
    theHero->Move(direction);
    return FinishMove();
}

bool PlayBoardTest::FinishMove()
{
    // At the default 40 ms, 50 frames make 2000 ms. A missing hero counts as standing, so the wait
    // ends instead of dereferencing null.
    return RunUntil(
        [] {
            const int state = theHero ? theHero->state : HS_STANDING;
            return state != HS_JUMPING && state != HS_BUMPING && state != HS_PUSHED;
        },
        50);
}
