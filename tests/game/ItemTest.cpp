// Fish and bonuses: what taking each kind does after a jump and after a
// bump, the end of a timed bonus, and the item on its floe: turning,
// bobbing, hidden under a standing hero, and its sparkle by detail level.
#include "WorldTest.h"

#include "ui/Hud.h"
#include "game/Board.h"
#include "game/Heroe.h"
#include "game/Item.h"
#include "game/Level.h"
#include "game/LevelRuntime.h"
#include "game/Platform.h"
#include "gfx/DetailLevel.h"
#include "gfx/DrawLists.h"
#include "gfx/RenderGlobals.h"
#include "resources/Effects.h"
#include "resources/ObjectDefinitions.h"
#include "scene/DynamicLink.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Row 0: one item of every kind on carrier floes, plain floes between.
const std::vector<std::string> kItemMap = {
    "FMVSRATOzZ1H", "111111111111", "000000000000", "000000000000", "000000000000", "000000000000",
    "000000000000", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
};

// Stand-in particle effects: distinct pointers and a record of what the
// items did with them.
struct FakeSparkle {
    // Effect name handed to the load hook, or the last stored prototype's name for a copy; the
    // detail tests compare it with the expected P_POWERUP or diamond name.
    std::string name;
    // Last matrix given to the place hook; the tests read its translation (_41, _42, _43) and two
    // rotation entries from it.
    D3DXMATRIX placedAt;
    // How many times the place hook ran for this effect; one creation frame plus five later frames
    // gives the 6 the detail test expects.
    int placed = 0;
};
// Keyed by effect pointer, and an entry is erased when the destroy hook runs, so count() of zero
// means the effect was destroyed or dropped by a test.
std::map<const CGDynamicObject*, FakeSparkle> sparkles;
// Total destroy-hook calls since ConnectFakeSparkles; it counts effects destroyed even after their
// map entry is gone.
int destroyedSparkles = 0;
// Only its addresses are used, one byte apart, so the first 256 effects made get distinct pointers
// that the hooks use as map keys.
char sparkleStorage[256];
// Next byte index into sparkleStorage; the modulo wraps it, so pointers repeat only after 256
// effects.
int madeSparkles = 0;
// Name kept by storePrototype so that copyEffect can give the copy the same name.
std::string lastLoaded;

// Hands out the next storage byte as an effect and records it with the requested name and no
// placements. Example: after a reset the third call returns &sparkleStorage[2].
CGDynamicObject* NewSparkle(const std::string& name)
{
    auto* effect = reinterpret_cast<CGDynamicObject*>(&sparkleStorage[madeSparkles++ % sizeof sparkleStorage]);
    sparkles[effect] = FakeSparkle{name, {}, 0};
    return effect;
}

// Resets the counters, installs the effect and dynamic-object hooks, then adds one object
// definition for each of the eight sparkle names so that bonus items can find a particle mesh.
void ConnectFakeSparkles()
{
    sparkles.clear();
    destroyedSparkles = 0;
    madeSparkles = 0;
    EffectHooks effects;
    effects.loadEffect = [](const std::string&, const std::string& name) { return NewSparkle(name); };
    // Reporting no prototype for every name means no cached prototype is ever found by the item
    // code through this hook.
    effects.findPrototype = [](const std::string&) -> CGDynamicObject* { return nullptr; };
    effects.storePrototype = [](const std::string& name, CGDynamicObject*) { lastLoaded = name; };
    effects.copyEffect = [](const CGDynamicObject&) { return NewSparkle(lastLoaded); };
    // A launched effect goes into freeDynamics, which is what IsFree and the freeDynamics.size()
    // checks count.
    effects.launchEffect = [](CGDynamicObject* effect, float, float, float) { AddFreeDynamic(effect); };
    SetEffectHooks(effects);
    DynamicObjectHooks hooks;
    // Erasing the record means any later place() call on this effect throws from sparkles.at and
    // fails the test.
    hooks.destroy = [](CGDynamicObject* dynamic) {
        sparkles.erase(dynamic);
        ++destroyedSparkles;
    };
    // at() throws for an effect that was never made or was already erased, so placing a stale
    // sparkle cannot pass unnoticed.
    hooks.place = [](CGDynamicObject* dynamic, const D3DXMATRIX& at) {
        sparkles.at(dynamic).placedAt = at;
        ++sparkles.at(dynamic).placed;
    };
    SetDynamicObjectHooks(hooks);
    // Eight names, one for each bonus column in kItemMap; fish and marlin get none.
    for (const char* name : {"P_POWERUP_VH", "P_POWERUP_SH", "P_POWERUP_SS", "P_POWERUP_AL", "P_POWERUP_FM",
                             "P_POWERUP_MF", "P_SMALLDIAMOND", "P_LARGEDIAMOND"}) {
        ObjectDefinition definition;
        definition.name = name;
        definition.meshFile = "SPARKLE.PAR";
        definition.classId = 100;
        objectDefinitions.push_back(definition);
    }
}

class ItemTest : public WorldTest {
protected:
    // Tests that create the global hero with new rely on this delete, and resetting the pointer
    // means later code sees no hero.
    void TearDown() override
    {
        delete theHero;
        theHero = nullptr;
        GameplayTest::TearDown();
    }

    // Returns the item on a cell, and the expectation message names the cell when none is found.
    CGFishObject& ItemAt(int column, int row)
    {
        CGFishObject* item = FindItem(column, row);
        EXPECT_NE(item, nullptr) << "no item at " << column << ", " << row;
        return *item;
    }

    // Linear search of the free-effects list for this exact pointer.
    static bool IsFree(const CGDynamicObject* effect)
    {
        return std::find(freeDynamics.begin(), freeDynamics.end(), effect) != freeDynamics.end();
    }

    // A hero of the fixture's own, passed straight to TakeItem and ExpireBonus; it is separate
    // from the global theHero.
    CGHeroe hero;
};

// Columns of kItemMap's row 0.
enum ItemColumn { FISH, MARLIN, HELMET, SUPER, SNOW, LIFE, FAST, MORE, SMALL, LARGE };

// One parameterised take: column in row 0, TAKE_NORMAL or TAKE_RESTRICTED variant, a setup applied
// to the hero first, the expected return of TakeItem and a check run afterwards.
struct TakeCase {
    const char* name;
    int column;
    int variant;
    void (*before)(CGHeroe&);
    bool taken;
    void (*check)(const CGHeroe&);
};

class TakeItemTest : public ItemTest, public testing::WithParamInterface<TakeCase> {};

// Game clock for the take tests; each "running" setup starts its bonus at kNow - 10000, which is
// 10 s old and well inside the 30.5 s limit.
constexpr int kNow = 50000;

TEST_P(TakeItemTest, GivesTheHeroWhatTheKindGives)
{
    LoadMap(kItemMap);
    levelCounters.gameClock = kNow;
    // The frame tick 777 is what the add-life case expects in extraLifeTime.
    frameClock.lastFrameTick = 777;
    // Score 1000 and difficulty 2 let the small diamond show a 300-point gain (1300).
    levelCounters.score = 1000;
    levelCounters.largeDiamonds = 0;
    levelCounters.extraLifeTime = 0;
    SetDifficulty(2);
    GetParam().before(hero);
    CGFishObject& item = ItemAt(GetParam().column, 0);
    EXPECT_EQ(TakeItem(hero, item, GetParam().variant), GetParam().taken);
    // A taken item disappears from the cell lookup at once; a refused one stays.
    EXPECT_EQ(FindItem(GetParam().column, 0) == nullptr, GetParam().taken);
    // A taken item leaves a plain floe, which may sink from now on.
    EXPECT_EQ(FindPlatform(GetParam().column, 0)->kind, GetParam().taken ? PLATFORM_PLAIN : PLATFORM_CARRIER);
    GetParam().check(hero);
}

void Nothing(CGHeroe&) {}
void CarriesOneFish(CGHeroe& h)
{
    h.carried = 1;
    h.fishCarried = 1;
}
void FastMoveRunning(CGHeroe& h)
{
    // Fast move is marked only by the move duration, with no bonus flag, so the expected flags
    // after it are 0.
    h.moveDuration = kMoveFast;
    h.bonusStart = kNow - 10000;
}
void HelmetRunning(CGHeroe& h)
{
    h.bonusFlags = HB_HELMET;
    h.bonusStart = kNow - 10000;
}
void DoubleRunning(CGHeroe& h)
{
    h.bonusFlags = HB_DOUBLE;
    // Capacity 2 goes with the double bonus; ending it sets capacity back to 1.
    h.capacity = 2;
    h.bonusStart = kNow - 10000;
}

// Only one timed bonus runs: the new one ends the old and starts afresh.
void ExpectOnly(const CGHeroe& h, unsigned char flags, int capacity, int moveDuration)
{
    EXPECT_EQ(h.bonusFlags, flags);
    EXPECT_EQ(h.capacity, capacity);
    EXPECT_EQ(h.moveDuration, moveDuration);
    // bonusStart equal to kNow shows that the new bonus restarted its timer.
    EXPECT_EQ(h.bonusStart, kNow);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TakeItemTest,
    testing::Values(TakeCase{"FishIntoAFreeSlot", FISH, TAKE_NORMAL, Nothing, true,
                             [](const CGHeroe& h) {
                                 EXPECT_EQ(h.carried, 1);
                                 EXPECT_EQ(h.fishCarried, 1);
                                 // A fish taken after a jump gets a number from 1 to 5, the same
                                 // range ItemObjectName accepts for fish names.
                                 EXPECT_GE(h.lastFishNumber, 1);
                                 EXPECT_LE(h.lastFishNumber, 5);
                             }},
                    TakeCase{"FishWithTheOneSlotFull", FISH, TAKE_NORMAL, CarriesOneFish, false,
                             [](const CGHeroe& h) { EXPECT_EQ(h.fishCarried, 1); }},
                    TakeCase{"MarlinSlowsHim", MARLIN, TAKE_NORMAL, Nothing, true,
                             [](const CGHeroe& h) {
                                 EXPECT_EQ(h.marlinsCarried, 1);
                                 EXPECT_EQ(h.moveDuration, kMoveMarlin);
                                 // A marlin taken after a jump sets lastFishNumber to 1; taken
                                 // after a bump it leaves it at 0, as the next case shows.
                                 EXPECT_EQ(h.lastFishNumber, 1);
                             }},
                    TakeCase{"MarlinAfterABumpKeepsTheLastFishNumber", MARLIN, TAKE_RESTRICTED, Nothing, true,
                             [](const CGHeroe& h) {
                                 EXPECT_EQ(h.marlinsCarried, 1);
                                 EXPECT_EQ(h.lastFishNumber, 0);
                             }},
                    TakeCase{"AddLifeBlinksTheLives", LIFE, TAKE_NORMAL, Nothing, true,
                             [](const CGHeroe& h) {
                                 // The extra life goes to the hero, and the blink time is the
                                 // frame tick set above (777), not the game clock.
                                 EXPECT_EQ(h.lives, 4);
                                 EXPECT_EQ(levelCounters.extraLifeTime, 777u);
                             }},
                    TakeCase{"HelmetOverFastMoveGivesBackNormalJumps", HELMET, TAKE_NORMAL, FastMoveRunning, true,
                             [](const CGHeroe& h) { ExpectOnly(h, HB_HELMET, 1, kMoveNormal); }},
                    TakeCase{"FastMoveOverDouble", FAST, TAKE_NORMAL, DoubleRunning, true,
                             [](const CGHeroe& h) { ExpectOnly(h, 0, 1, kMoveFast); }},
                    TakeCase{"SnowStormOverHelmet", SNOW, TAKE_NORMAL, HelmetRunning, true,
                             [](const CGHeroe& h) { ExpectOnly(h, HB_FREEZE, 1, kMoveNormal); }},
                    TakeCase{"SuperHeroeStopsTheClock", SUPER, TAKE_NORMAL, Nothing, true,
                             [](const CGHeroe& h) { ExpectOnly(h, HB_TIME_STOP, 1, kMoveNormal); }},
                    TakeCase{"MoreFishesDoublesTheSlots", MORE, TAKE_NORMAL, HelmetRunning, true,
                             [](const CGHeroe& h) { ExpectOnly(h, HB_DOUBLE, 2, kMoveNormal); }},
                    TakeCase{"SmallDiamondOnDifficultyTwo", SMALL, TAKE_NORMAL, Nothing, true,
                             [](const CGHeroe&) { EXPECT_EQ(levelCounters.score, 1300); }},
                    TakeCase{"LargeDiamondCountsForTheTally", LARGE, TAKE_NORMAL, Nothing, true,
                             [](const CGHeroe&) {
                                 // A large diamond only adds to the count here; score stays 1000
                                 // and the points come in the level-end tally.
                                 EXPECT_EQ(levelCounters.largeDiamonds, 1);
                                 EXPECT_EQ(levelCounters.score, 1000);
                             }},
                    TakeCase{"TimedBonusAfterABumpWithOneRunningStays", HELMET, TAKE_RESTRICTED, FastMoveRunning, false,
                             [](const CGHeroe& h) {
                                 // After a bump, a timed bonus is refused while one runs: no flag
                                 // is set, and fast move keeps its duration and its start time.
                                 EXPECT_EQ(h.bonusFlags, 0);
                                 EXPECT_EQ(h.moveDuration, kMoveFast);
                                 EXPECT_EQ(h.bonusStart, kNow - 10000);
                             }},
                    TakeCase{"TimedBonusAfterABumpWithNoneRunning", MORE, TAKE_RESTRICTED, Nothing, true,
                             [](const CGHeroe& h) { ExpectOnly(h, HB_DOUBLE, 2, kMoveNormal); }},
                    TakeCase{"DiamondAfterABump", SMALL, TAKE_RESTRICTED, FastMoveRunning, true,
                             [](const CGHeroe& h) {
                                 // A diamond after a bump still scores 300 and leaves the running
                                 // fast move alone.
                                 EXPECT_EQ(levelCounters.score, 1300);
                                 EXPECT_EQ(h.moveDuration, kMoveFast);
                             }}),
    [](const testing::TestParamInfo<TakeCase>& info) { return info.param.name; });

// One expiry case: the hero's bonus state before, its age, the state expected after, and whether
// bonusStart is cleared.
struct ExpireCase {
    const char* name;
    int moveDuration;
    unsigned char flags;
    int capacity;
    int age; // ms since the bonus was taken
    int moveDurationAfter;
    unsigned char flagsAfter;
    int capacityAfter;
    bool ended;
};

class ExpireBonusTest : public ItemTest, public testing::WithParamInterface<ExpireCase> {};

TEST_P(ExpireBonusTest, EndsATimedBonusAfterThirtyAndAHalfSeconds)
{
    const ExpireCase& c = GetParam();
    levelCounters.gameClock = kNow;
    hero.moveDuration = c.moveDuration;
    hero.bonusFlags = c.flags;
    hero.capacity = c.capacity;
    hero.bonusStart = kNow - c.age;
    ExpireBonus(hero);
    EXPECT_EQ(hero.moveDuration, c.moveDurationAfter);
    EXPECT_EQ(hero.bonusFlags, c.flagsAfter);
    EXPECT_EQ(hero.capacity, c.capacityAfter);
    // An ended bonus zeroes bonusStart; one still running keeps the start time set from its age.
    EXPECT_EQ(hero.bonusStart, c.ended ? 0 : kNow - c.age);
}

INSTANTIATE_TEST_SUITE_P(
    Bonuses, ExpireBonusTest,
    testing::Values(ExpireCase{"HelmetStillRunning", kMoveNormal, HB_HELMET, 1, 30500, kMoveNormal, HB_HELMET, 1,
                               false},
                    ExpireCase{"HelmetEnds", kMoveNormal, HB_HELMET, 1, 30501, kMoveNormal, 0, 1, true},
                    ExpireCase{"DoubleEnds", kMoveNormal, HB_DOUBLE, 2, 40000, kMoveNormal, 0, 1, true},
                    ExpireCase{"FastMoveEnds", kMoveFast, 0, 1, 30501, kMoveNormal, 0, 1, true},
                    // Carrying a marlin: the jumps stay slow and the rest is reset.
                    ExpireCase{"FastMoveEndsUnderAMarlin", kMoveMarlin, HB_DOUBLE, 2, 30501, kMoveMarlin, 0, 1, true}),
    [](const testing::TestParamInfo<ExpireCase>& info) { return info.param.name; });

TEST_F(ItemTest, EveryKindHasItsObjectName)
{
    EXPECT_STREQ(ItemObjectName(ITEM_FISH, 1), "Fish1");
    EXPECT_STREQ(ItemObjectName(ITEM_FISH, 5), "Fish5");
    // Fish numbers outside 1 to 5 give no name, so 0 and 6 return nullptr.
    EXPECT_EQ(ItemObjectName(ITEM_FISH, 6), nullptr);
    EXPECT_EQ(ItemObjectName(ITEM_FISH, 0), nullptr);
    EXPECT_STREQ(ItemObjectName(ITEM_MARLIN), "Marlin");
    EXPECT_STREQ(ItemObjectName(ITEM_SNOW_STORM), "SnowStormBonus");
    EXPECT_STREQ(ItemObjectName(ITEM_LARGE_DIAMOND), "LargeDiamondBonus");
    // Counted by board files, but nothing exists to place.
    EXPECT_EQ(ItemObjectName(ITEM_MULTIPLEX), nullptr);
}

// bonusStart 0 means no timed bonus is running, so expiry leaves even a set flag alone and keeps
// the start at 0.
TEST_F(ItemTest, WithoutABonusNothingExpires)
{
    levelCounters.gameClock = kNow;
    hero.bonusFlags = HB_FREEZE; // left by a test, with no clock running
    ExpireBonus(hero);
    EXPECT_EQ(hero.bonusFlags, HB_FREEZE);
    EXPECT_EQ(hero.bonusStart, 0);
}

// Unlike expiry, cancelling resets flags, capacity and move duration but leaves bonusStart as it
// was.
TEST_F(ItemTest, CancellingEndsTheBonusButKeepsItsStart)
{
    hero.moveDuration = kMoveFast;
    hero.capacity = 2;
    hero.bonusFlags = HB_HELMET | HB_FREEZE | HB_TIME_STOP | HB_DOUBLE;
    hero.bonusStart = 1234;
    CancelBonus(hero);
    EXPECT_EQ(hero.moveDuration, kMoveNormal);
    EXPECT_EQ(hero.capacity, 1);
    EXPECT_EQ(hero.bonusFlags, 0);
    EXPECT_EQ(hero.bonusStart, 1234);
    // A marlin's slow jump survives a cancel because only a non-marlin duration is reset.
    hero.moveDuration = kMoveMarlin;
    CancelBonus(hero);
    EXPECT_EQ(hero.moveDuration, kMoveMarlin);
}

// Turning rate 0.0031415 rad per ms is about half a turn a second: 10 frames of 40 ms give 400 ms,
// or about 1.257 rad, wrapped once past 6.283. Height is 16 plus 3 times the sine entry at
// (gameClock / 8) mod 360; for example a clock of 4000 reads entry 140.
TEST_F(ItemTest, ItemsTurnHalfATurnASecondAndBobWithThePlayClock)
{
    LoadMap(kItemMap);
    CGFishObject& item = ItemAt(FISH, 0);
    const float yaw = item.yaw;
    Step(10, 40);
    float expected = yaw + 400 * 0.0031415f;
    if (expected > 6.283f)
        expected -= 6.283f;
    EXPECT_NEAR(item.yaw, expected, 1e-4);
    EXPECT_LE(item.yaw, 6.283f);
    EXPECT_FLOAT_EQ(item.y, sineTable[(levelCounters.gameClock / 8) % 360] * 3 + 16);
    Step(17, 40);
    EXPECT_FLOAT_EQ(item.y, sineTable[(levelCounters.gameClock / 8) % 360] * 3 + 16);
    // Queued means the item was put on this frame's draw list.
    EXPECT_TRUE(Queued(item));
}

// Puts the global hero standing on the fish cell: that fish is left off the draw list, while the
// marlin next to it is still drawn.
TEST_F(ItemTest, AnItemUnderAStandingHeroIsHiddenUntilHeLeaves)
{
    LoadMap(kItemMap);
    theHero = new CGHeroe;
    theHero->column = FISH;
    theHero->row = 0;
    theHero->state = HS_STANDING;
    CGFishObject& fish = ItemAt(FISH, 0);
    Step(1);
    EXPECT_FALSE(Queued(fish));
    EXPECT_TRUE(Queued(ItemAt(MARLIN, 0)));
    // Crouching for a jump away: he no longer stands on it.
    theHero->moveStart = static_cast<int>(levelCounters.gameClock);
    Step(1);
    EXPECT_TRUE(Queued(fish));
}

TEST_F(ItemTest, AFishThatDoesNotFitStaysHiddenUnderTheHeroUntilHeLeaves)
{
    // Row 8 holds fish at columns 3 and 4 with the hero at 5, so two left jumps reach both fish
    // with a capacity of one.
    std::vector<std::string> map(12, "000000000000");
    map[8] = "000FFH000000";
    WriteTextBoard(SmallBoard(map));
    StartLevel(1);
    ASSERT_EQ(theHero->capacity, 1);
    RunFrames(1);
    // Jumps and plays until he stands again.
    const auto jump = [this](int direction) {
        theHero->Move(direction);
        for (int i = 0; i < 40 && (theHero->state != HS_STANDING || theHero->moveStart != 0); ++i)
            RunFrames(1);
        ASSERT_EQ(theHero->state, HS_STANDING);
    };
    jump(MOVE_LEFT);
    EXPECT_EQ(theHero->fishCarried, 1);
    EXPECT_EQ(FindItem(4, 8), nullptr);
    jump(MOVE_LEFT);
    CGFishObject* second = FindItem(3, 8);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(theHero->fishCarried, 1);
    // Several frames with him standing on the fish that did not fit; it must stay off the draw
    // list the whole time.
    RunFrames(3);
    EXPECT_FALSE(Queued(*second));
    jump(MOVE_RIGHT);
    RunFrames(1);
    EXPECT_TRUE(Queued(*second));
    // The same object is back on its cell: it was hidden, neither taken nor recreated.
    EXPECT_EQ(FindItem(3, 8), second);
}

TEST_F(ItemTest, ItemsLoopTheirAnimation)
{
    LoadMap(kItemMap);
    CGFishObject& fish = ItemAt(FISH, 0);
    // Clip from time 10 to 14. Over 20 frames the time never drops below 10 and peaks between 13
    // and 14, so playback wraps back to the start instead of running past the end.
    fish.instance->SetClip(0, 10, 14);
    fish.instance->PlayClip(0);
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        Step(1);
        highest = std::max(highest, fish.instance->time);
        EXPECT_GE(fish.instance->time, 10.0f);
    }
    EXPECT_GE(highest, 13.0f);
    EXPECT_LE(highest, 14.0f);
}

class SparkleTest : public ItemTest {
protected:
    // The hooks must be installed after the base setup and before any map is loaded, so the items
    // create their sparkles through them.
    void SetUp() override
    {
        ItemTest::SetUp();
        ConnectFakeSparkles();
    }
    void TearDown() override
    {
        ItemTest::TearDown();
        // Clearing after the base teardown drops records of effects that teardown did not destroy,
        // so none carry into the next test.
        sparkles.clear();
    }
};

TEST_F(SparkleTest, OnlyBonusesSparkleAndOnlyAtTheHighestDetail)
{
    // Detail level 2 is the level at which bonus sparkles are created.
    detailLevel = 2;
    LoadMap(kItemMap);
    EXPECT_EQ(ItemAt(FISH, 0).sparkle, nullptr);
    EXPECT_EQ(ItemAt(MARLIN, 0).sparkle, nullptr);
    const std::pair<int, const char*> expected[] = {
        {HELMET, "P_POWERUP_VH"}, {SUPER, "P_POWERUP_SH"}, {SNOW, "P_POWERUP_SS"},    {LIFE, "P_POWERUP_AL"},
        {FAST, "P_POWERUP_FM"},   {MORE, "P_POWERUP_MF"},  {SMALL, "P_SMALLDIAMOND"}, {LARGE, "P_LARGEDIAMOND"},
    };
    for (const auto& [column, name] : expected) {
        const CGDynamicObject* sparkle = ItemAt(column, 0).sparkle;
        ASSERT_NE(sparkle, nullptr) << name;
        EXPECT_EQ(sparkles.at(sparkle).name, name);
        // Each sparkle was launched, which puts it on the free-effects list.
        EXPECT_TRUE(IsFree(sparkle));
    }
}

TEST_F(SparkleTest, FollowsTheDetailOptionFromTheNextFrame)
{
    // At detail 1 no sparkle appears at load or during the next frames.
    detailLevel = 1;
    LoadMap(kItemMap);
    CGFishObject& helmet = ItemAt(HELMET, 0);
    Step(3);
    EXPECT_EQ(helmet.sparkle, nullptr);
    EXPECT_TRUE(freeDynamics.empty());

    detailLevel = 2;
    Step(1);
    ASSERT_NE(helmet.sparkle, nullptr);
    // One sparkle for each of the eight bonus items in row 0.
    EXPECT_EQ(freeDynamics.size(), 8u);
    // The sparkle stands where the item is now, without rotation.
    const FakeSparkle& fake = sparkles.at(helmet.sparkle);
    EXPECT_FLOAT_EQ(fake.placedAt._41, helmet.x);
    EXPECT_FLOAT_EQ(fake.placedAt._42, helmet.y);
    EXPECT_FLOAT_EQ(fake.placedAt._43, helmet.z);
    // _11 of 1 and _13 of 0 show that no yaw was applied, although the item itself turns.
    EXPECT_FLOAT_EQ(fake.placedAt._11, 1.0f);
    EXPECT_FLOAT_EQ(fake.placedAt._13, 0.0f);
    const CGDynamicObject* first = helmet.sparkle;
    Step(5);
    EXPECT_EQ(helmet.sparkle, first);
    // Placed on the frame it was created and again on each of the five frames after, reusing the
    // same effect.
    EXPECT_EQ(sparkles.at(first).placed, 6);

    // Dropping to detail 0 destroys all eight sparkles on the next frame and removes them from the
    // free list.
    detailLevel = 0;
    Step(1);
    EXPECT_EQ(helmet.sparkle, nullptr);
    EXPECT_TRUE(freeDynamics.empty());
    EXPECT_EQ(destroyedSparkles, 8);
}

TEST_F(SparkleTest, ASparkleThatEndedByItselfIsReplacedNotTouched)
{
    detailLevel = 2;
    LoadMap(kItemMap);
    CGFishObject& helmet = ItemAt(HELMET, 0);
    CGDynamicObject* ended = helmet.sparkle;
    // The free effects deleted it when it stopped.
    freeDynamics.erase(std::find(freeDynamics.begin(), freeDynamics.end(), ended));
    sparkles.erase(ended);
    // A place() on the old pointer would throw through sparkles.at, so passing this frame shows it
    // was not placed again.
    Step(1);
    ASSERT_NE(helmet.sparkle, nullptr);
    // The new sparkle has a live record and nothing was destroyed, so the old pointer was dropped
    // without a destroy call.
    EXPECT_NE(sparkles.count(helmet.sparkle), 0u);
    EXPECT_EQ(destroyedSparkles, 0);
}

TEST_F(SparkleTest, ATakenBonusTakesItsSparkleAlong)
{
    detailLevel = 2;
    LoadMap(kItemMap);
    CGFishObject& helmet = ItemAt(HELMET, 0);
    const CGDynamicObject* sparkle = helmet.sparkle;
    // Taking the helmet removes its sparkle along with it: after one frame the effect is destroyed
    // and off the free list, leaving the other seven.
    ASSERT_TRUE(TakeItem(hero, helmet, TAKE_NORMAL));
    Step(1);
    EXPECT_FALSE(IsFree(sparkle));
    EXPECT_EQ(sparkles.count(sparkle), 0u);
    EXPECT_EQ(freeDynamics.size(), 7u);
}

// With no effect hooks installed (plain ItemTest), bonuses at full detail get no sparkle, and
// taking one still removes the item normally.
TEST_F(ItemTest, WithoutParticleEffectsSparklesAreSimplyMissing)
{
    detailLevel = 2;
    LoadMap(kItemMap);
    Step(3);
    for (const auto& item : board.items)
        EXPECT_EQ(item->sparkle, nullptr);
    EXPECT_TRUE(TakeItem(hero, ItemAt(HELMET, 0), TAKE_NORMAL));
    Step(1);
    EXPECT_EQ(FindItem(HELMET, 0), nullptr);
}

} // namespace
