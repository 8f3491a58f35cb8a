#pragma once
// Key-framed joint motion: poses set at chosen frames, eased between, and
// sampled once per animation frame when the model is written.
#include "platform/graphics/D3DXMath.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One joint's change from its rest placement.
struct JointPose {
    D3DXVECTOR3 turn;             // pitch (about x), yaw (about y), roll (about z), radians
    D3DXVECTOR3 shift;            // added to the rest position, in the parent's space
    D3DXVECTOR3 stretch{1, 1, 1}; // scale along the joint's own axes
};

// Joint name to its pose; joints a pose leaves out stand at rest.
using Pose = std::map<std::string, JointPose>;

// A pose at a fraction 0..1 of a clip's frame range.
struct ClipKey {
    float at;
    Pose pose;
};

class Timeline {
public:
    // The whole pose at `frame` (replacing an earlier key at that frame).
    void Key(int frame, const Pose& pose);
    // Keys spread over first..last at the fractions given.
    void Clip(int first, int last, const std::vector<ClipKey>& keys);

    // The joint's pose at `frame`: eased from the key before to the key
    // after, held before the first key and after the last.
    JointPose Sample(const std::string& joint, int frame) const;
    // Whether any key moves this joint (joints nobody moves get no keys).
    bool Moves(const std::string& joint) const { return joints_.count(joint) != 0; }

private:
    std::map<int, Pose> keys_;
    std::set<std::string> joints_;
};

// A rotation given as pitch, yaw, roll in the axis and angle a rotation key holds.
void TurnToAxisAngle(const D3DXVECTOR3& turn, D3DXVECTOR3& axis, float& angle);
