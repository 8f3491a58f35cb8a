#pragma once
// CGHeroe: the player's character. He jumps from floe to floe, takes what
// lies there, hands fish to his wife on the hidden cells next to her and
// dies in the water, to an enemy or when the time runs out.
#include "platform/graphics/D3DXMath.h"
#include "scene/Object.h"

#include <memory>

class CGPlatformObject;
class CGEnemy;
class CGWife;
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

// Animation slots of the hero's model.
enum HeroSlot : int {
    HERO_SLOT_JUMP = 1,
    HERO_SLOT_JUMP_MARLIN = 2,
    HERO_SLOT_JUMP_FAST = 3, // also every push-back
    HERO_SLOT_BUMP = 4,
    HERO_SLOT_BUMP_MARLIN = 5,
    HERO_SLOT_BUMP_FAST = 6,
    HERO_SLOT_STAND = 7,
    HERO_SLOT_COMPLETE = 8,
    HERO_SLOT_KILLED = 9,
    HERO_SLOT_TIME_OVER = 10,
    HERO_SLOT_DROWNED = 11,
};

// Jump lengths in ms.
constexpr int kMoveNormal = 660;
constexpr int kMoveFast = 440;
constexpr int kMoveMarlin = 875;
// A push-back always takes this long.
constexpr int kPushDuration = 440;

class CGHeroe {
public:
    CGHeroe();
    virtual ~CGHeroe();

    void Enter(int column, int row);
    // Only while standing and not moving; refused from a floe in transit,
    // without a body and into the closed cells.
    void Move(int direction);
    // Thrown back one cell by a type-2 enemy he landed on.
    void PushBack(int direction);
    void KillByEnemy();
    void TimeOver();
    void Drown();
    void CompleteLevel();
    // 0 once the level-ending animation has finished, else 1.
    int UpdateHero();

    bool HasBody() const { return body != nullptr; }
    float PositionX() const { return body ? body->GetX() : 0.0f; }
    float PositionZ() const { return body ? body->GetZ() : 0.0f; }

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

private:
    // The level ends for him: the state, facing the camera, its animation
    // and sound, the wife's answer; the time warning stops.
    void EndLevelWith(int endState, int slot, const char* sound, void (CGWife::*wifeAnswer)());
    void CheckEnemyContact();
    // An enemy he meets: the helmet kills it (and counts it); true when it
    // was killed, false when he has no helmet.
    bool HelmetKills(CGEnemy& enemy);
    void UpdateStanding();
    void UpdateJump();
    void Land();
    void UpdatePush();
    // The point a move aims at: the target floe (which may bob or drift), or
    // the water where there is none.
    D3DXVECTOR3 MoveTarget() const;
    // Places the body d units from startPos towards the target.
    void PlaceAlongMove(const D3DXVECTOR3& target, float d);
    void SplashOn(CGPlatformObject& platform);
    // A death's animation has run: one life less (only in play).
    void LoseLife();
    // A killed hero slides towards the middle of the field as he falls.
    void SlideDead();
    void PlaySlot(int slot);
    // Advances the current slot; true once it has reached `framesBeforeEnd`
    // frames before its last (or when there is nothing to play).
    bool AdvanceToEnd(int framesBeforeEnd);
    // The current slot at the frame reached after `elapsed` of `duration` ms.
    void ShowMoveFrame(long long elapsed, int duration);
    int JumpSlot() const;
    int BumpSlot() const;
    void Draw();
};

extern CGHeroe* theHero;
