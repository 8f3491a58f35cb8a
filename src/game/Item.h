#pragma once
// CGFishObject: everything the hero can pick up: fish, the marlin (worth
// five), the timed bonuses, the extra life and the diamonds. Items lie on
// carrier floes, turn and bob; bonuses carry a sparkle effect.
#include "scene/Object.h"

class CGDynamicObject;
class CGHeroe;

class CGFishObject : public CGObject {
public:
    CGFishObject();
    // Also removes the sparkle.
    ~CGFishObject() override;

    // The animation step run by Submit: loops the current clip.
    void Update() override;

    void InitItem(int column, int row);
    // The board's per-frame call: turns and bobs the item and queues it for
    // drawing (Submit) unless the hero stands on it.
    void UpdateItem();

    int column = 0;
    int row = 0;
    // Owned by the free effects list; removed with RemoveFreeDynamic.
    CGDynamicObject* sparkle = nullptr;
    int kind = 0;
    int fishNumber = 1;

private:
    void StartSparkle();
    void RemoveSparkle();
    // False once the free effects have ended and deleted it on their own.
    bool SparkleAlive() const;
};

enum TakeVariant : int {
    TAKE_NORMAL = 0,     // after a jump
    TAKE_RESTRICTED = 1, // after a bump
};

// Object definition name of an item kind ("Fish%d" for fish), or null.
const char* ItemObjectName(int kind, int fishNumber = 1);

// The hero lands on an item; true when it was taken (it then played its
// own sound and the hero plays none).
bool TakeItem(CGHeroe& hero, CGFishObject& item, int variant);
// First step of every hero update: ends a timed bonus after 30.5 s.
void ExpireBonus(CGHeroe& hero);
// Ends the active timed bonus at once.
void CancelBonus(CGHeroe& hero);

// Timed bonuses run this long (the HUD shows 30 s of it).
constexpr int kBonusDuration = 30500;
