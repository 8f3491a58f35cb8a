#pragma once
// The hero and his wife share one body: a jointed tree in a fur-trimmed
// parka, built from rounded parts, with one skin atlas layout, and a few
// pose helpers their animations are written with.
#include "tools/databuilder/models/geometry/ModelTree.h"
#include "tools/databuilder/models/geometry/Timeline.h"

#include <memory>
#include <string>

namespace joint {
constexpr const char* hips = "HIPS";
constexpr const char* torso = "TORSO";
constexpr const char* head = "HEAD";
constexpr const char* armLeft = "ARM_L";
constexpr const char* handLeft = "HAND_L";
constexpr const char* armRight = "ARM_R";
constexpr const char* handRight = "HAND_R";
constexpr const char* legLeft = "LEG_L";
constexpr const char* shinLeft = "SHIN_L";
constexpr const char* legRight = "LEG_R";
constexpr const char* shinRight = "SHIN_R";
} // namespace joint

// Where each material lies in a person's skin.
namespace personAtlas {
constexpr UvRect parka{0, 0, 0.5f, 0.5f};
constexpr UvRect fur{0.5f, 0, 1, 0.25f};
constexpr UvRect hood{0.5f, 0.25f, 1, 0.5f};
constexpr UvRect face{0, 0.5f, 0.5f, 1};
constexpr UvRect leather{0.5f, 0.5f, 0.75f, 1};
constexpr UvRect trousers{0.75f, 0.5f, 1, 1};
} // namespace personAtlas

struct PersonShape {
    std::string rootName;   // the mesh's root frame: the file name
    float skirt = 3.0f;     // how far the parka hangs below the waist
    float flare = 1.0f;     // how much the parka widens at the hem
    float shoulders = 5.5f; // shoulder joints either side of the middle
    float headSize = 1.0f;
};

// Heights of the body at rest, from the soles.
constexpr float personHipHeight = 10.6f;

std::unique_ptr<ModelNode> BuildPerson(const PersonShape& shape);

// Pose helpers, angles in degrees. Legs and arms hang down: a positive
// pitch swings them forward. The body and head stand up: a negative pitch
// leans them forward.
JointPose Turned(float pitch, float yaw = 0, float roll = 0);
JointPose Moved(float x, float y, float z, float pitch = 0, float yaw = 0, float roll = 0);

// Hips lowered by `drop` with both feet kept under them (knees bent
// forward); `lean` bends the body forward.
Pose Squat(float drop, float lean = 0);
// Both arms raised out sideways by `angle` (0 hanging, 180 straight up).
Pose ArmsOut(float angle, float forward = 0);
// Poses combined: the later one wins for joints both set.
Pose operator+(Pose a, const Pose& b);
