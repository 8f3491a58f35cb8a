/*
 * Stores whole poses in a map keyed by frame number. Key and Clip write that map and record every
 * joint a pose names, for Moves to check. Sample uses lower_bound to find the keys around a frame
 * and eases each channel of the joint between them. TurnToAxisAngle converts a sampled turn into a
 * quaternion's axis and angle.
 */
#include "tools/databuilder/models/geometry/Timeline.h"

#include <cmath>

void Timeline::Key(int frame, const Pose& pose)
{
    keys_[frame] = pose;
    // Joints are only ever added here, so a joint stays marked as moving even after the key that
    // named it is replaced.
    for (const auto& [joint, _] : pose)
        joints_.insert(joint);
}

void Timeline::Clip(int first, int last, const std::vector<ClipKey>& keys)
{
    // For example, first 10, last 30 and at 0.25 place the key at frame 15. Keys that round to the
    // same frame replace one another.
    for (const ClipKey& key : keys)
        Key(first + static_cast<int>(std::lround(key.at * static_cast<float>(last - first))), key.pose);
}

namespace {

JointPose PoseOf(const Pose& pose, const std::string& joint)
{
    const auto found = pose.find(joint);
    // A joint the pose leaves out gets a default JointPose.
    return found == pose.end() ? JointPose{} : found->second;
}

D3DXVECTOR3 Lerp(const D3DXVECTOR3& a, const D3DXVECTOR3& b, float t) { return a + (b - a) * t; }

} // namespace

JointPose Timeline::Sample(const std::string& joint, int frame) const
{
    if (keys_.empty())
        return {};
    // lower_bound returns the first key at or after frame.
    const auto after = keys_.lower_bound(frame);
    if (after == keys_.end())
        return PoseOf(std::prev(after)->second, joint);
    if (after->first == frame || after == keys_.begin())
        return PoseOf(after->second, joint);
    const auto before = std::prev(after);
    const float linear = static_cast<float>(frame - before->first) / static_cast<float>(after->first - before->first);
    // Eased in and out: every key is a held pose the motion settles into.
    const float t = linear * linear * (3 - 2 * linear);
    const JointPose a = PoseOf(before->second, joint);
    const JointPose b = PoseOf(after->second, joint);
    // The turn angles are blended one by one, not as a rotation.
    return {Lerp(a.turn, b.turn, t), Lerp(a.shift, b.shift, t), Lerp(a.stretch, b.stretch, t)};
}

void TurnToAxisAngle(const D3DXVECTOR3& turn, D3DXVECTOR3& axis, float& angle)
{
    D3DXQUATERNION q;
    D3DXQuaternionRotationYawPitchRoll(&q, turn.y, turn.x, turn.z);
    D3DXQuaternionNormalize(&q, &q);
    // For a unit quaternion this is sin(angle / 2). A yaw of pi / 2 gives axis (0, 1, 0) and angle
    // pi / 2.
    const float halfSine = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // No rotation: the axis is undefined, so +y stands in with angle 0.
    if (halfSine < 1e-6f) {
        axis = D3DXVECTOR3(0, 1, 0);
        angle = 0;
        return;
    }
    axis = D3DXVECTOR3(q.x / halfSine, q.y / halfSine, q.z / halfSine);
    angle = 2 * std::atan2(halfSine, q.w);
}
