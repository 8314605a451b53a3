#pragma once

#include "platform/physics/bullet/velocity_constraint.h"
#include "platform/physics/ragdoll/ragdoll_definition.h"
#include "platform/physics/rigid_pose.h"

#include <optional>

namespace Kestrava::Engine {

class Muscle;

/// Where the animation has a bone at the start and at the end of a substep. World space.
struct TargetMotion {
    RigidPose from;
    RigidPose to;
};

/// How hard a muscle works in one substep.
struct MuscleEffort {
    float pin = 0.0f;
    float muscle = 0.0f;
    float damper = 1.0f;
    float gain = 0.0f; ///< The share of its error that the body tries to undo, per second.
};

/// The forces on one body: the pin toward its animated place, and the joint to its parent with its motor and limits.
///
/// Each asks for the animation's own velocity plus a correction, so a body keeps up with a fast clip and does not trail
/// it.
class MuscleDrive {
public:
    MuscleDrive(BulletWorld& world, const MuscleDefinition& definition, Muscle& muscle, Muscle* parent);

    /// For a body that is not simulated.
    void Release();

    void Pin(const TargetMotion& target, const MuscleEffort& effort, float seconds);
    void DriveJoint(const TargetMotion& target, const TargetMotion& parentTarget, const MuscleEffort& effort,
                    float seconds);

private:
    void HoldTogether(const RigidPose& pose, const Vec3& anchor, float seconds);
    void KeepInRange(const Quat& parentRotation, const Quat& bend, const Quat& animatedBend, float seconds);
    Vec3 JointAngles(const Quat& bend) const;

    RigidBody& _body;
    RigidBody* _parent;
    float _torque;
    Quat _jointFrame; ///< In the bone's space.
    Vec3 _minAngles;  ///< Radians.
    Vec3 _maxAngles;
    VelocityConstraint _pin;
    std::optional<VelocityConstraint> _joint;
};

} // namespace Kestrava::Engine
