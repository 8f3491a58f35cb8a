#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoPlayerMap.h"
#include "game/autoplay/AutoPlayerSearch.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "platform/Input.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMarlinValue = 5;
// Steps counted for a fish from which the delivery cells cannot be seen yet.
constexpr int kUnknownWayHome = 24;
// A fish on the way is worth taking first when it costs at most this many
// steps more than going home at once.
constexpr int kSecondFishDetour = 4;
// Standing still this long (ms) makes the autoplayer bold, and then
// desperate.
constexpr long long kBoldAfter = 5000;
constexpr long long kDesperateAfter = 15000;

bool IsFish(int kind) { return kind == ITEM_FISH || kind == ITEM_MARLIN; }

// Steps the hero turns aside for a bonus, 0 for one he has no use for now.
int BonusDetour(int kind, const CGHeroe& hero)
{
    const bool timedBonusRunning = hero.bonusStart != 0;
    switch (kind) {
    case ITEM_ADD_LIFE: return 3;
    case ITEM_SUPER_HEROE:
    case ITEM_SNOW_STORM:
    case ITEM_VIKING_HELMET: return timedBonusRunning ? 0 : 3;
    case ITEM_FAST_MOVE:
    case ITEM_MORE_FISHES: return timedBonusRunning ? 0 : 2;
    case ITEM_SMALL_DIAMOND:
    case ITEM_LARGE_DIAMOND: return 2;
    default: return 0;
    }
}

struct Choice {
    double cost = std::numeric_limits<double>::max();
    int column = -1, row = -1;

    void Offer(double offered, int c, int r)
    {
        if (offered < cost) {
            cost = offered;
            column = c;
            row = r;
        }
    }
    bool Made() const { return column >= 0; }
};

class Decision {
public:
    Decision(const AutoPlayerMap& map, const ReachPlan& plan, const CGHeroe& hero) : map_(map), plan_(plan), hero_(hero)
    {
        StepsToDelivery(map_, home_);
    }

    int Move() const
    {
        const Choice goal = Goal();
        if (goal.Made())
            return plan_.firstMove[goal.column][goal.row];
        return CanWait() ? kWaitMove : Escape();
    }

private:
    int Reach(int c, int r) const { return plan_.steps[c][r]; }
    bool Reachable(int c, int r) const { return Reach(c, r) != kNoWay; }
    bool AtHero(int c, int r) const { return c == hero_.column && r == hero_.row; }

    Choice Goal() const
    {
        const int need = std::max(1, board.fishesToTake - board.fishDelivered);
        const int carriedValue = hero_.fishCarried + kMarlinValue * hero_.marlinsCarried;
        const bool full = hero_.carried >= hero_.capacity;
        const bool enough = hero_.carried > 0 && carriedValue >= need;

        Choice home, fish, bonus, helmet;
        for (int c = 0; c < BOARD_SIZE; ++c) {
            for (int r = 0; r < BOARD_SIZE; ++r) {
                if (!Reachable(c, r) || AtHero(c, r))
                    continue;
                const CellOutlook& cell = map_.Cell(c, r);
                if (cell.delivery)
                    home.Offer(Reach(c, r), c, r);
                if (IsFish(cell.item) && !full && !enough) {
                    const int value = std::min(cell.item == ITEM_MARLIN ? kMarlinValue : 1, need - carriedValue);
                    const int way = home_[c][r] == kNoWay ? kUnknownWayHome : home_[c][r];
                    fish.Offer(static_cast<double>(Reach(c, r) + way) / std::max(1, value), c, r);
                }
                const int detour = BonusDetour(cell.item, hero_);
                if (detour > 0 && Reach(c, r) <= detour)
                    bonus.Offer(Reach(c, r), c, r);
                if (cell.item == ITEM_VIKING_HELMET && hero_.bonusStart == 0)
                    helmet.Offer(Reach(c, r), c, r);
            }
        }
        if (bonus.Made())
            return bonus;
        // An enemy may hold the only way for longer than the clock lasts:
        // with the helmet on he walks through it, however far the helmet is.
        if (hero_.carried == 0 || full || enough || !fish.Made()) {
            const Choice& wanted = hero_.carried == 0 ? fish : home;
            return wanted.Made() ? wanted : helmet;
        }
        // One more fish when it lies on the way home.
        const int goingHome = home.Made() ? static_cast<int>(home.cost) : kUnknownWayHome;
        const int viaFish = Reach(fish.column, fish.row) + home_[fish.column][fish.row];
        return home_[fish.column][fish.row] != kNoWay && viaFish <= goingHome + kSecondFishDetour ? fish : home;
    }

    bool CanWait() const
    {
        const long long step = hero_.moveDuration + 50;
        return !map_.Cell(hero_.column, hero_.row).mine &&
               map_.CanStand(hero_.column, hero_.row, map_.Now(), map_.Now() + 2 * step, true);
    }

    // Nowhere safe to go and no staying: any floe next to him that will
    // still be there when he lands.
    int Escape() const
    {
        const long long landing = map_.Now() + hero_.moveDuration + 50;
        int fallback = kWaitMove;
        for (int direction = MOVE_LEFT; direction <= MOVE_UP; ++direction) {
            int c = hero_.column, r = hero_.row;
            StepCell(direction, c, r);
            if (!IsInsideBoard(c, r) || EntersClosedCells(hero_.column, hero_.row, direction))
                continue;
            const CellOutlook& cell = map_.Cell(c, r);
            if (!cell.floe || landing < cell.solidFrom || landing + 500 > cell.solidUntil)
                continue;
            if (!cell.enemy)
                return direction;
            fallback = direction;
        }
        return fallback;
    }

    const AutoPlayerMap& map_;
    const ReachPlan& plan_;
    const CGHeroe& hero_;
    int home_[BOARD_SIZE][BOARD_SIZE];
};

} // namespace

int AutoPlayer::NextMove()
{
    if (!theHero || !theHero->HasBody() || board.isScripted || theHero->state != HS_STANDING ||
        theHero->moveStart != 0 || !IsInsideBoard(theHero->column, theHero->row))
        return kWaitMove;
    AutoPlayerMap map;
    map.Observe();
    if (lastMoveAt_ < 0 || lastMoveAt_ > map.Now())
        lastMoveAt_ = map.Now();
    const long long still = map.Now() - lastMoveAt_;
    map.SetBoldness(still > kDesperateAfter ? AutoPlayerMap::kDesperate
                    : still > kBoldAfter    ? AutoPlayerMap::kBold
                                            : AutoPlayerMap::kCautious);
    SearchStart start;
    start.column = theHero->column;
    start.row = theHero->row;
    start.moveDuration = theHero->moveDuration;
    const ReachPlan plan = SearchReach(map, start);
    const int move = Decision(map, plan, *theHero).Move();
    if (move != kWaitMove)
        lastMoveAt_ = map.Now();
    return move;
}

int AutoPlayer::NextKey()
{
    static const int keys[] = {0, VK_LEFT, VK_RIGHT, VK_DOWN, VK_UP};
    return keys[NextMove()];
}

void HoldArrowKey(int key)
{
    for (int arrow : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        SetKeyDown(arrow, arrow == key);
}
