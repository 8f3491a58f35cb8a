#pragma once
// The animation ranges of every enemy model, as the boards hand them to the
// game, in the order of the final board's enemy table: idle, death, jump.
// Each model holds at least the last frame of each range plus one frames;
// frame 0 is its still pose, and its jump springs from it.
// Header only, so that the board writers can use it without the builder.
#include <algorithm>
#include <string>
#include <vector>

struct EnemyClips {
    std::string name; // object definition name
    int type;         // 1 kills on contact, 2 is heavy and pushes back
    int idleFirst, idleLast;
    int deathFirst, deathLast;
    int jumpFirst, jumpLast;
    float crouch;   // part of the jump spent before leaving the floe
    bool idleLoops; // the idle animation plays all the time

    // Frames the model must hold.
    int FrameCount() const { return std::max({idleLast, jumpLast, deathLast}) + 1; }
};

inline const std::vector<EnemyClips>& AllEnemyClips()
{
    static const std::vector<EnemyClips> clips{
        {"L1_ENEMY1", 1, 40, 89, 89, 114, 0, 22, 0.5f, false},
        {"L2_ENEMY1", 1, 30, 115, 125, 152, 0, 18, 0.28f, false},
        {"L3_ENEMY1", 1, 50, 210, 210, 255, 0, 50, 0.2f, true},
        {"L1_ENEMY2", 2, 60, 85, 90, 114, 0, 47, 0.0f, false},
        {"L3_ENEMY2", 2, 30, 200, 210, 240, 0, 16, 0.3f, false},
        {"L4_ENEMY2", 2, 20, 110, 120, 162, 0, 15, 0.3f, false},
        {"L5_ENEMY2", 2, 40, 200, 210, 245, 0, 30, 0.25f, true},
    };
    return clips;
}
