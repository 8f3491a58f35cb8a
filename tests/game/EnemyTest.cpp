// Enemies: placement on their floes, when they decide and where they may
// jump, the jump and its landing, freezing, the two looping-idle models,
// dying to the helmet, to mines and to the water, and the sliding death.
#include "WorldTest.h"

#include "game/Board.h"
#include "game/Enemy.h"
#include "game/Heroe.h"
#include "game/Platform.h"
#include "platform/GameRandom.h"
#include "render/Water.h"

#include <string>
#include <vector>

namespace {

// An enemy at (5, 5) with four plain floes around it; the hero far away.
std::vector<std::string> MapAround(char centre, char neighbours)
{
    // The map is indexed [row][column] on a 12 by 12 board of '0' water cells. The four neighbours
    // are the orthogonal cells of (5, 5).
    std::vector<std::string> map(12, "000000000000");
    map[5][5] = centre;
    map[5][4] = neighbours;
    map[5][6] = neighbours;
    map[4][5] = neighbours;
    map[6][5] = neighbours;
    // The hero's letter goes in the far corner, out of reach of every rule about the enemy's
    // surroundings.
    map[0][0] = 'H';
    return map;
}

class EnemyTest : public WorldTest {
protected:
    void TearDown() override
    {
        // StandingHero creates the hero with new. Deleting it and clearing the global before the
        // base teardown leaves no hero for the next test.
        delete theHero;
        theHero = nullptr;
        WorldTest::TearDown();
    }

    // The test board with a short idle time, so decisions come every second.
    void LoadEnemies(const std::vector<std::string>& map, const char* enemy1 = "L1_ENEMY1", int nudeTime = 1)
    {
        // Only enemy slot 0 gets the model name, but both slots get the idle setting. A nudeTime
        // of 1 shows up as idleTime 1000 on the placed enemy, so the setting is in seconds.
        BoardDescription description = SmallBoard(map);
        description.enemies[0].objectName = enemy1;
        description.enemies[0].nudeTime = nudeTime;
        description.enemies[1].nudeTime = nudeTime;
        LoadTextBoard(description);
    }

    CGEnemy& Enemy(std::size_t index = 0)
    {
        EXPECT_LT(index, board.enemies.size());
        return *board.enemies[index];
    }

    // A hero who only stands somewhere, for the rules that look at him.
    CGHeroe& StandingHero(int column, int row)
    {
        // Only the cell and the standing state are set. Tests set bonusFlags or targetPlatform
        // afterwards when they need them.
        theHero = new CGHeroe;
        theHero->column = column;
        theHero->row = row;
        theHero->state = HS_STANDING;
        return *theHero;
    }

    // The enemy decides in its next update.
    static void DueNow(CGEnemy& enemy) { enemy.nextActionTime = enemy.enemyClock - enemy.idleTime - 1; }

    // Steps until the enemy leaves its idle state; the frames taken, or -1.
    int StepsUntilJump(CGEnemy& enemy, int limit)
    {
        // The count starts at 1, so the result includes the step in which the enemy left ES_IDLE.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (enemy.state != ES_IDLE)
                return i;
        }
        return -1;
    }

    // cellState is indexed [column][row], the reverse of the text map.
    static int Flags(int column, int row) { return board.cellState[column][row]; }
};

TEST_F(EnemyTest, PlacedEnemiesMarkTheirCells)
{
    std::vector<std::string> map = MapAround('E', '1');
    map[8][8] = 'e';
    LoadEnemies(map);
    ASSERT_EQ(board.enemies.size(), 2u);
    const CGEnemy& light = Enemy(0);
    const CGEnemy& heavy = Enemy(1);
    EXPECT_EQ(light.type, 1);
    EXPECT_EQ(heavy.type, 2);
    // The 'E' cell carries only the enemy bit, while 'e' adds CELL_HEAVY. No cell is a jump target
    // yet.
    EXPECT_EQ(Flags(5, 5) & (CELL_ENEMY | CELL_HEAVY | CELL_ENEMY_TARGET), CELL_ENEMY);
    EXPECT_EQ(Flags(8, 8) & (CELL_ENEMY | CELL_HEAVY | CELL_ENEMY_TARGET), CELL_ENEMY | CELL_HEAVY);
    ASSERT_NE(light.body, nullptr);
    // Cell 5 at 64 units per cell gives x = z = 320. The body sits one unit above its floe.
    EXPECT_FLOAT_EQ(light.body->GetX(), 320.0f);
    EXPECT_FLOAT_EQ(light.body->GetY(), FindPlatform(5, 5)->GetY() + 1.0f);
    EXPECT_FLOAT_EQ(light.body->GetZ(), 320.0f);
    EXPECT_EQ(light.currentPlatform, FindPlatform(5, 5));
    EXPECT_EQ(light.idleTime, 1000);
    EXPECT_EQ(light.demoMark, 0);
    // The first decision is 1 to 4 idle times away.
    EXPECT_GE(light.nextActionTime - light.enemyClock, 0);
    // nextActionTime is placed 0 to 3 idle times ahead of the clock. A decision needs one more
    // idle time past it, which gives the 1 to 4 idle times.
    EXPECT_LT(light.nextActionTime - light.enemyClock, 3 * light.idleTime);
}

TEST_F(EnemyTest, EnemiesOfDemonstrationBoardsNeverJump)
{
    BoardDescription description = SmallBoard(MapAround('E', '1'));
    // A board with this move count is a demonstration board, and its enemies carry demoMark 1.
    description.heroeMovingSize = kNoFishQuotaMoves;
    description.enemies[0].nudeTime = 1;
    LoadTextBoard(description);
    ASSERT_EQ(Enemy().demoMark, 1);
    // 1500 steps of 40 ms is a minute, about sixty chances to decide, and not one ends in a jump.
    EXPECT_EQ(StepsUntilJump(Enemy(), 1500), -1);
}

TEST_F(EnemyTest, DecisionsComeOneIdleTimeApart)
{
    // Water around: every decision that wants to jump finds no candidate
    // and waits, so each decision is seen.
    LoadEnemies(MapAround('E', '0'));
    CGEnemy& enemy = Enemy();
    const int placed = enemy.enemyClock;
    // A decision is seen as nextActionTime moving on.
    std::vector<int> decisions; // enemyClock of each
    for (int i = 0; i < 2000; ++i) {
        const int before = enemy.nextActionTime;
        Step();
        if (enemy.nextActionTime != before)
            decisions.push_back(enemy.enemyClock);
    }
    // 2000 frames of 40 ms is 80 s, room for about 79 decisions one second apart.
    ASSERT_GE(decisions.size(), 50u);
    // The first between one and four idle times after placement.
    EXPECT_GT(decisions[0] - placed, enemy.idleTime);
    // The extra 40 ms allows for the decision landing on the frame after its due time.
    EXPECT_LE(decisions[0] - placed, 4 * enemy.idleTime + 40);
    // Then one idle time (and at most a frame) apart.
    for (std::size_t i = 1; i < decisions.size(); ++i) {
        // Strictly more than one idle time, because the due test is passed only once the full idle
        // time has gone by.
        EXPECT_GT(decisions[i] - decisions[i - 1], enemy.idleTime) << "decision " << i;
        EXPECT_LE(decisions[i] - decisions[i - 1], enemy.idleTime + 40) << "decision " << i;
    }
}

TEST_F(EnemyTest, AboutHalfOfTheDecisionsOfALoopingEnemyJump)
{
    // A looping enemy jumps on every even draw; with free floes around
    // about half of its decisions are jumps.
    LoadEnemies(MapAround('E', '1'), "L3_ENEMY1");
    CGEnemy& enemy = Enemy();
    int decisions = 0, jumps = 0;
    for (int i = 0; i < 3000; ++i) {
        const int before = enemy.nextActionTime;
        const int state = enemy.state;
        Step();
        if (state == ES_IDLE && enemy.state == ES_JUMPING)
            ++jumps, ++decisions;
        else if (state == ES_IDLE && enemy.state == ES_IDLE && enemy.nextActionTime != before)
            ++decisions;
    }
    ASSERT_GE(decisions, 40);
    // These loose bounds, between a quarter and three quarters of the decisions, leave room for
    // the random draws around one half.
    EXPECT_GT(jumps * 4, decisions);
    EXPECT_LT(jumps * 4, decisions * 3);
}

struct NeighbourCase {
    const char* name;
    char letter;
    // Changes the four neighbour floes after loading.
    void (*prepare)(CGPlatformObject&);
    bool jumps;
};

class EnemyNeighbourTest : public EnemyTest, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(EnemyNeighbourTest, JumpsOnlyOntoPlainFloesThatAreUpOrRising)
{
    BoardDescription description = SmallBoard(MapAround('E', GetParam().letter));
    description.enemies[0].nudeTime = 1;
    description.platformBreakTime = 1000; // sunk floes stay down
    LoadTextBoard(description);
    ASSERT_NE(FindEnemyAt(5, 5), nullptr);
    CGEnemy& enemy = *FindEnemyAt(5, 5);
    // Every floe but the enemy's own is prepared, so its four neighbours and any other floe share
    // the state under test.
    for (const auto& platform : board.platforms)
        if (platform->column != 5 || platform->row != 5)
            GetParam().prepare(*platform);
    // Sixty decisions at most.
    for (int i = 0; i < 60 && enemy.state == ES_IDLE; ++i) {
        DueNow(enemy);
        Step();
    }
    EXPECT_EQ(enemy.state == ES_JUMPING, GetParam().jumps);
}

void AsLoaded(CGPlatformObject&) {}
void Sinking(CGPlatformObject& p)
{
    p.kind = PLATFORM_PLAIN;
    p.state = PS_SINKING;
}
void Sunk(CGPlatformObject& p)
{
    p.state = PS_UNDER_WATER;
    // Same as what the floe logic does when a floe goes under: the cell loses CELL_SOLID and the
    // sink time is now.
    p.sinkTime = static_cast<int>(levelCounters.gameClock);
    board.cellState[p.column][p.row] &= ~CELL_SOLID;
}
void Rising(CGPlatformObject& p)
{
    p.state = PS_RISING;
    // Below the resting height of 0, so the floe is still climbing when the enemy decides.
    p.SetY(-5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Floes, EnemyNeighbourTest,
    testing::Values(NeighbourCase{"PlainUp", '1', AsLoaded, true}, NeighbourCase{"PlainRising", '1', Rising, true},
                    NeighbourCase{"PlainSinking", '1', Sinking, false}, NeighbourCase{"PlainSunk", '1', Sunk, false},
                    NeighbourCase{"MovingAlongARow", '2', AsLoaded, false},
                    NeighbourCase{"MovingAlongAColumn", '3', AsLoaded, false},
                    NeighbourCase{"Mine", 'B', AsLoaded, false}, NeighbourCase{"Carrier", 'X', AsLoaded, false},
                    NeighbourCase{"CarrierWithAFish", 'F', AsLoaded, false},
                    NeighbourCase{"Hidden", 'I', AsLoaded, false}, NeighbourCase{"Water", '0', AsLoaded, false},
                    NeighbourCase{"HeavyCell", 'D', AsLoaded, false},
                    NeighbourCase{"OtherEnemies", 'E', AsLoaded, false}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return info.param.name; });

struct HeroCellCase {
    const char* name;
    char enemy;
    bool jumps;
};

class EnemyHeroCellTest : public EnemyTest, public testing::WithParamInterface<HeroCellCase> {};

TEST_P(EnemyHeroCellTest, OnlyTheLightEnemyJumpsOntoTheHero)
{
    // The only free floe next to the enemy is the hero's.
    std::vector<std::string> map(12, "000000000000");
    map[5][5] = GetParam().enemy;
    // Row 5, column 6 is the only floe beside the enemy, and StandingHero puts the hero on it.
    map[5][6] = '1';
    LoadEnemies(map);
    StandingHero(6, 5);
    CGEnemy& enemy = Enemy();
    for (int i = 0; i < 60 && enemy.state == ES_IDLE; ++i) {
        DueNow(enemy);
        Step();
    }
    EXPECT_EQ(enemy.state == ES_JUMPING, GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Types, EnemyHeroCellTest,
                         testing::Values(HeroCellCase{"Light", 'E', true}, HeroCellCase{"Heavy", 'e', false}),
                         [](const testing::TestParamInfo<HeroCellCase>& info) { return info.param.name; });

TEST_F(EnemyTest, TheHeavyEnemyNeverJumpsOntoTheFloeTheHeroJumpsTo)
{
    std::vector<std::string> map(12, "000000000000");
    map[5][5] = 'e';
    map[5][6] = '1';
    LoadEnemies(map);
    CGHeroe& hero = StandingHero(7, 5);
    hero.state = HS_JUMPING;
    CGEnemy& enemy = Enemy();
    for (int i = 0; i < 60; ++i) {
        // Before each forced decision the hero is aiming at the only free floe, so the heavy enemy
        // has nowhere to go.
        hero.targetPlatform = FindPlatform(6, 5);
        DueNow(enemy);
        Step();
    }
    EXPECT_EQ(enemy.state, ES_IDLE);
    // Once he aims elsewhere the floe is free for it.
    for (int i = 0; i < 60 && enemy.state == ES_IDLE; ++i) {
        // Clearing the target frees the floe, and the heavy enemy then jumps within sixty
        // decisions.
        hero.targetPlatform = nullptr;
        DueNow(enemy);
        Step();
    }
    EXPECT_EQ(enemy.state, ES_JUMPING);
}

TEST_F(EnemyTest, AJumpMovesTheCellFlagsAndLandsOnTheNeighbour)
{
    std::vector<std::string> map = MapAround('e', '1');
    LoadEnemies(map);
    CGEnemy& enemy = Enemy();
    CGPlatformObject* home = FindPlatform(5, 5);
    // A floe holding an enemy is a carrier. The jump turns it plain and restarts its life period
    // from the game clock.
    ASSERT_EQ(home->kind, PLATFORM_CARRIER);
    ASSERT_TRUE(enemy.StartJump(MOVE_UP));
    EXPECT_EQ(enemy.state, ES_JUMPING);
    EXPECT_EQ(Flags(5, 5) & (CELL_ENEMY | CELL_HEAVY | CELL_ENEMY_TARGET), 0);
    // While in the air the enemy's marks leave the old cell at once, and the new cell is only
    // marked as a target. MOVE_UP goes from row 5 to row 6.
    EXPECT_EQ(Flags(5, 6) & CELL_ENEMY_TARGET, CELL_ENEMY_TARGET);
    // The floe it left is plain again, with a fresh life period.
    EXPECT_EQ(home->kind, PLATFORM_PLAIN);
    EXPECT_EQ(home->phaseStart, static_cast<int>(levelCounters.gameClock));
    EXPECT_EQ(enemy.targetPlatform, FindPlatform(5, 6));
    EXPECT_FLOAT_EQ(enemy.body->GetYaw(), 3.1415f);
    // Jump frames 0..47 at 24 a second.
    EXPECT_EQ(enemy.jumpDuration, 48 * 1000 / 24);
    // A second jump is refused while the first is under way.
    EXPECT_FALSE(enemy.StartJump(MOVE_LEFT));

    // Crouching first: it stays on its floe.
    Step(5);
    EXPECT_EQ(enemy.currentPlatform, nullptr); // crouch fraction 0 for this type
    // 2000 ms in 40 ms frames rounded up gives 50 steps. After 5 + 44 = 49 steps, 1960 ms, it is
    // still between z = 320 and z = 384, and step 50 lands it.
    const int frames = (enemy.jumpDuration + 39) / 40;
    Step(frames - 6);
    EXPECT_EQ(enemy.state, ES_JUMPING);
    EXPECT_GT(enemy.body->GetZ(), 320.0f);
    EXPECT_LT(enemy.body->GetZ(), 384.0f);
    Step(1);
    EXPECT_EQ(enemy.state, ES_IDLE);
    EXPECT_EQ(enemy.column, 5);
    EXPECT_EQ(enemy.row, 6);
    EXPECT_EQ(enemy.currentPlatform, FindPlatform(5, 6));
    EXPECT_EQ(Flags(5, 6) & (CELL_ENEMY | CELL_HEAVY | CELL_ENEMY_TARGET), CELL_ENEMY | CELL_HEAVY);
    EXPECT_EQ(enemy.jumpStart, 0);
    // Landing restarts the decision wait, so the next decision is one full idle time later.
    EXPECT_EQ(enemy.nextActionTime, enemy.enemyClock);
    Step(1);
    // The body reaches the new floe's centre and height only on the step after landing.
    EXPECT_FLOAT_EQ(enemy.body->GetZ(), 384.0f);
    EXPECT_FLOAT_EQ(enemy.body->GetY(), FindPlatform(5, 6)->GetY() + 1.0f);
}

TEST_F(EnemyTest, TheCrouchKeepsTheEnemyOnItsFloeForItsShareOfTheJump)
{
    LoadEnemies(MapAround('E', '1')); // crouch 0.5 of 958 ms
    CGEnemy& enemy = Enemy();
    ASSERT_TRUE(enemy.StartJump(MOVE_RIGHT));
    // 23 frames at 24 a second is 958 ms in integer milliseconds. Half of that is a 479 ms crouch.
    EXPECT_EQ(enemy.jumpDuration, 23 * 1000 / 24);
    // 440 ms is still inside the 479 ms crouch, so the enemy keeps its floe and its x of 320.
    Step(11); // 440 ms
    EXPECT_EQ(enemy.currentPlatform, FindPlatform(5, 5));
    EXPECT_FLOAT_EQ(enemy.body->GetX(), 320.0f);
    Step(2); // 520 ms
    // By 520 ms the crouch is over, and the enemy has left its floe and moved toward larger x.
    EXPECT_EQ(enemy.currentPlatform, nullptr);
    EXPECT_GT(enemy.body->GetX(), 320.0f);
}

struct RefusedCase {
    const char* name;
    int column, row, direction;
};

class EnemyClosedCellTest : public EnemyTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(EnemyClosedCellTest, NeverJumpsIntoTheClosedCells)
{
    // A board made only of plain floes, so the only reason for a refusal is the rule about the
    // target cell.
    std::vector<std::string> map(12, "111111111111");
    map[0][0] = 'H';
    map[GetParam().row][GetParam().column] = 'E';
    LoadEnemies(map);
    EXPECT_FALSE(Enemy().StartJump(GetParam().direction));
    EXPECT_EQ(Enemy().state, ES_IDLE);
    // A refused jump leaves the enemy's mark on its own cell.
    EXPECT_EQ(Flags(GetParam().column, GetParam().row) & CELL_ENEMY, CELL_ENEMY);
}

// Each case aims at column 4 or column 7 of row 11.
INSTANTIATE_TEST_SUITE_P(Rules, EnemyClosedCellTest,
                         testing::Values(RefusedCase{"LeftFromColumnEight", 8, 11, MOVE_LEFT},
                                         RefusedCase{"RightFromColumnThree", 3, 11, MOVE_RIGHT},
                                         RefusedCase{"UpFromColumnFour", 4, 10, MOVE_UP},
                                         RefusedCase{"UpFromColumnSeven", 7, 10, MOVE_UP}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(EnemyTest, AFloeSinkingUnderAnIdleEnemyCarriesIt)
{
    // With a 1000 s idle time no decision falls inside the 300 steps, so the enemy stays put
    // throughout.
    LoadEnemies(MapAround('E', '1'), "L1_ENEMY1", 1000);
    CGEnemy& enemy = Enemy();
    CGPlatformObject* floe = FindPlatform(5, 5);
    // As if the enemy had jumped here onto a plain floe that now sinks.
    floe->kind = PLATFORM_PLAIN;
    floe->state = PS_SINKING;
    Step(1);
    // A plain floe under an idle enemy becomes a carrier again within one step, and a carrier does
    // not stay down.
    EXPECT_EQ(floe->kind, PLATFORM_CARRIER);
    // A carrier only bobs: it comes back up and stays.
    Step(300);
    EXPECT_EQ(floe->kind, PLATFORM_CARRIER);
    EXPECT_GE(floe->GetY(), -1.0f);
    EXPECT_EQ(board.cellState[5][5] & CELL_SOLID, CELL_SOLID);
    EXPECT_EQ(enemy.state, ES_IDLE);
    EXPECT_FLOAT_EQ(enemy.body->GetY(), floe->GetY() + 1.0f);
}

TEST_F(EnemyTest, FrozenEnemiesStandStillInTheirSecondTexture)
{
    LoadEnemies(MapAround('E', '1'), "L3_ENEMY1");
    CGHeroe& hero = StandingHero(0, 0);
    // The freeze is read from the hero's bonus flags. Even with a decision forced every step, the
    // enemy neither jumps nor leaves the still clip.
    hero.bonusFlags = HB_FREEZE;
    CGEnemy& enemy = Enemy();
    ASSERT_EQ(enemy.body->instance->currentClip, ENEMY_SLOT_IDLE);
    for (int i = 0; i < 100; ++i) {
        DueNow(enemy);
        Step();
        EXPECT_EQ(enemy.state, ES_IDLE);
        EXPECT_EQ(enemy.body->instance->currentTexture, 1);
        EXPECT_EQ(enemy.body->instance->currentClip, ENEMY_SLOT_STILL);
    }
    hero.bonusFlags = 0;
    Step();
    // One step after the flag is cleared the normal texture is back.
    EXPECT_EQ(enemy.body->instance->currentTexture, 0);
}

TEST_F(EnemyTest, AJumpStartedBeforeTheFreezeIsFinished)
{
    LoadEnemies(MapAround('E', '1'));
    CGEnemy& enemy = Enemy();
    ASSERT_TRUE(enemy.StartJump(MOVE_DOWN));
    StandingHero(0, 0).bonusFlags = HB_FREEZE;
    // 30 steps is 1200 ms, longer than the 958 ms jump. MOVE_DOWN takes it from row 5 to row 4,
    // and it lands already frozen.
    Step(30);
    EXPECT_EQ(enemy.state, ES_IDLE);
    EXPECT_EQ(enemy.row, 4);
    EXPECT_EQ(enemy.body->instance->currentTexture, 1);
}

struct IdleCase {
    const char* name;
    const char* object;
    bool loops;
};

class EnemyIdleTest : public EnemyTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(EnemyIdleTest, TwoModelsLoopTheirIdleAnimationTheOthersPlayItNowAndThen)
{
    // Water around: no jumps.
    LoadEnemies(MapAround('E', '0'), GetParam().object);
    CGEnemy& enemy = Enemy();
    // LoopsIdle depends only on the model named at load. Of these four, L3_ENEMY1 and l5_enemy2
    // loop.
    EXPECT_EQ(enemy.LoopsIdle(), GetParam().loops);
    const CModelInstance& instance = *enemy.body->instance;
    EXPECT_EQ(instance.currentClip, GetParam().loops ? ENEMY_SLOT_IDLE : ENEMY_SLOT_STILL);
    int stillFrames = 0, starts = 0, restarts = 0;
    int previousClip = instance.currentClip;
    float previous = instance.time;
    for (int i = 0; i < 1500; ++i) {
        Step();
        if (instance.currentClip == ENEMY_SLOT_IDLE) {
            if (previousClip == ENEMY_SLOT_STILL) {
                ++starts;
                // Only ever started on the second frame of every 75.
                EXPECT_EQ(frameClock.frameNumber % 75, 2u);
            }
            // The clip time going backwards while still in the idle clip means the animation
            // wrapped round, which is a loop restart.
            restarts += previousClip == ENEMY_SLOT_IDLE && instance.time < previous;
        } else {
            ++stillFrames;
            EXPECT_EQ(instance.currentClip, ENEMY_SLOT_STILL);
        }
        previousClip = instance.currentClip;
        previous = instance.time;
    }
    if (GetParam().loops) {
        EXPECT_EQ(stillFrames, 0);
        EXPECT_GE(restarts, 20);
    } else {
        // 20 chances in 1500 frames, one in three taken.
        EXPECT_GE(starts, 3);
        EXPECT_LE(starts, 14);
        // A non-looping idle clip plays once and goes back to the still clip, so it never wraps.
        EXPECT_EQ(restarts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EnemyIdleTest,
                         testing::Values(IdleCase{"L3Enemy1", "L3_ENEMY1", true},
                                         IdleCase{"L5Enemy2", "l5_enemy2", true},
                                         IdleCase{"L1Enemy1", "L1_ENEMY1", false},
                                         IdleCase{"L2Enemy1", "L2_ENEMY1", false}),
                         [](const testing::TestParamInfo<IdleCase>& info) { return info.param.name; });

TEST_F(EnemyTest, AKilledEnemySlidesTowardTheMiddleAndIsRemoved)
{
    std::vector<std::string> map(12, "000000000000");
    // Row 2, column 2 is x = z = 128. Row 9, column 10 is x = 640, z = 576. Both slide toward 384,
    // the middle of the 768-unit board.
    map[2][2] = 'E';  // x, z below 384: slides to larger x, z
    map[9][10] = 'E'; // above: to smaller
    map[0][0] = 'H';
    LoadEnemies(map);
    ASSERT_EQ(board.enemies.size(), 2u);
    CGEnemy& low = Enemy(0);
    CGEnemy& high = Enemy(1);
    CGPlatformObject* lowFloe = FindPlatform(2, 2);
    low.KillEnemy();
    high.KillEnemy();
    EXPECT_EQ(low.state, ES_DYING);
    // Killing frees the cell at once. The floe turns plain, and the enemy can no longer be found
    // there while it dies.
    EXPECT_EQ(Flags(2, 2) & CELL_ENEMY, 0);
    EXPECT_EQ(lowFloe->kind, PLATFORM_PLAIN);
    EXPECT_EQ(FindEnemyAt(2, 2), nullptr);
    // A second kill does nothing more. The death clip keeps playing and is not restarted.
    low.KillEnemy(); // once only
    EXPECT_EQ(low.body->instance->currentClip, ENEMY_SLOT_DEATH);

    // Death frames 89..114: a second of animation.
    Step(12);
    ASSERT_EQ(board.enemies.size(), 2u);
    // After 480 ms each body has moved less than 45 units toward the middle and is still queued
    // for drawing.
    EXPECT_GT(low.body->GetX(), 128.0f);
    EXPECT_LT(low.body->GetX(), 128.0f + 45.0f);
    EXPECT_GT(low.body->GetZ(), 128.0f);
    EXPECT_LT(high.body->GetX(), 640.0f);
    EXPECT_LT(high.body->GetZ(), 576.0f);
    EXPECT_GT(high.body->GetZ(), 576.0f - 45.0f);
    EXPECT_TRUE(Queued(*low.body));
    // At 1280 ms in all, the death is over and both enemies are removed from the board's list.
    Step(20);
    EXPECT_TRUE(board.enemies.empty());
}

TEST_F(EnemyTest, AMineKillsTheEnemiesAroundIt)
{
    std::vector<std::string> map(12, "000000000000");
    map[5][5] = 'B';
    // (4, 4) is diagonal to the mine at (5, 5) and (6, 5) is next to it. Both count as around the
    // mine, while (7, 5) is two cells away.
    map[4][4] = 'E';
    map[5][6] = 'e';
    map[5][7] = 'E'; // two cells away
    map[0][0] = 'H';
    LoadEnemies(map, "L1_ENEMY1", 1000);
    Step(5);
    // The count is cleared after the first frames so that only kills by the mine are counted.
    levelCounters.killedEnemies = 0;
    FindPlatform(5, 5)->ArmMine();
    Step(60); // 2400 ms
    EXPECT_EQ(levelCounters.killedEnemies, 0);
    Step(10); // past 2700 ms: the explosion
    EXPECT_EQ(levelCounters.killedEnemies, 2);
    EXPECT_EQ(Enemy(0).state, ES_DYING);
    EXPECT_EQ(Enemy(1).state, ES_DYING);
    EXPECT_EQ(Enemy(2).state, ES_IDLE);
    // The heavy enemy's cell loses CELL_HEAVY as it starts dying.
    EXPECT_EQ(Flags(6, 5) & CELL_HEAVY, 0);
    Step(50);
    ASSERT_EQ(board.enemies.size(), 1u);
    // After two more seconds the dying enemies are gone, and only the one two cells away is left.
    EXPECT_EQ(Enemy(0).column, 7);
}

TEST_F(EnemyTest, AJumpOntoAFloeThatWentUnderEndsLikeADeath)
{
    LoadEnemies(MapAround('E', '1'));
    levelCounters.killedEnemies = 0;
    CGEnemy& enemy = Enemy();
    ASSERT_TRUE(enemy.StartJump(MOVE_LEFT));
    Step(3);
    // The floe it aims at sinks away under it.
    CGPlatformObject* target = FindPlatform(4, 5);
    // The same state the floe logic gives a floe that has gone under.
    target->state = PS_UNDER_WATER;
    target->sinkTime = static_cast<int>(levelCounters.gameClock);
    board.cellState[4][5] &= ~CELL_SOLID;
    Step(30);
    EXPECT_EQ(enemy.state, ES_DYING);
    EXPECT_EQ(Flags(4, 5) & (CELL_ENEMY | CELL_ENEMY_TARGET), 0);
    // Landing on water kills the enemy without counting it as killed.
    EXPECT_EQ(levelCounters.killedEnemies, 0);
    Step(30);
    EXPECT_TRUE(board.enemies.empty());
}

TEST_F(EnemyTest, AnEnemyKilledInTheAirFreesTheCellItWasJumpingTo)
{
    std::vector<std::string> map = MapAround('e', '1');
    LoadEnemies(map);
    CGEnemy& enemy = Enemy();
    ASSERT_TRUE(enemy.StartJump(MOVE_RIGHT));
    Step(10);
    enemy.KillEnemy();
    // The kill clears the target mark on (6, 5) as well as the marks on the cell it left.
    EXPECT_EQ(Flags(6, 5) & CELL_ENEMY_TARGET, 0);
    EXPECT_EQ(Flags(5, 5) & (CELL_ENEMY | CELL_HEAVY), 0);
    // The heavy enemy no longer blocks the floe it was jumping to.
    EXPECT_EQ(FindEnemy(2, 6, 5), nullptr);
}

TEST_F(EnemyTest, ABoardWithoutIdleTimeDecidesAtOnceInsteadOfFailing)
{
    LoadEnemies(MapAround('E', '0'), "L1_ENEMY1", 0);
    CGEnemy& enemy = Enemy();
    // With no idle time the first decision is due from placement: nextActionTime equals the clock
    // instead of lying 0 to 3 idle times ahead.
    EXPECT_EQ(enemy.idleTime, 0);
    EXPECT_EQ(enemy.nextActionTime, enemy.enemyClock);
    Step(10);
    // It stays idle because water surrounds it.
    EXPECT_EQ(enemy.state, ES_IDLE);
}

} // namespace
