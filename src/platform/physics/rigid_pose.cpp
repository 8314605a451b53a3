/*
 * Composes, inverts and blends rigid poses, and converts rotations to and from vectors of axis
 * times angle.
 */
#include "platform/physics/rigid_pose.h"

#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr float TinyAngle = 1e-6f;

} // namespace

RigidPose RigidPose::operator*(const RigidPose& local) const {
    return {*this * local.position, rotation * local.rotation};
}

RigidPose RigidPose::Inverse() const {
    // The conjugate is the inverse only while the rotation has unit length.
    const Quat inverse = glm::conjugate(rotation);
    return {inverse * -position, inverse};
}

RigidPose Blend(const RigidPose& from, const RigidPose& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::normalize(glm::slerp(from.rotation, to.rotation, share))};
}

Vec3 ToRotationVector(const Quat& rotation) {
    // A quaternion and its negative are the same turn; w >= 0 picks the one of at most half a
    // turn. So 270 degrees comes out as 90 the other way.
    const Quat shortest = rotation.w < 0.0f ? -rotation : rotation;
    const Vec3 axis{shortest.x, shortest.y, shortest.z};
    const float halfSine = glm::length(axis);
    // For a tiny angle the sine equals the angle, which avoids dividing zero by zero.
    return halfSine < TinyAngle ? 2.0f * axis : axis * (2.0f * std::atan2(halfSine, shortest.w) / halfSine);
}

Quat FromRotationVector(const Vec3& turn) {
    const float angle = glm::length(turn);
    return angle < TinyAngle ? NoRotation : glm::angleAxis(angle, turn / angle);
}

Quat FrameAlong(const Vec3& axis) {
    const Vec3 y = glm::normalize(axis);
    // A reference almost parallel to the axis would make the cross product vanish. The axis itself
    // must not be zero.
    const Vec3 reference = std::abs(y.z) < 0.9f ? WorldForward : WorldUp;
    const Vec3 x = glm::normalize(glm::cross(y, reference));
    return glm::quat_cast(glm::mat3{x, y, glm::cross(x, y)});
}

} // namespace Kestrava::Engine
