/*
 * Builds the shared person body as a tree of ModelNode joints dressed in areas of one skin atlas,
 * and supplies the pose helpers that animation keys are written with. BuildPerson hangs every part
 * under the hips node and takes the proportions that differ between characters from PersonShape.
 * Turned and Moved turn degrees into a JointPose, Squat solves the leg angles for a lowered
 * stance, and operator+ layers poses joint by joint.
 */
#include "tools/databuilder/models/Person.h"

#include "tools/databuilder/models/geometry/Shapes.h"

#include <cmath>

namespace {

constexpr float degree = 3.14159265f / 180.0f;
constexpr float thigh = 4.5f;    // hip joint to knee
constexpr float shin = 5.1f;     // knee to sole
// legJoint + thigh + shin = 1.0 + 4.5 + 5.1 = 10.6, which equals personHipHeight, so with straight
// legs the soles sit at the root's origin.
constexpr float legJoint = 1.0f; // hip joints below the hips node

Surface Dressed(const UvRect& area) { return Surface{area}; }

// side is +1 or -1 and mirrors the hip joint across x; the shin node hangs thigh below the leg
// joint, the length Squat's angles assume.
void BuildLeg(ModelNode& hips, const char* legName, const char* shinName, float side)
{
    ModelNode& leg = hips.Add(legName, {side * 2.4f, -legJoint, 0});
    AddLimb(leg.mesh, {0, 0, 0}, {0, -thigh, 0}, 2.1f, 1.7f, {7, 4}, Dressed(personAtlas::trousers));
    ModelNode& lower = leg.Add(shinName, {0, -thigh, 0});
    // A soft boot, longer towards the toes, with a fur top.
    AddEllipsoid(lower.mesh, {0, -3.3f, -0.7f}, {1.9f, 1.9f, 2.7f}, {7, 4}, Dressed(personAtlas::leather));
    AddTorus(lower.mesh, {0, -1.6f, 0}, 1.8f, 1.8f, 0.8f, {7, 3}, Dressed(personAtlas::fur));
}

void BuildArm(ModelNode& torso, const char* armName, const char* handName, float side, float shoulders)
{
    ModelNode& arm = torso.Add(armName, {side * shoulders, 7.3f, 0});
    AddLimb(arm.mesh, {0, 0.4f, 0}, {0, -4.6f, 0}, 2.0f, 1.7f, {6, 2}, Dressed(personAtlas::parka));
    ModelNode& hand = arm.Add(handName, {0, -4.6f, 0});
    AddLimb(hand.mesh, {0, 0, 0}, {0, -2.8f, 0}, 1.7f, 1.5f, {6, 2}, Dressed(personAtlas::parka));
    AddTorus(hand.mesh, {0, -3.0f, 0}, 1.6f, 1.6f, 0.7f, {7, 3}, Dressed(personAtlas::fur));
    AddEllipsoid(hand.mesh, {0, -4.6f, -0.2f}, {1.4f, 1.8f, 1.3f}, {6, 4}, Dressed(personAtlas::leather));
}

void BuildHead(ModelNode& torso, float size)
{
    ModelNode& head = torso.Add(joint::head, {0, 9.2f, 0});
    // Every offset and radius is scaled by size about the head joint, so a larger head grows away
    // from its joint without moving it.
    const float s = size;
    AddEllipsoid(head.mesh, {0, 4.6f * s, -0.6f * s}, {4.1f * s, 4.4f * s, 3.9f * s}, {10, 7},
                 Dressed(personAtlas::face));
    AddEllipsoid(head.mesh, {0, 5.1f * s, 1.3f * s}, {5.0f * s, 5.3f * s, 4.6f * s}, {8, 5},
                 Dressed(personAtlas::hood));
    // The fur ruff frames the face: a ring standing across the view.
    const D3DXMATRIX upright = Turn(90 * degree, 0, 0);
    AddTorus(head.mesh, {0, 4.8f * s, -2.9f * s}, 4.0f * s, 4.4f * s, 1.3f * s, {10, 4}, Dressed(personAtlas::fur),
             &upright);
    AddEllipsoid(head.mesh, {0, 4.2f * s, -4.4f * s}, {0.8f * s, 0.7f * s, 0.7f * s}, {6, 3},
                 Dressed(personAtlas::face));
}

} // namespace

std::unique_ptr<ModelNode> BuildPerson(const PersonShape& shape)
{
    auto root = std::make_unique<ModelNode>(shape.rootName, D3DXVECTOR3(0, 0, 0));
    ModelNode& hips = root->Add(joint::hips, {0, personHipHeight, 0});
    // The parka's lower half hangs from the waist and flares to a fur hem.
    const float hem = -shape.skirt;
    AddLoft(hips.mesh,
            {{{0, 3.2f, 0}, 4.9f, 4.0f},
             {{0, 1, 0}, 5.6f, 4.6f, 0.15f},
             {{0, hem, 0}, 5.8f + shape.flare, 4.8f + shape.flare * 0.8f, 0.2f}},
            10, Dressed(personAtlas::parka));
    AddTorus(hips.mesh, {0, hem, 0}, 5.6f + shape.flare, 4.6f + shape.flare * 0.8f, 1.1f, {10, 3},
             Dressed(personAtlas::fur));
    BuildLeg(hips, joint::legLeft, joint::shinLeft, 1);
    BuildLeg(hips, joint::legRight, joint::shinRight, -1);

    ModelNode& torso = hips.Add(joint::torso, {0, 3, 0});
    AddLoft(torso.mesh,
            {{{0, 10.2f, 0}, 2.4f, 2.4f},
             {{0, 8.6f, 0}, 5.2f, 3.9f, 0.3f},
             {{0, 5, 0}, 5.6f, 4.3f, 0.2f},
             {{0, 0, 0}, 5.0f, 4.1f}},
            10, Dressed(personAtlas::parka));
    BuildArm(torso, joint::armLeft, joint::handLeft, 1, shape.shoulders);
    BuildArm(torso, joint::armRight, joint::handRight, -1, shape.shoulders);
    BuildHead(torso, shape.headSize);
    return root;
}

JointPose Turned(float pitch, float yaw, float roll)
{
    JointPose pose;
    pose.turn = {pitch * degree, yaw * degree, roll * degree};
    return pose;
}

JointPose Moved(float x, float y, float z, float pitch, float yaw, float roll)
{
    JointPose pose = Turned(pitch, yaw, roll);
    pose.shift = {x, y, z};
    return pose;
}

Pose Squat(float drop, float lean)
{
    // Knee forward, foot back under the hip: thigh at a, shin at b from the
    // vertical, thigh * sin a = shin * sin b and the legs shortened by drop.
    // The legs shorten as a grows: halve the range until they fit.
    const auto shinAngle = [](float thighAngle) {
        // fmin keeps asin's argument at most 1 once the thigh swings so far forward that the shin
        // cannot bring the foot back under the hip.
        return std::asin(std::fmin(1.0f, thigh * std::sin(thighAngle) / shin));
    };
    // Bisection on the thigh angle in radians: a leg still too tall means the angle is too small,
    // so low moves up; 30 halvings narrow 1.5 rad to about 1e-9. With drop 0 no height exceeds 9.6
    // and a stays 0; with drop 2, a comes to about 0.71 rad and b to about 0.61.
    float low = 0, high = 1.5f;
    for (int step = 0; step < 30; ++step) {
        const float middle = 0.5f * (low + high);
        const float height = thigh * std::cos(middle) + shin * std::cos(shinAngle(middle));
        (height > thigh + shin - drop ? low : high) = middle;
    }
    const float a = low, b = shinAngle(low);
    // The shin turns back by a + b against the thigh, leaving its own slope at -b; for drop 2 that
    // gives about 40 and -75 degrees, and the torso pitches forward by lean plus 0.3 of the thigh
    // pitch.
    const float thighPitch = a / degree, shinPitch = -(a + b) / degree;
    return {{joint::hips, Moved(0, -drop, 0, 0)}, {joint::torso, Turned(-lean - thighPitch * 0.3f)},
            {joint::legLeft, Turned(thighPitch)}, {joint::legRight, Turned(thighPitch)},
            {joint::shinLeft, Turned(shinPitch)}, {joint::shinRight, Turned(shinPitch)}};
}

Pose ArmsOut(float angle, float forward)
{
    return {{joint::armLeft, Turned(forward, 0, angle)}, {joint::armRight, Turned(forward, 0, -angle)}};
}

// a arrives as a copy, so the caller's pose is untouched; each entry of b overwrites a's entry of
// the same name.
Pose operator+(Pose a, const Pose& b)
{
    for (const auto& [name, pose] : b)
        a[name] = pose;
    return a;
}
