#include "platform/physics/ragdoll/muscle_drive.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/muscle.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr float MaxCorrectionSpeed = 4.0f; ///< m/s
constexpr float MaxCorrectionSpin = 20.0f; ///< rad/s
constexpr float PinAcceleration = 30.0f * PhysicsWorld::Gravity;
constexpr float PinTorquePerKg = 6.0f;
constexpr float SlackTorqueShare = 0.02f;  ///< What is left of a limp joint's torque, as friction.
constexpr float JointRepairShare = 0.4f;   ///< Of a joint's gap or overrun, per substep.
constexpr float MaxRangeRepairSpin = 3.0f; ///< rad/s
constexpr float RangeLookAhead = 0.2f;     ///< Radians before a limit at which the solver is told of it.
constexpr float RangeAroundClip = 0.1f;    ///< Radians of play that an animated angle always has.

Vec3 TurnBetween(const Quat& from, const Quat& to) {
    return ToRotationVector(to * glm::conjugate(from));
}

Vec3 WantedSpin(const Quat& now, const Quat& from, const Quat& to, float gain, float seconds) {
    return TurnBetween(from, to) / seconds + ClampLength(TurnBetween(now, from) * gain, MaxCorrectionSpin);
}

Quat Bend(const Quat& parent, const Quat& child) {
    return glm::conjugate(parent) * child;
}

/// The fastest a joint may turn toward a limit that is `room` radians away; negative once it is past it.
float ApproachSpeed(float room, float seconds) {
    return room >= 0.0f ? room / seconds : std::max(room * JointRepairShare / seconds, -MaxRangeRepairSpin);
}

} // namespace

MuscleDrive::MuscleDrive(BulletWorld& world, const MuscleDefinition& definition, Muscle& muscle, Muscle* parent)
    : _body(muscle.Body()), _parent(parent != nullptr ? &parent->Body() : nullptr), _torque(definition.torque),
      _jointFrame(FrameAlong(definition.range.along)), _minAngles(glm::radians(definition.range.min)),
      _maxAngles(glm::radians(definition.range.max)), _pin(world, _body, nullptr) {
    if (_parent != nullptr) {
        _joint.emplace(world, _body, _parent);
    }
}

void MuscleDrive::Release() {
    _pin.Clear();
    if (_joint) {
        _joint->Clear();
    }
}

void MuscleDrive::Pin(const TargetMotion& target, const MuscleEffort& effort, float seconds) {
    _pin.Clear();
    if (effort.pin <= 0.0f) {
        return;
    }
    const Vec3 centre = _body.Shape().Centre();
    const Vec3 start = target.from * centre;
    const Vec3 correction = ClampLength((start - _body.CentreOfMass()) * effort.gain, MaxCorrectionSpeed);
    const Vec3 spin = WantedSpin(_body.Pose().rotation, target.from.rotation, target.to.rotation, effort.gain, seconds);
    const float budget = effort.pin * effort.pin * _body.Mass() * seconds;
    _pin.WantVelocity((target.to * centre - start) / seconds + correction, Vec3{0.0f}, Vec3{0.0f},
                      ImpulseRange::UpTo(budget * PinAcceleration));
    _pin.WantSpin(spin, ImpulseRange::UpTo(budget * PinTorquePerKg));
}

void MuscleDrive::DriveJoint(const TargetMotion& target, const TargetMotion& parentTarget, const MuscleEffort& effort,
                             float seconds) {
    const RigidPose pose = _body.Pose();
    const RigidPose parentPose = _parent->Pose();
    const Quat bend = Bend(parentPose.rotation, pose.rotation);
    const Quat bendFrom = Bend(parentTarget.from.rotation, target.from.rotation);
    const Quat bendTo = Bend(parentTarget.to.rotation, target.to.rotation);

    // A limp joint seeks no angle: it only resists turning.
    const Vec3 spin = WantedSpin(bend, bendFrom, bendTo, effort.gain, seconds) * std::min(effort.muscle, 1.0f);
    const float torque = _torque * std::max(effort.muscle * effort.muscle, SlackTorqueShare * effort.damper);

    // The solver favours the rows that come last.
    _joint->Clear();
    _joint->WantSpin(parentPose.rotation * spin, ImpulseRange::UpTo(torque * seconds));
    KeepInRange(parentPose.rotation, bend, bendTo, seconds);
    // The anchor comes from the animation, so a clip that shifts a bone never fights the joint.
    HoldTogether(pose, parentPose * (parentTarget.from.Inverse() * target.from.position), seconds);
}

void MuscleDrive::HoldTogether(const RigidPose& pose, const Vec3& anchor, float seconds) {
    const Vec3 repair = ClampLength((anchor - pose.position) * (JointRepairShare / seconds), MaxCorrectionSpeed);
    _joint->WantVelocity(repair, pose.position - _body.CentreOfMass(), anchor - _parent->CentreOfMass(), {});
}

void MuscleDrive::KeepInRange(const Quat& parentRotation, const Quat& bend, const Quat& animatedBend, float seconds) {
    const Vec3 angles = JointAngles(bend);
    const Vec3 animated = JointAngles(animatedBend);
    const Vec3 roomBelow = angles - glm::min(_minAngles, animated - RangeAroundClip);
    const Vec3 roomAbove = glm::max(_maxAngles, animated + RangeAroundClip) - angles;
    // The three angles change about axes that lie halfway between the parent's and the child's.
    const glm::mat3 axes = glm::mat3_cast(parentRotation * _jointFrame * FromRotationVector(0.5f * angles));
    for (int axis = 0; axis < 3; ++axis) {
        const float room = std::min(roomBelow[axis], roomAbove[axis]);
        if (room < RangeLookAhead) {
            const Vec3 inward = roomBelow[axis] < roomAbove[axis] ? axes[axis] : -axes[axis];
            _joint->WantSpinAbout(inward, -ApproachSpeed(room, seconds), {.min = 0.0f});
        }
    }
}

Vec3 MuscleDrive::JointAngles(const Quat& bend) const {
    return glm::conjugate(_jointFrame) * ToRotationVector(bend);
}

} // namespace Kestrava::Engine
