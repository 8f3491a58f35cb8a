#pragma once
// CGPlatformObject: an ice floe bound to one cell. Plain floes sink and rise
// on random timers, moving floes drift along their row or column, mines go
// off a few seconds after the hero lands on them. The floe keeps
// CELL_PLATFORM and CELL_SOLID of its cell up to date.
#include "scene/Object.h"

// States by kind: plain 2 up, 3 sinking, 0 under water, 1 rising; moving
// 2 waiting, 0 travelling; mine 2 up (fuse running once armed), 0 spent.
enum PlatformState : int {
    PS_UNDER_WATER = 0, // moving floes: travelling; mines: spent
    PS_RISING = 1,
    PS_UP = 2,
    PS_SINKING = 3,
};

class CGPlatformObject : public CGObject {
public:
    ~CGPlatformObject() override;

    // The update slot: UpdatePlatform.
    void Update() override;

    void InitPlatform(int column, int row);
    void UpdatePlatform();
    // The hero landed: a mine not armed yet starts its 3000 ms fuse.
    void ArmMine();
    // An enemy left or died on it: plain again, with a fresh period.
    void ReleasePlatform();

    // A moving floe between two cells.
    bool IsTravelling() const;

    int column = 0;
    int row = 0;
    float bobPhase = 0;
    int lifeTime = 0;
    int phaseStart = 0;
    int breakTime = 0;
    int sinkTime = 0;
    int inTransit = 0;
    int fuse = 1000000;
    int fuseStart = 0;
    int exploded = 0;
    int state = PS_UP;
    int kind = 0;
    int direction = 0;
    int speed = 0;
    int crossed = 0;
};
