#include "game/autoplay/AutoPlayerMap.h"
#include "state/LevelCounters.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "render/Water.h"
#include "scene/ModelInstance.h"

#include <algorithm>
#include <limits>

namespace {

constexpr long long kForever = std::numeric_limits<long long>::max() / 4;
// Floes go down and come up at one unit a second.
constexpr double kSinkMsPerUnit = 1000.0;
// How far ahead enemy decisions are foreseen.
constexpr long long kThreatHorizon = 40000;
// Kept clear of the moment a floe goes under, a mine goes off or an enemy
// can be there.
constexpr long long kSafetyMargin = 250;
// Share of its way over the water after which a jumping enemy touches a
// hero on the cell it jumps to (20 of 64 units left), with some to spare.
constexpr double kReachedShare = 0.6;

// When a floe that may start sinking at `sinkStart` from height `y` is gone.
long long UnderWaterAt(long long sinkStart, float y)
{
    return sinkStart + static_cast<long long>((y - (waterLevel - 1.0f)) * kSinkMsPerUnit);
}

void PlainFloeTimes(const CGPlatformObject& floe, long long now, CellOutlook& cell)
{
    switch (floe.state) {
    case PS_UP:
        cell.solidFrom = 0;
        // It may start down as soon as its life has run out, from the low
        // point of its bobbing.
        cell.solidUntil = UnderWaterAt(std::max<long long>(now, floe.phaseStart + floe.lifeTime), -1.0f);
        break;
    case PS_SINKING:
        cell.solidFrom = 0;
        cell.solidUntil = UnderWaterAt(now, floe.GetY());
        break;
    case PS_UNDER_WATER:
        cell.solidFrom = static_cast<long long>(floe.sinkTime) + floe.breakTime + 50;
        cell.solidUntil = UnderWaterAt(cell.solidFrom + static_cast<long long>(-(waterLevel - 1.0f) * kSinkMsPerUnit) +
                                           board.platformLifeTime,
                                       0.0f);
        break;
    default: // rising: up for at least a whole life period afterwards
        cell.solidFrom = 0;
        cell.solidUntil =
            UnderWaterAt(now + static_cast<long long>(-floe.GetY() * kSinkMsPerUnit) + board.platformLifeTime, 0.0f);
        break;
    }
}

// How long an enemy's jump takes, from its jump clip, and when it comes
// within reach of a hero on the cell it jumps to: it crouches on its own
// floe first and touches him once less than a third of the way is left.
EnemyThreat Jump(const CGEnemy& enemy)
{
    EnemyThreat jump;
    jump.length = 2000;
    if (enemy.body && enemy.body->instance) {
        const AnimationClip& clip = enemy.body->instance->clips[ENEMY_SLOT_JUMP];
        const long long length = (clip.lastFrame - clip.firstFrame + 1) * 1000LL / 24;
        jump.length = length > 0 ? length : 500;
    }
    const double crouch = std::clamp(static_cast<double>(enemy.crouchFraction), 0.0, 1.0) *
                          static_cast<double>(jump.length);
    jump.arrival = static_cast<long long>(crouch + kReachedShare * (static_cast<double>(jump.length) - crouch));
    return jump;
}

bool Overlaps(long long from, long long until, long long otherFrom, long long otherUntil)
{
    return from < otherUntil && otherFrom < until;
}

} // namespace

void AutoPlayerMap::Observe()
{
    now_ = levelCounters.gameClock;
    for (auto& column : cells_)
        for (CellOutlook& cell : column)
            cell = CellOutlook{};
    helmetUntil_ = 0;
    freezeUntil_ = 0;
    if (theHero && theHero->bonusStart > 0) {
        const long long ends = static_cast<long long>(theHero->bonusStart) + kBonusDuration;
        if (theHero->bonusFlags & HB_HELMET)
            helmetUntil_ = ends;
        if (theHero->bonusFlags & HB_FREEZE)
            freezeUntil_ = ends;
    }
    ObserveFloes();
    ObserveItems();
    ObserveEnemies();
}

void AutoPlayerMap::ObserveFloes()
{
    for (int column = 0; column < BOARD_SIZE; ++column) {
        for (int row = 0; row < BOARD_SIZE; ++row) {
            const CGPlatformObject* floe = FindPlatform(column, row);
            CellOutlook& cell = cells_[column][row];
            const int flags = CellFlags(column, row);
            if (!floe || !(flags & CELL_PLATFORM))
                continue;
            cell.floe = true;
            cell.solidUntil = kForever;
            switch (floe->kind) {
            case PLATFORM_PLAIN:
                cell.plain = true;
                PlainFloeTimes(*floe, now_, cell);
                break;
            case PLATFORM_MINE:
                cell.mine = true;
                if (floe->state != PS_UP || !(flags & CELL_SOLID))
                    cell.floe = false;
                else if (floe->IsArmed())
                    cell.solidUntil = static_cast<long long>(floe->fuseStart) + floe->fuse;
                break;
            case PLATFORM_HIDDEN: cell.delivery = true; break;
            default: break; // carriers and drifting floes stay up
            }
        }
    }
}

void AutoPlayerMap::ObserveItems()
{
    for (const auto& item : board.items)
        if (!(item->flags & kRemovedFlag) && IsInsideBoard(item->column, item->row))
            cells_[item->column][item->row].item = item->kind;
}

void AutoPlayerMap::ObserveEnemies()
{
    for (const auto& enemy : board.enemies) {
        if (enemy->dead || enemy->state == ES_DYING || !IsInsideBoard(enemy->column, enemy->row))
            continue;
        cells_[enemy->column][enemy->row].enemy = true;
        if (enemy->state == ES_JUMPING) {
            int column = enemy->column, row = enemy->row;
            StepCell(enemy->direction, column, row);
            if (IsInsideBoard(column, row))
                cells_[column][row].enemy = true;
            continue;
        }
        if (enemy->type != 1 || enemy->demoMark || enemy->nextActionTime <= 0)
            continue;
        // Its next decision, on the game clock; none while the snow storm holds it.
        long long decision = now_ +
                             (static_cast<long long>(enemy->nextActionTime) + enemy->idleTime - enemy->enemyClock);
        decision = std::max({decision, now_, freezeUntil_});
        AddThreats(enemy->column, enemy->row, decision, enemy->idleTime, Jump(*enemy));
    }
    for (int column = 0; column < BOARD_SIZE; ++column)
        for (int row = 0; row < BOARD_SIZE; ++row)
            if (CellFlags(column, row) & CELL_ENEMY_TARGET)
                cells_[column][row].enemy = true;
}

void AutoPlayerMap::AddThreats(int column, int row, long long firstDecision, long long idleTime,
                               const EnemyThreat& jump)
{
    static const int steps[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        const int c = column + step[0], r = row + step[1];
        if (!IsInsideBoard(c, r) || !cells_[c][r].plain)
            continue;
        // A later decision comes a whole idle time after the one before.
        for (long long decision = firstDecision; decision < now_ + kThreatHorizon;
             decision += std::max<long long>(idleTime, 500))
            cells_[c][r].threats.push_back({decision, jump.arrival, jump.length});
    }
}

bool AutoPlayerMap::CanStand(int column, int row, long long from, long long until, bool soon) const
{
    if (!IsInsideBoard(column, row))
        return false;
    const CellOutlook& cell = cells_[column][row];
    if (!cell.floe || from < cell.solidFrom || until + kSafetyMargin > cell.solidUntil)
        return false;
    const bool protectedByHelmet = until + kSafetyMargin < helmetUntil_;
    if (protectedByHelmet)
        return true;
    if (cell.enemy)
        return false;
    if (boldness_ == kDesperate)
        return true;
    for (const EnemyThreat& threat : cell.threats) {
        // Soon: it may also be standing there by the time he lands.
        const long long threatUntil = soon && boldness_ == kCautious ? kForever
                                                                     : threat.decision + threat.length + kSafetyMargin;
        if (Overlaps(from - kSafetyMargin, until + kSafetyMargin, threat.decision + threat.arrival - kSafetyMargin,
                     threatUntil))
            return false;
    }
    return true;
}
