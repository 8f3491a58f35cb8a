#pragma once
// CGEnemy: sits on a floe, idles and now and then jumps to a neighbouring
// plain floe. Type 1 kills the hero on contact; type 2 is heavy: the hero
// bounces off it and is pushed back by it. The helmet beats both, and a
// mine kills every enemy around it.
#include "platform/graphics/D3DXMath.h"
#include "scene/Object.h"

#include <memory>
#include <string>
#include <string_view>

class CGPlatformObject;

enum EnemyState : int {
    ES_IDLE = 0,
    ES_JUMPING = 1,
    ES_DYING = 2,
};

// Animation slots of an enemy's model.
enum EnemySlot : int {
    ENEMY_SLOT_IDLE = 0,
    ENEMY_SLOT_STILL = 1,
    ENEMY_SLOT_JUMP = 2,
    ENEMY_SLOT_DEATH = 3,
};

class CGEnemy {
public:
    CGEnemy();
    virtual ~CGEnemy();

    void PlaceEnemy(int column, int row, std::string_view name);
    void SetIdleAnim(int first, int last);
    void SetJumpAnim(int first, int last, float crouch);
    void SetDeathAnim(int first, int last);
    void StartIdle();
    // Refused (false) when not idle, already jumping, off a floe, on a
    // travelling floe or into the closed cells.
    bool StartJump(int direction);
    void UpdateEnemy();
    // The caller counts the kill. Nothing when already dying.
    void KillEnemy();

    // Enemies named "L3_ENEMY1" or "L5_ENEMY2" loop their idle animation.
    bool LoopsIdle() const;

    int type = 1;
    int dead = 0;
    int jumpDuration = 500;
    std::unique_ptr<CGObject> body;
    int column = -1;
    int row = -1;
    int nextActionTime = 0;
    int idleTime = 5000;
    int state = ES_IDLE;
    int demoMark = 0;
    int jumpStart = 0;
    int direction = 0;
    float crouchFraction = 0.2f;
    D3DXVECTOR3 startPos{0, 0, 0};
    D3DXVECTOR3 targetPos{0, 0, 0};
    CGPlatformObject* targetPlatform = nullptr;
    CGPlatformObject* currentPlatform = nullptr;
    int enemyClock = 0;
    float deathPos[2] = {0, 0};
    // Definition name the body was made from.
    std::string objectName;

private:
    void SetClip(int slot, int first, int last);
    void Play(int slot);
    // The slot playing, -1 without a body.
    int PlayingSlot() const;
    // Needs a body.
    const AnimationClip& Clip(int slot) const;
    // The hero's snow storm stops every idle enemy.
    bool IsFrozen() const;
    void AnimateIdle(bool frozen);
    void UpdateIdle();
    void Decide();
    bool IsJumpCandidate(int targetColumn, int targetRow) const;
    // Jumps to a random candidate neighbour; false when there is none.
    bool LookForJump();
    // Clears its standing flags from its cell.
    void LeaveCell();
    void UpdateJump();
    void Arrive();
    void UpdateDying();
    void RemoveEnemyBody();
};
