#include "tools/databuilder/boards/BoardPlan.h"

#include <algorithm>
#include <cmath>

namespace {

// Demonstration boards: the second board of each scene shows a bonus the
// boards after it begin to hand out.
struct Demo {
    int number;
    int bonus;
};
constexpr Demo kDemos[] = {
    {2, BONUS_ADD_LIFE}, {8, BONUS_FASTER_MOVING}, {14, BONUS_VIKING_HELMET},
    {20, BONUS_FREEZE},  {26, BONUS_MORE_FISHES},  {32, BONUS_SUPER_HEROE},
};

// Where each difficulty starts and ends on the curve, for t from 0 to 1.
struct Rise {
    float from[kDifficulties];
    float to[kDifficulties];

    int At(float t, int difficulty) const
    {
        return static_cast<int>(std::lround(from[difficulty] + (to[difficulty] - from[difficulty]) * t));
    }
};

constexpr Rise kQuota{{3, 4, 5}, {8, 12, 14}};
constexpr Rise kSinking{{0, 1, 2}, {4, 7, 9}};
constexpr Rise kLifeTime{{24, 20, 18}, {14, 11, 10}};
constexpr Rise kBreakTime{{4, 5, 5}, {7, 8, 9}};
constexpr Rise kDrifting{{0, 0, 1}, {2, 3, 4}};
constexpr Rise kMines{{0, 0, 1}, {3, 4, 5}};
constexpr Rise kEnemies1{{0, 1, 1}, {2, 3, 3}};
constexpr Rise kEnemies2{{0, 0, 1}, {1, 2, 2}};
constexpr Rise kNudeTime1{{8, 7, 6}, {5, 4, 4}};
constexpr float kSlack[kDifficulties] = {3.2f, 3.4f, 3.8f};

// Whether the bonus has been shown by its demonstration board yet.
bool Introduced(int bonus, int number)
{
    for (const Demo& demo : kDemos)
        if (demo.bonus == bonus)
            return number > demo.number;
    return true;
}

} // namespace

int DemoBonusOf(int number)
{
    for (const Demo& demo : kDemos)
        if (demo.number == number)
            return demo.bonus;
    return -1;
}

BoardPlan PlanBoard(int number, int difficulty)
{
    BoardPlan plan;
    plan.number = number;
    plan.difficulty = difficulty;
    plan.style = (number - 1) / kBoardsPerScene;
    plan.checkpoint = number > 1 && (number - 1) % kBoardsPerScene == 0;
    plan.demoBonus = DemoBonusOf(number);
    plan.reach = std::min(5, (number - 1) % kBoardsPerScene + plan.style / 2);
    plan.timeSlack = kSlack[difficulty];
    plan.nudeTime[1] = 6;
    if (plan.demoBonus >= 0) {
        plan.bonuses[plan.demoBonus] = 1;
        return plan;
    }

    const float t = static_cast<float>(number - 1) / (kBoardsPerDifficulty - 1);
    plan.quota = kQuota.At(t, difficulty);
    plan.lifeTime = kLifeTime.At(t, difficulty);
    plan.breakTime = kBreakTime.At(t, difficulty);
    // The very first boards of the gentle set keep every floe up.
    plan.maxSinking = difficulty == 0 && number <= 3 ? 0 : kSinking.At(t, difficulty);
    plan.drifting = number >= 4 ? kDrifting.At(t, difficulty) : 0;
    plan.mines = number >= 5 ? kMines.At(t, difficulty) : 0;
    plan.enemies[0] = number >= 3 ? kEnemies1.At(t, difficulty) : 0;
    plan.enemies[1] = number >= 5 ? kEnemies2.At(t, difficulty) : 0;
    plan.nudeTime[0] = kNudeTime1.At(t, difficulty);
    plan.marlins = number >= 10 && number % 2 == 0 && plan.quota >= 6 ? 1 : 0;

    plan.bonuses[BONUS_SMALL_DIAMONDS] = 1 + number % 3;
    plan.bonuses[BONUS_LARGE_DIAMONDS] = number % 4 == 0 ? 1 : 0;
    plan.bonuses[BONUS_ADD_LIFE] = Introduced(BONUS_ADD_LIFE, number) && number % 4 == 3 ? 1 : 0;
    plan.bonuses[BONUS_FASTER_MOVING] = Introduced(BONUS_FASTER_MOVING, number) && number % 3 == 0 ? 1 : 0;
    plan.bonuses[BONUS_VIKING_HELMET] = Introduced(BONUS_VIKING_HELMET, number) && number % 3 == 1 ? 1 : 0;
    plan.bonuses[BONUS_FREEZE] = Introduced(BONUS_FREEZE, number) && number % 3 == 2 ? 1 : 0;
    plan.bonuses[BONUS_MORE_FISHES] = Introduced(BONUS_MORE_FISHES, number) && number % 2 == 1 ? 1 : 0;
    plan.bonuses[BONUS_SUPER_HEROE] = Introduced(BONUS_SUPER_HEROE, number) && number % 2 == 1 ? 1 : 0;

    if (number == kBoardsPerDifficulty) {
        // The finale: every hazard at once, the fish as far as they go.
        plan.reach = 5;
        // Its far fish and narrow ways take longer than the table allows.
        plan.timeSlack *= 1.3f;
    }
    return plan;
}
