#pragma once
// Writes the background scene file "Board/%d.bm" as LoadBackgroundScene
// reads it: a count, then per object its definition name, position,
// rotation (pitch, yaw, roll in radians) and scale.
#include <string>
#include <vector>

struct ScenePlacement {
    std::string name; // object definition
    float x = 0, y = 0, z = 0;
    float pitch = 0, yaw = 0, roll = 0;
    float scale = 1.0f; // the game applies it only when greater than 0
};

// False, with a reason in `error`, for a scene the reader would not give
// back whole: an empty name or one over 255 bytes, a number that is not
// finite.
bool EncodeSceneFile(const std::vector<ScenePlacement>& scene, std::string& bytes, std::string& error);
