#pragma once

#include "platform/animation/rig/skeleton.h"

namespace Kestrava::Engine {

/// Where a joint is and how its bone is turned.
struct JointFrame {
    Vec3 position{0.0f};
    Quat rotation = NoRotation;

    Vec3 ToModel(const Vec3& local) const { return position + rotation * local; }
};

/// A whole humanoid at one moment. Every joint is in model space, which is what IK works in.
struct BodyPose {
    PerBone<JointFrame> joints;

    static BodyPose AtRest(const Skeleton& skeleton);

    JointFrame& operator[](HumanBone bone) { return joints[bone]; }
    const JointFrame& operator[](HumanBone bone) const { return joints[bone]; }

    /// Relative to the parent bone.
    Quat LocalRotation(HumanBone bone) const;

    /// Hangs a bone from its parent, which must be placed already, with a rotation in model space.
    void Attach(const Skeleton& skeleton, HumanBone bone, const Quat& rotation);

    /// Turns a bone about its joint, and everything that hangs from it.
    void Turn(HumanBone bone, const Quat& turn);

    /// Moves a bone and everything that hangs from it.
    void Shift(HumanBone bone, const Vec3& offset);
};

} // namespace Kestrava::Engine
