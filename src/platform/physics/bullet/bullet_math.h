/*
 * Converts vectors and rigid poses between the engine's types and Bullet's, both ways, with axes
 * and units unchanged.
 */
#pragma once

#include "platform/physics/rigid_pose.h"

#include <LinearMath/btTransform.h>

namespace Kestrava::Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform{btQuaternion{turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position)};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    // Quat takes w first, btQuaternion last. Bullet keeps the turn as a matrix, so the quaternion
    // taken from it is normalised against rounding.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat{turn.w(), turn.x(), turn.y(), turn.z()})};
}

} // namespace Kestrava::Engine
