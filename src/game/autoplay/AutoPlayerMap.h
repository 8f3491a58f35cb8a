#pragma once
// What the autoplayer sees of the live board: for every cell whether the
// hero could land there and how long the floe will carry him, read off the
// floes' timers and the mines' fuses, which items lie where, and when a
// type-1 enemy next to it may jump there. Times are game-clock milliseconds.
#include "game/Board.h"

#include <vector>

// A type-1 enemy may start a jump to a cell at `decision`; it can reach a
// hero standing there `arrival` ms later, lands after `length` ms and
// stands there afterwards.
struct EnemyThreat {
    long long decision = 0;
    long long arrival = 0;
    long long length = 0;
};

struct CellOutlook {
    bool floe = false;     // something to land on now
    bool delivery = false; // a hidden cell next to the wife
    bool mine = false;     // stand on it only in passing
    bool plain = false;    // a plain floe: the only kind enemies jump to
    long long solidFrom = 0;
    long long solidUntil = 0;
    int item = 0;       // kind of the item lying here, 0 for none
    bool enemy = false; // an enemy stands or lands here
    std::vector<EnemyThreat> threats;
};

class AutoPlayerMap {
public:
    // Reads the board, the hero and the enemies as they are now.
    void Observe();

    const CellOutlook& Cell(int column, int row) const { return cells_[column][row]; }
    long long Now() const { return now_; }
    // The hero wears the helmet (enemies cannot hurt him) until then.
    long long HelmetUntil() const { return helmetUntil_; }

    // Whether the hero, landing at `from` (or already there), can stand on
    // the cell until `until`. `soon` marks the next landing: an enemy that
    // may jump there any time before he leaves also counts, where further
    // ahead only an enemy in the air does (the plan is made again on every
    // landing).
    bool CanStand(int column, int row, long long from, long long until, bool soon) const;
    // Bold: an enemy counts only while it may be in the air or standing
    // on the cell, not for every moment it might still decide to jump there;
    // desperate: only the cells enemies stand on or jump to now count.
    enum Boldness { kCautious, kBold, kDesperate };
    void SetBoldness(Boldness boldness) { boldness_ = boldness; }

private:
    void ObserveFloes();
    void ObserveItems();
    void ObserveEnemies();
    void AddThreats(int column, int row, long long firstDecision, long long idleTime, const EnemyThreat& jump);

    CellOutlook cells_[BOARD_SIZE][BOARD_SIZE];
    long long now_ = 0;
    long long helmetUntil_ = 0;
    long long freezeUntil_ = 0;
    Boldness boldness_ = kCautious;
};
