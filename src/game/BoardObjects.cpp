/*
 * Creates the board's objects on a cell. Each helper builds one object, sets it up for its column
 * and row at world position 64 times the index, and appends it to the board's owning list.
 * Board-file seconds go through Milliseconds. The two look builders copy header or final-board
 * fields into the EnemyLook that AddEnemy applies.
 */
#include "game/BoardObjects.h"
#include "game/Board.h"
#include "game/BoardFile.h"
#include "game/BoardLoader.h"
#include "game/Enemy.h"
#include "game/Item.h"
#include "game/Platform.h"
#include "platform/GameRandom.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

constexpr float kPlatformY = 0.0f;
constexpr float kItemY = 16.0f;
constexpr float kHiddenPlatformScale = 0.001f;

float CellX(int column) { return CELL_SIZE * static_cast<float>(column); }
float CellZ(int row) { return CELL_SIZE * static_cast<float>(row); }

} // namespace

// Multiplies in 64 bits and clamps: 3,000,000 s (3e9 ms) gives INT_MAX instead of overflowing, and
// negatives keep their sign.
int Milliseconds(int seconds)
{
    const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
    return static_cast<int>(
        std::clamp<std::int64_t>(ms, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AddPlatform(const std::string& objectName, int kind, int column, int row)
{
    auto platform = std::make_unique<CGPlatformObject>();
    platform->Load(objectName);
    platform->kind = kind;
    // A platform without a model is freed here by its unique_ptr and never enters the list.
    if (!platform->instance)
        return;
    if (kind == PLATFORM_HIDDEN)
        platform->SetScale(kHiddenPlatformScale);
    platform->InitPlatform(column, row);
    platform->SetPosition(CellX(column), kPlatformY, CellZ(row));
    // A random yaw of 0 to 359 degrees.
    platform->SetYaw(static_cast<float>(GameRand() % 360) * kDegree);
    board.platforms.push_back(std::move(platform));
}

void AddItem(int kind, int fishNumber, int column, int row)
{
    auto item = std::make_unique<CGFishObject>();
    // Unlike a platform, an item with a null object name is still appended, just not loaded.
    if (const char* name = ItemObjectName(kind, fishNumber))
        item->Load(name);
    item->kind = kind;
    item->fishNumber = fishNumber;
    item->SetPosition(CellX(column), kItemY, CellZ(row));
    item->InitItem(column, row);
    board.items.push_back(std::move(item));
}

void AddFish(int column, int row) { AddItem(ITEM_FISH, GameRand() % 5 + 1, column, row); }

EnemyLook HeaderLook(const BoardEnemyType& type)
{
    return {type.objectName, type.idleFirst,  type.idleLast,  type.jumpFirst,
            type.jumpLast,   type.deathFirst, type.deathLast, type.crouch};
}

// Both builders map by field name, so FinalBoardEnemy's death-before-jump order ends up in
// EnemyLook's jump-before-death order.
EnemyLook FinalBoardLook(const FinalBoardEnemy& row)
{
    return {row.objectName, row.idleFirst,  row.idleLast,  row.jumpFirst,
            row.jumpLast,   row.deathFirst, row.deathLast, row.crouch};
}

// type and idleTime are set before PlaceEnemy, which reads them for CELL_HEAVY and the first
// decision time. The clips need the body PlaceEnemy makes, and StartIdle runs again so the chosen
// clip plays once the clips exist.
void AddEnemy(int type, int idleSeconds, int demoMark, const EnemyLook& look, int column, int row)
{
    auto enemy = std::make_unique<CGEnemy>();
    enemy->type = type;
    enemy->idleTime = Milliseconds(idleSeconds);
    enemy->demoMark = demoMark;
    enemy->PlaceEnemy(column, row, look.objectName);
    enemy->SetIdleAnim(look.idleFirst, look.idleLast);
    enemy->SetJumpAnim(look.jumpFirst, look.jumpLast, look.crouch);
    enemy->SetDeathAnim(look.deathFirst, look.deathLast);
    enemy->StartIdle();
    board.enemies.push_back(std::move(enemy));
}

// What the map placed, for the random fill.
