#pragma once
// The enemy kinds the boards name, with the animation ranges their models
// hold (frame 0 is the still pose, death starts from it), and which kinds
// live in each scene style.
#include "game/BoardFile.h"

#include <string>
#include <vector>

struct EnemyKind {
    std::string name;
    int type = 1;
    int idleFirst = 0, idleLast = 0;
    int jumpFirst = 0, jumpLast = 0;
    float crouch = 0;
    int deathFirst = 0, deathLast = 0;
};

const std::vector<EnemyKind>& EnemyKinds();

// The header values of an enemy kind: `count` of them in all, idle time
// unit `nudeTime` seconds.
BoardEnemyType EnemyHeader(const std::string& name, int count, int nudeTime);

// The type-1 and type-2 kinds of a scene style (0 to 5).
std::string StyleEnemy(int style, int type);
