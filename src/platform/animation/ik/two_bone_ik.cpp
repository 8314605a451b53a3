#include "platform/animation/ik/two_bone_ik.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Engine {
namespace {

/// A limb never locks quite straight, nor folds flat onto itself. Fractions of its full length.
constexpr float MaxExtension = 0.998f;
constexpr float MinExtension = 0.2f;
constexpr float Tiny = 1e-5f;
/// Where a limb that eases into its stretch starts to, as a fraction of its reach. Near full stretch the elbow or knee
/// sweeps many times as fast as the hand or foot, so a limb that snapped straight would fling its joint as a blow lands
/// and as it comes back. Beyond this the end falls short of its target by a few millimetres at most. An arm eases
/// later than a leg, since the guard that parts for a punch is fitted to a nearly straight arm.
constexpr float LegEasesFrom = 0.97f;
constexpr float ArmEasesFrom = 0.99f;

float EasesFrom(Limb limb) {
    return IsArm(limb) ? ArmEasesFrom : LegEasesFrom;
}

Vec3 RestBendOf(Limb limb) {
    return {0.0f, 0.0f, IsArm(limb) ? -1.0f : 1.0f};
}

/// The unit vector square to `axis` that is nearest to `hint`.
Vec3 SquareTo(const Vec3& axis, const Vec3& hint) {
    for (const Vec3& candidate : {hint, WorldForward}) {
        const Vec3 square = candidate - axis * glm::dot(candidate, axis);
        if (glm::length(square) > Tiny) {
            return glm::normalize(square);
        }
    }
    return {0.0f, 1.0f, 0.0f};
}

Quat Basis(const Vec3& along, const Vec3& hinge) {
    return glm::quat_cast(glm::mat3(along, hinge, glm::cross(along, hinge)));
}

/// The rotation that lays a resting bone along `along` with its hinge on `hinge`.
Quat Aim(const Vec3& restOffset, Limb limb, const Vec3& along, const Vec3& hinge) {
    const Vec3 restAlong = glm::normalize(restOffset);
    const Vec3 restHinge = glm::normalize(glm::cross(restAlong, RestBendOf(limb)));
    return Basis(along, hinge) * glm::conjugate(Basis(restAlong, restHinge));
}

/// How far from its root a limb reaches towards a point `distance` away, when it reaches `longest` at most.
float SpanTowards(float distance, float longest, bool eases, float share) {
    if (!eases || distance <= share * longest) {
        return std::min(distance, longest);
    }
    const float from = share * longest;
    const float room = longest - from;
    return from + room * (1.0f - std::exp((from - distance) / room));
}

} // namespace

void TwoBoneIk::Run(const Skeleton& skeleton, BodyPose& pose) const {
    const LimbBones bones = BonesOf(limb);
    const Vec3 upperOffset = skeleton.Offset(bones.middle);
    const Vec3 lowerOffset = skeleton.Offset(bones.end);
    const float upper = glm::length(upperOffset);
    const float lower = glm::length(lowerOffset) + overhang;
    const Quat endLocal = pose.LocalRotation(bones.end);
    const Quat toesLocal = pose.LocalRotation(ToesOf(limb));

    const Vec3 toTarget = target - pose[bones.upper].position;
    const float distance = glm::length(toTarget);
    const Vec3 axis = distance > Tiny ? toTarget / distance : -WorldUp;
    const float span = std::max(
        MinExtension * (upper + lower),
        SpanTowards(distance, ReachOf(skeleton, limb) + MaxExtension * overhang, easesIntoStretch, EasesFrom(limb)));
    const float along = (upper * upper - lower * lower + span * span) / (2.0f * span);
    const Vec3 outward = SquareTo(axis, bend);
    const Vec3 middle = axis * along + outward * std::sqrt(std::max(0.0f, upper * upper - along * along));
    const Vec3 hinge = glm::cross(axis, outward);
    const Vec3 lowerAxis = glm::normalize(axis * span - middle);

    pose[bones.upper].rotation = Aim(upperOffset, limb, glm::normalize(middle), hinge);
    pose.Attach(skeleton, bones.middle, glm::angleAxis(twist, lowerAxis) * Aim(lowerOffset, limb, lowerAxis, hinge));
    pose.Attach(skeleton, bones.end, endRotation.value_or(pose[bones.middle].rotation * endLocal));
    if (!IsArm(limb)) {
        pose.Attach(skeleton, ToesOf(limb), pose[bones.end].rotation * toesLocal);
    }
}

Vec3 BendOf(const BodyPose& pose, Limb limb) {
    const LimbBones bones = BonesOf(limb);
    const JointFrame& upper = pose[bones.upper];
    const Vec3 hinge = glm::cross(pose[bones.middle].position - upper.position, upper.rotation * RestBendOf(limb));
    return glm::normalize(glm::cross(hinge, pose[bones.end].position - upper.position));
}

float TwistOf(const Skeleton& skeleton, const BodyPose& pose, Limb limb) {
    const LimbBones bones = BonesOf(limb);
    const auto hingeOf = [&](HumanBone bone, HumanBone child) {
        return pose[bone].rotation * glm::cross(skeleton.Offset(child), RestBendOf(limb));
    };
    const Vec3 plain = hingeOf(bones.upper, bones.middle);
    const Vec3 rolled = hingeOf(bones.middle, bones.end);
    const Vec3 axis = glm::normalize(pose[bones.end].position - pose[bones.middle].position);
    return std::atan2(glm::dot(glm::cross(plain, rolled), axis), glm::dot(plain, rolled));
}

float FirmReachOf(const Skeleton& skeleton, Limb limb) {
    return EasesFrom(limb) * ReachOf(skeleton, limb);
}

float ReachOf(const Skeleton& skeleton, Limb limb) {
    const LimbBones bones = BonesOf(limb);
    return MaxExtension * (glm::length(skeleton.Offset(bones.middle)) + glm::length(skeleton.Offset(bones.end)));
}

} // namespace Kestrava::Engine
