#pragma once

#include "platform/scene/math.h"

namespace Kestrava::Engine {

/// A place and an orientation, without scale.
struct RigidPose {
    Vec3 position{};
    Quat rotation = NoRotation;

    Vec3 operator*(const Vec3& point) const { return position + rotation * point; }

    /// `local` carried into this pose's space.
    RigidPose operator*(const RigidPose& local) const;
    RigidPose Inverse() const;
};

RigidPose Blend(const RigidPose& from, const RigidPose& to, float share);

/// The axis of the shortest turn that equals `rotation`, as long as its angle in radians.
Vec3 ToRotationVector(const Quat& rotation);
Quat FromRotationVector(const Vec3& turn);

/// The orientation whose Y is `axis`, and whose Z leans forward (or up, for an axis that itself points forward).
Quat FrameAlong(const Vec3& axis);

} // namespace Kestrava::Engine
