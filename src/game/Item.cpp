/*
 * Decides what happens when the hero takes an item, and keeps each item turning, bobbing and
 * sparkling on its cell. A table maps each item kind to its object name, sparkle effect and take
 * sound. TakeItem looks the kind up there and hands fish and marlins to the carrying slots, timed
 * bonuses to the bonus flags and clock, and the rest to the score counters, then marks the item
 * removed. GrantTimedBonus sets the hero's bonusStart, ExpireBonus clears it once kBonusDuration
 * has passed, and CancelBonus ends a bonus's effects without touching it.
 */
#include "game/Item.h"

#include "state/LevelCounters.h"
#include "game/WarningSound.h"
#include "audio/Effects.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "platform/GameRandom.h"
#include "gfx/DetailLevel.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/Effects.h"
#include "scene/DynamicLink.h"

#include <algorithm>

namespace {

// One row of the kind table; a kind missing from it cannot be taken and has no object name or
// sparkle.
struct ItemKindInfo {
    int kind;
    const char* objectName; // null for fish: "Fish1" .. "Fish5"
    const char* sparkle;
    const char* takeSound;
};

// A null sparkle, as for fish and the marlin, means the item never gets a sparkle effect.
constexpr ItemKindInfo kItemKinds[] = {
    {ITEM_FISH, nullptr, nullptr, "WAVE_TakeFish"},
    {ITEM_MARLIN, "Marlin", nullptr, "WAVE_TakeMarlin"},
    {ITEM_VIKING_HELMET, "VikingHelmetBonus", "P_POWERUP_VH", "WAVE_TakeBonus_VH"},
    {ITEM_SUPER_HEROE, "SuperHeroeBonus", "P_POWERUP_SH", "WAVE_TakeBonus_SH"},
    {ITEM_SNOW_STORM, "SnowStormBonus", "P_POWERUP_SS", "WAVE_TakeBonus_SS"},
    {ITEM_ADD_LIFE, "AddLifeBonus", "P_POWERUP_AL", "WAVE_TakeBonus_AL"},
    {ITEM_FAST_MOVE, "FastMoveBonus", "P_POWERUP_FM", "WAVE_TakeBonus_FM"},
    {ITEM_MORE_FISHES, "MoreFishesBonus", "P_POWERUP_MF", "WAVE_TakeBonus_MF"},
    {ITEM_SMALL_DIAMOND, "SmallDiamondBonus", "P_SMALLDIAMOND", "WAVE_TakeBonus_SD"},
    {ITEM_LARGE_DIAMOND, "LargeDiamondBonus", "P_LARGEDIAMOND", "WAVE_TakeBonus_LD"},
};

// Indexed by fishNumber - 1, so fishNumber runs from 1 to 5.
constexpr const char* kFishNames[] = {"Fish1", "Fish2", "Fish3", "Fish4", "Fish5"};

// Linear search where the first row with a matching kind wins; null when none matches.
const ItemKindInfo* FindKind(int kind)
{
    for (const ItemKindInfo& info : kItemKinds)
        if (info.kind == kind)
            return &info;
    return nullptr;
}

// Name of the sparkle effect over an item kind, or null when it has none.
const char* SparkleName(int kind)
{
    const ItemKindInfo* info = FindKind(kind);
    return info ? info->sparkle : nullptr;
}

// Every flag a timed bonus can set; clearing them all ends any of those bonuses.
constexpr unsigned char kAllBonusFlags = HB_HELMET | HB_FREEZE | HB_TIME_STOP | HB_DOUBLE;
// Half a turn per second; the angle wraps a little short of a full turn.
constexpr float kTurnPerMs = 0.0031415f;
constexpr float kFullTurn = 6.283f;
// Centre height of an item's bobbing; UpdateItem adds the sine term, scaled by 3, to it.
constexpr float kItemHeight = 16.0f;

// The kinds GrantTimedBonus handles; each one sets bonusStart and so later runs out under
// ExpireBonus.
bool IsTimedBonus(int kind)
{
    return kind == ITEM_FAST_MOVE || kind == ITEM_SUPER_HEROE || kind == ITEM_VIKING_HELMET ||
           kind == ITEM_SNOW_STORM || kind == ITEM_MORE_FISHES;
}

// What a timed bonus gives; the caller has ended the previous one.
void GrantTimedBonus(CGHeroe& hero, int kind)
{
    switch (kind) {
    case ITEM_FAST_MOVE: hero.moveDuration = kMoveFast; break;
    case ITEM_SUPER_HEROE: hero.bonusFlags |= HB_TIME_STOP; break;
    case ITEM_VIKING_HELMET: hero.bonusFlags |= HB_HELMET; break;
    case ITEM_SNOW_STORM: hero.bonusFlags |= HB_FREEZE; break;
    case ITEM_MORE_FISHES:
        // Two loads at once instead of one; CancelBonus and ExpireBonus set it back to 1.
        hero.capacity = 2;
        hero.bonusFlags |= HB_DOUBLE;
        break;
    default: return;
    }
    // A nonzero start marks a bonus as running; TakeItem's bump case and ExpireBonus both test it.
    hero.bonusStart = static_cast<int>(levelCounters.gameClock);
}

// Fish and marlin go into a free carrying slot; false when none is free.
bool TakeLoad(CGHeroe& hero, const CGFishObject& item, int variant)
{
    // With capacity 1, a second load is refused until the first one is delivered; MORE_FISHES
    // raises the capacity to 2.
    if (hero.carried >= hero.capacity)
        return false;
    hero.carried += 1;
    if (item.kind == ITEM_FISH) {
        hero.fishCarried += 1;
        hero.lastFishNumber = item.fishNumber;
    } else {
        hero.marlinsCarried += 1;
        // After a bump, a marlin leaves lastFishNumber as it was.
        if (variant == TAKE_NORMAL)
            hero.lastFishNumber = item.fishNumber;
        // Carrying a marlin slows the hero to the marlin move time.
        hero.moveDuration = kMoveMarlin;
    }
    return true;
}

// The untimed bonuses: an extra life and the diamonds.
void TakeInstantBonus(CGHeroe& hero, int kind)
{
    switch (kind) {
    case ITEM_ADD_LIFE:
        hero.lives += 1;
        levelCounters.extraLifeTime = frameClock.lastFrameTick;
        break;
    // Worth 100 for each difficulty step plus one, so difficulty 2 gives 300.
    case ITEM_SMALL_DIAMOND: levelCounters.score += (CurrentDifficulty() + 1) * 100; break;
    // Large diamonds are only counted here; the level-end tally turns them into points.
    case ITEM_LARGE_DIAMOND: levelCounters.largeDiamonds += 1; break;
    default: break;
    }
}

// True only when the hero is standing still on the cell and not mid-move, so a hero passing over
// does not hide the item.
bool HeroStandsOn(int column, int row)
{
    return theHero && theHero->state == HS_STANDING && theHero->moveStart == 0 && theHero->column == column &&
           theHero->row == row;
}

} // namespace

const char* ItemObjectName(int kind, int fishNumber)
{
    // fishNumber 3 gives "Fish3"; a number outside 1..5 gives null.
    if (kind == ITEM_FISH)
        return fishNumber >= 1 && fishNumber <= 5 ? kFishNames[fishNumber - 1] : nullptr;
    const ItemKindInfo* info = FindKind(kind);
    return info ? info->objectName : nullptr;
}

CGFishObject::CGFishObject() = default;

CGFishObject::~CGFishObject() { RemoveSparkle(); }

void CGFishObject::Update()
{
    if (!instance)
        return;
    // AdvanceTime returns the new frame; reaching the clip's last frame restarts the same clip, so
    // the animation loops.
    const int last = instance->clips[instance->currentClip].lastFrame;
    if (instance->AdvanceTime() >= last)
        instance->PlayClip(instance->currentClip);
}

void CGFishObject::InitItem(int newColumn, int newRow)
{
    column = newColumn;
    row = newRow;
    // A random starting yaw in whole degrees, from 0 to 359.
    SetYaw(static_cast<float>(GameRand() % 360) * kDegree);
    // Sparkles are only made at detail level 2 and above; UpdateItem adds or drops them if the
    // level changes later.
    if (detailLevel >= 2)
        StartSparkle();
}

void CGFishObject::StartSparkle()
{
    // Kinds without a sparkle leave the pointer unchanged.
    if (const char* name = SparkleName(kind))
        sparkle = CreateEffectAt(name, x, y, z);
}

bool CGFishObject::SparkleAlive() const
{
    // The free effects own the sparkle and delete it when it ends, so the
    // pointer is only compared until it is found among them.
    return sparkle && std::find(freeDynamics.begin(), freeDynamics.end(), sparkle) != freeDynamics.end();
}

void CGFishObject::RemoveSparkle()
{
    if (SparkleAlive()) {
        // Erased from the free effects first, so the list holds no pointer to the destroyed
        // effect.
        freeDynamics.erase(std::find(freeDynamics.begin(), freeDynamics.end(), sparkle));
        DestroyDynamic(sparkle);
    }
    // Cleared even when the effect had already ended, so later calls and the destructor see no
    // sparkle.
    sparkle = nullptr;
}

void CGFishObject::UpdateItem()
{
    // frameTime is in ms and is multiplied by kTurnPerMs, so a 16 ms frame turns about 0.05
    // radians.
    float turned = yaw + static_cast<float>(frameClock.frameTime) * kTurnPerMs;
    // Only one turn is subtracted, which is enough for any frame shorter than about 2000 ms.
    if (turned > kFullTurn)
        turned -= kFullTurn;
    SetYaw(turned);
    BuildSineTable();
    // The table index moves one step per 8 ms of game clock and wraps at 360, giving one bob every
    // 2880 ms.
    SetY(sineTable[(levelCounters.gameClock / 8) % 360] * 3.0f + kItemHeight);

    // An item the hero stands on (one he could not take) is hidden.
    if (HeroStandsOn(column, row))
        return;
    // Queued for drawing only when visible; the sparkle below is then kept in step with the detail
    // level.
    Submit();

    if (detailLevel >= 2) {
        if (!SparkleAlive())
            StartSparkle();
    } else if (sparkle) {
        RemoveSparkle();
    }
    // Checked again because StartSparkle makes nothing for a kind without a sparkle.
    if (SparkleAlive()) {
        D3DXMATRIX at;
        D3DXMatrixTranslation(&at, x, y, z);
        // The sparkle follows the item's bobbing position every frame.
        PlaceDynamic(sparkle, at);
    }
}

bool TakeItem(CGHeroe& hero, CGFishObject& item, int variant)
{
    // Unknown kinds are refused before any hero state changes.
    const ItemKindInfo* info = FindKind(item.kind);
    if (!info)
        return false;
    // TAKE_RESTRICTED is the bump case.
    const bool restricted = variant == TAKE_RESTRICTED;
    if (item.kind == ITEM_FISH || item.kind == ITEM_MARLIN) {
        // A refused load leaves the item on the board and plays no sound.
        if (!TakeLoad(hero, item, variant))
            return false;
    } else if (IsTimedBonus(item.kind)) {
        // After a bump a timed bonus is only taken when none is running.
        if (restricted && hero.bonusStart != 0)
            return false;
        // After a jump the running bonus ends first, so the new bonus replaces it.
        if (!restricted) {
            CancelBonus(hero);
            if (item.kind == ITEM_SUPER_HEROE)
                StopWarningSound();
        }
        GrantTimedBonus(hero, item.kind);
    } else {
        TakeInstantBonus(hero, item.kind);
    }
    const bool isLoad = item.kind == ITEM_FISH || item.kind == ITEM_MARLIN;
    // After a bump, every bonus plays the generic take sound; loads, and any take after a jump,
    // play the kind's own sound.
    PlayEffect(restricted && !isLoad ? "WAVE_TakeBonus" : info->takeSound);
    // The item is only flagged here; UpdateBoard deletes it on its next walk.
    RemoveItem(item);
    return true;
}

void ExpireBonus(CGHeroe& hero)
{
    // Nothing happens without a running bonus or before 30.5 s have passed; a bonus started at
    // 10000 ends once the clock passes 40500.
    if (hero.bonusStart <= 0 || levelCounters.gameClock - hero.bonusStart <= kBonusDuration)
        return;
    // A fast-move bonus only restores the walking speed; any other bonus resets the capacity and
    // every bonus flag.
    if (hero.moveDuration == kMoveFast) {
        hero.moveDuration = kMoveNormal;
    } else {
        hero.capacity = 1;
        hero.bonusFlags &= static_cast<unsigned char>(~kAllBonusFlags);
    }
    // Zero means no bonus is running, so the next bump may take one.
    hero.bonusStart = 0;
}

void CancelBonus(CGHeroe& hero)
{
    // bonusStart is left as it is; in TakeItem, GrantTimedBonus sets it right after this call.
    if (hero.moveDuration == kMoveFast)
        hero.moveDuration = kMoveNormal;
    hero.capacity = 1;
    hero.bonusFlags &= static_cast<unsigned char>(~kAllBonusFlags);
}
