/*
 * Drives the board's objects each play frame and answers cell queries about them. Removal is
 * deferred: RemoveItem sets kRemovedFlag, enemies are marked dead, and UpdateBoard deletes such
 * objects on its next backwards walk. Before a platform is deleted, UpdateBoard clears the hero's
 * pointers to it. The Find functions skip removed, dead or dying objects, so a flagged object
 * stops counting at once, though it stays in its list until that walk.
 */
#include "game/LevelRuntime.h"
#include "state/GameState.h"
#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/Platform.h"
#include "game/Wife.h"
#include "render/BackgroundObjects.h"
#include "render/particles/FreeEffects.h"
#include "render/DrawPasses.h"
#include "render/Water.h"
#include "gfx/RenderGlobals.h"

namespace {

bool IsRemoved(const CGObject& object) { return (object.flags & kRemovedFlag) != 0; }

// Walks a list from its last element to its first, deleting the elements
// `gone` picks and handing every other one to `update`.
template <typename T, typename Gone, typename Update>
void WalkBackwards(std::vector<std::unique_ptr<T>>& list, Gone gone, Update update)
{
    // Walks backwards so that erasing index i leaves the unvisited indices below it in place;
    // erasing frees the object through its unique_ptr.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (gone(*list[i]))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            update(*list[i]);
    }
}

template <typename T>
bool IsOn(const T& object, int column, int row)
{
    return object.column == column && object.row == row;
}

// A dying enemy no longer counts as occupying a cell.
bool IsGoneOrDying(const CGEnemy& enemy) { return enemy.dead || enemy.state == ES_DYING; }

// The first element of a list on the cell that `counts` accepts; null
// outside the grid.
template <typename T, typename Counts>
T* FirstOnCell(const std::vector<std::unique_ptr<T>>& list, int column, int row, Counts counts)
{
    // Cells off the grid return null before the list is scanned.
    if (!IsInsideBoard(column, row))
        return nullptr;
    for (const auto& element : list)
        if (IsOn(*element, column, row) && counts(*element))
            return element.get();
    return nullptr;
}

} // namespace

void ClearBoard()
{
    board.platforms.clear();
    board.items.clear();
    board.enemies.clear();
    for (auto& column : board.cellState)
        for (int& cell : column)
            cell = 0;
}

void UpdateBoard()
{
    // The level clock stops from HS_COMPLETE on, and while a time stop runs.
    if (theHero && theHero->state < HS_COMPLETE && !(theHero->bonusFlags & HB_TIME_STOP))
        board.levelElapsed += static_cast<int>(frameClock.frameTime);

    WalkBackwards(
        board.platforms,
        [](const CGPlatformObject& platform) {
            if (!IsRemoved(platform))
                return false;
            // The hero's pointers are cleared before erase frees the platform, so he holds none to
            // deleted memory.
            if (theHero && theHero->currentPlatform == &platform)
                theHero->currentPlatform = nullptr;
            if (theHero && theHero->targetPlatform == &platform)
                theHero->targetPlatform = nullptr;
            return true;
        },
        [](CGPlatformObject& platform) { platform.UpdatePlatform(); });
    // Items go by kRemovedFlag and enemies by dead alone, so a dying enemy still updates.
    WalkBackwards(board.items, IsRemoved, [](CGFishObject& item) { item.UpdateItem(); });
    WalkBackwards(
        board.enemies, [](const CGEnemy& enemy) { return enemy.dead != 0; },
        [](CGEnemy& enemy) { enemy.UpdateEnemy(); });
}

void UpdatePlayWorld()
{
    UpdateBoard();
    // UpdateHero returning 0 ends the hero's part. The time is noted only once, except on scripted
    // boards, where each such frame renews it.
    if (theHero && theHero->UpdateHero() == 0 && (levelCounters.levelEndTime == 0 || board.isScripted))
        levelCounters.levelEndTime = static_cast<std::int32_t>(levelCounters.gameClock);
    if (theWife)
        theWife->UpdateWife();
}

void RunPlayWorld()
{
    QueueBackgroundObjects();
    UpdatePlayWorld();
    // Without a device (the game-flow tests) the world still runs, unseen.
    if (!device)
        return;
    // Fog covers the wife, the opaque objects, the water and the blended objects, but not the
    // particle effects drawn after it is turned off.
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    if (theWife)
        theWife->DrawWife();
    DrawOpaqueObjects();
    DrawWater();
    DrawBlendedObjects();
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    DrawDynamicObjects();
}

bool WarningSoundWanted()
{
    if (gameFlow.gameState != GS_PLAYING || !theHero || (theHero->bonusFlags & HB_TIME_STOP))
        return false;
    // Once the hero has completed the level or died the warning stays
    // stopped; it would otherwise start again on the next frame and sound
    // through his end.
    if (theHero->state >= HS_COMPLETE && theHero->state <= HS_DROWNED)
        return false;
    // Strictly between 0 and 7000 ms: no warning at exactly 7000 left, and none once time has run
    // out.
    const int left = board.levelTimeout - board.levelElapsed;
    return left > 0 && left < 7000;
}

CGPlatformObject* FindPlatform(int column, int row)
{
    return FirstOnCell(board.platforms, column, row, [](const CGPlatformObject& p) { return !IsRemoved(p); });
}

CGEnemy* FindEnemyAt(int column, int row)
{
    return FirstOnCell(board.enemies, column, row, [](const CGEnemy& e) { return !IsGoneOrDying(e); });
}

CGEnemy* FindEnemy(int type, int column, int row)
{
    if (!IsInsideBoard(column, row))
        return nullptr;
    for (const auto& enemy : board.enemies) {
        if (enemy->type != type)
            continue;
        // A jumping enemy does not count on the cell it is leaving.
        if (IsOn(*enemy, column, row) && enemy->state != ES_JUMPING && !IsGoneOrDying(*enemy))
            return enemy.get();
        // A heavy enemy already blocks the floe it is jumping to.
        const CGPlatformObject* target = enemy->targetPlatform;
        // This test does not depend on where the enemy is, so a type 2 enemy matches both its own
        // cell and the one it lands on.
        if (type == 2 && target && target->column == column && target->row == row)
            return enemy.get();
    }
    return nullptr;
}

CGFishObject* FindItem(int column, int row)
{
    return FirstOnCell(board.items, column, row, [](const CGFishObject& i) { return !IsRemoved(i); });
}

void RemoveItem(CGFishObject& item)
{
    // Only flagged; the item stays in the list until UpdateBoard's walk, and FindItem skips it
    // meanwhile.
    item.flags |= kRemovedFlag;
    if (CGPlatformObject* platform = FindPlatform(item.column, item.row); platform && platform->kind != PLATFORM_MINE)
        platform->kind = PLATFORM_PLAIN;
}

void ExplodeAround(int column, int row)
{
    // Nine cells including the centre; off-grid cells find nothing.
    for (int c = column - 1; c <= column + 1; ++c) {
        for (int r = row - 1; r <= row + 1; ++r) {
            // At most one enemy per cell per call, the first one neither dead nor dying; it is
            // counted before KillEnemy.
            if (CGEnemy* enemy = FindEnemyAt(c, r)) {
                ++levelCounters.killedEnemies;
                enemy->KillEnemy();
            }
        }
    }
}
