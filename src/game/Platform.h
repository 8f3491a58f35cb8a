#pragma once
// CGPlatformObject: an ice floe bound to one cell. Plain floes sink and rise
// on random timers, moving floes drift along their row or column, mines go
// off a few seconds after the hero lands on them. The floe keeps
// CELL_PLATFORM and CELL_SOLID of its cell up to date.
#include "game/Board.h"
#include "scene/Object.h"

// States by kind: plain 2 up, 3 sinking, 0 under water, 1 rising; moving
// 2 waiting, 0 travelling; mine 2 up (fuse running once armed), 0 spent.
enum PlatformState : int {
    PS_UNDER_WATER = 0, // moving floes: travelling; mines: spent
    PS_RISING = 1,
    PS_UP = 2,
    PS_SINKING = 3,
};

// A mine goes off this long after the hero landed on it; its explosion
// shows 300 ms earlier.
constexpr int kMineFuse = 3000;
constexpr int kMineShowsExplosion = 300;
constexpr int kMineUnarmedFuse = 1000000;

class CGPlatformObject : public CGObject {
public:
    ~CGPlatformObject() override;

    void InitPlatform(int column, int row);
    // The per-frame update, run by UpdateBoard. It queues the floe for
    // drawing itself whenever the floe is to be seen this frame (the base
    // Submit; a floe under water or a spent mine is not drawn).
    void UpdatePlatform();
    // The hero landed: a mine not armed yet starts its 3000 ms fuse.
    void ArmMine();
    // An enemy left or died on it: plain again, with a fresh period.
    void ReleasePlatform();

    bool IsMoving() const { return kind == PLATFORM_MOVING_X || kind == PLATFORM_MOVING_Z; }
    // A moving floe on its way (state travelling); `inTransit` tells whether
    // it is between two cells right now.
    bool IsTravelling() const;
    bool IsArmed() const { return fuseStart != 0; }

    int column = 0;
    int row = 0;
    float bobPhase = 0;
    int lifeTime = 0;
    int phaseStart = 0;
    int breakTime = 0;
    int sinkTime = 0;
    int inTransit = 0;
    int fuse = kMineUnarmedFuse;
    int fuseStart = 0;
    int exploded = 0;
    int state = PS_UP;
    int kind = 0;
    int direction = 0;
    int speed = 0;
    int crossed = 0;

private:
    void Bob();
    void UpdatePlain();
    void UpdateMine();
    void UpdateMoving();
    void Drift();
    // A new life period from now: between one and two times the board's.
    void StartLifePeriod();
    // Chooses the drift of a waiting moving floe; false when boxed in.
    bool ChooseDirection();
    // The index (column or row) and world coordinate a moving floe drifts along.
    int& DriftIndex();
    float DriftCoordinate() const;
    void SetDriftCoordinate(float value);
    // A neighbour on the drift line without a platform.
    bool NeighbourFree(int offset) const;
    void SetCellFlag(int flags, bool on);
};
