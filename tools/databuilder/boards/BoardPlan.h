#pragma once
// What each of the 36 boards of a difficulty asks of its map and header:
// one row of a compact table, most of it read off a curve that rises over
// the set (quota, sinking, drift, mines, enemies, how far the fish lie),
// plus the scripted demonstration boards and the checkpoints.
#include "game/BoardFile.h"

constexpr int kBoardsPerDifficulty = 36;
constexpr int kDifficulties = 3;
constexpr int kBoardsPerScene = 6;

struct BoardPlan {
    int number = 1;     // 1..36
    int difficulty = 0; // 0..2
    int style = 0;      // background scene style, (number - 1) / 6
    bool checkpoint = false;
    // A scripted board showing one bonus: its BoardBonusCount index, or -1.
    int demoBonus = -1;

    int quota = 3;
    int marlins = 0;
    int lifeTime = 20; // s
    int breakTime = 5; // s
    int maxSinking = 0;
    int drifting = 0;
    int mines = 0;
    int enemies[2] = {0, 0};
    int nudeTime[2] = {6, 6}; // s
    int reach = 0;            // 0..5: how far from home the floes spread
    float timeSlack = 3.0f;   // time limit over the time a straight run takes
    int bonuses[BONUS_COUNT_KINDS] = {};
};

BoardPlan PlanBoard(int number, int difficulty);

// The scripted boards and the bonus each shows, in the order they come.
int DemoBonusOf(int number);
