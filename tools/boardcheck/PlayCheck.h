#pragma once
// Playing boards with the autoplayer, seed after seed: a board passes when
// it is won within its time limit in at least 80 % of the seeds; a scripted
// board when its moves play out and the bonus it shows is taken.
#include "game/BoardFile.h"
#include "tools/autoplay/HeadlessPlay.h"

#include <string>
#include <vector>

constexpr int kCheckSeeds = 20;
constexpr int kPassPercent = 80;

struct BoardPlayResult {
    int number = 0;
    bool scripted = false;
    int seeds = 0;
    int passed = 0;           // seeds won in time (or played out)
    double meanTimeUsed = 0;  // s of level clock, over the passed seeds
    int timeLimit = 0;        // s
    double meanLivesLost = 0; // over all seeds
    int drowned = 0;          // deaths in the water, over all seeds
    int killedByEnemy = 0;    // deaths to an enemy, over all seeds
    int timedOut = 0;         // seeds whose clock ran out

    bool Passes() const { return seeds > 0 && passed * 100 >= kPassPercent * seeds; }
    double WinRate() const { return seeds > 0 ? static_cast<double>(passed) / seeds : 0.0; }
};

// Plays board `number` of `difficulty` in `world` with seeds 1..`seeds`.
BoardPlayResult PlayCheck(HeadlessWorld& world, const BoardDescription& board, int number, int difficulty, int seeds);

// One line for the report: the board, its pass rate, time and lives.
std::string DescribePlay(const BoardPlayResult& result);
