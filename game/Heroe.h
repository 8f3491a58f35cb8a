#pragma once
// CGHeroe: the player's character. He jumps from floe to floe, takes what
// lies there, hands fish to his wife on the hidden cells next to her and
// dies in the water, to an enemy or when the time runs out.
#include "platform/graphics/D3DXMath.h"
#include "scene/Object.h"

#include <memory>

class CGPlatformObject;
class CModel;

enum HeroState : int {
    HS_JUMPING = 0,
    HS_PUSHED = 1,
    HS_STANDING = 2,
    HS_COMPLETE = 3,
    HS_KILLED = 4,
    HS_TIME_OVER = 5,
    HS_DROWNED = 6,
    HS_BUMPING = 7,
};

enum HeroBonus : unsigned char {
    HB_HELMET = 1,    // VikingHelmet
    HB_FREEZE = 2,    // SnowStorm
    HB_TIME_STOP = 4, // SuperHeroe
    HB_DOUBLE = 8,    // MoreFishes
};

// Jump lengths in ms.
constexpr int kMoveNormal = 660;
constexpr int kMoveFast = 440;
constexpr int kMoveMarlin = 875;

class CGHeroe {
public:
    CGHeroe();
    virtual ~CGHeroe();

    void Enter(int column, int row);
    // Only while standing and not moving (callers check). Virtual, like the
    // three queries below, only so the game-flow tests can stand in a hero.
    virtual void Move(int direction);
    void PushBack(int direction);
    void KillByEnemy();
    void TimeOver();
    void Drown();
    void CompleteLevel();
    // 0 once the level-ending animation has finished, else 1.
    int UpdateHero();

    virtual bool HasBody() const { return body != nullptr; }
    virtual float PositionX() const;
    virtual float PositionZ() const;

    int lives = 3;
    int capacity = 1;
    int carried = 0;
    int moveDuration = kMoveNormal;
    unsigned char bonusFlags = 0;
    std::unique_ptr<CGObject> body;
    int column = -1;
    int row = -1;
    int state = HS_STANDING;
    CModel* slotFrame = nullptr; // model node "SLOT1"
    std::unique_ptr<CGObject> loadObject;
    int bonusStart = 0;
    int moveStart = 0;
    int direction = 0;
    int fishCarried = 0;
    int marlinsCarried = 0;
    int lastFishNumber = 0;
    D3DXVECTOR3 startPos{0, 0, 0};
    D3DXVECTOR3 targetPos{0, 0, 0};
    CGPlatformObject* targetPlatform = nullptr;
    CGPlatformObject* currentPlatform = nullptr;
    float deathPos[2] = {0, 0};
};

extern CGHeroe* theHero;
