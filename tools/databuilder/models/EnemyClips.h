#pragma once
// The animation ranges of every enemy model, as the boards hand them to the
// game: each model holds at least the last frame of each range plus one
// frames, frame 0 is its still pose and its death starts from it.
// Header only, so that the board writers can use it without the builder.
#include <algorithm>
#include <string>
#include <vector>

struct EnemyClips {
    std::string name; // object definition name
    int type;         // 1 kills on contact, 2 is heavy and pushes back
    int idleFirst, idleLast;
    int jumpFirst, jumpLast;
    float crouch; // part of the jump spent before leaving the floe
    int deathFirst, deathLast;
    bool idleLoops; // the idle animation plays all the time

    // Frames the model must hold.
    int FrameCount() const { return std::max({idleLast, jumpLast, deathLast}) + 1; }
};

inline const std::vector<EnemyClips>& AllEnemyClips()
{
    static const std::vector<EnemyClips> clips{
        {"L1_ENEMY1", 1, 40, 89, 89, 114, 0.5f, 0, 22, false},
        {"L2_ENEMY1", 1, 30, 115, 125, 152, 0.28f, 0, 18, false},
        {"L3_ENEMY1", 1, 50, 210, 210, 255, 0.2f, 0, 50, true},
        {"L1_ENEMY2", 2, 60, 85, 90, 114, 0.0f, 0, 47, false},
        {"L3_ENEMY2", 2, 30, 200, 210, 240, 0.3f, 0, 16, false},
        {"L4_ENEMY2", 2, 20, 110, 120, 162, 0.3f, 0, 15, false},
        {"L5_ENEMY2", 2, 40, 200, 210, 245, 0.25f, 0, 30, true},
    };
    return clips;
}
