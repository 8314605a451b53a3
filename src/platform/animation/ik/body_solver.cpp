#include "platform/animation/ik/body_solver.h"

#include "platform/animation/ik/footing.h"
#include "platform/animation/ik/two_bone_ik.h"
#include "platform/animation/rig/rotations.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr float MaxSpineLean = 14.0f; ///< Degrees.
constexpr float MaxRoomMade = 0.2f;   ///< Metres.

/// How far `value` exceeds zero, with the corner rounded over `softness` either side: 0 below `-softness`, `value`
/// above `softness`, and never less than either, so that what follows it sets off at no speed.
float SoftExcess(float value, float softness) {
    if (value <= -softness) {
        return 0.0f;
    }
    if (value >= softness) {
        return value;
    }
    return (value + softness) * (value + softness) / (4.0f * softness);
}

Vec3 Towards(const Vec3& from, const Weighted<Vec3>& goal) {
    return glm::mix(from, goal.value, goal.weight);
}

/// Brings a shoulder or a hip joint to a point: by leaning the spine where that helps, then by moving the hips.
void CarryLimbStart(BodyPose& pose, Limb limb, const Vec3& point) {
    const HumanBone start = BonesOf(limb).upper;
    if (IsArm(limb)) {
        const Vec3 spine = pose[HumanBone::Spine].position;
        const Quat lean = FromToRotation(pose[start].position - spine, point - spine);
        pose.Turn(HumanBone::Spine, RotateTowards(NoRotation, lean, MaxSpineLean));
    }
    pose.Shift(HumanBone::Hips, point - pose[start].position);
}

/// A limb that reaches for a goal eases into its stretch, unless its root is carried too, as when an elbow or a knee is
/// brought onto a target: that keeps the shape of its clip.
bool EasesIntoStretch(const LimbGoals& goals) {
    return goals.end.weight > 0.0f && goals.start.weight <= 0.0f;
}

void AssistReach(const Skeleton& skeleton, BodyPose& pose, Limb limb, const LimbGoals& goals, const Vec3& target,
                 float maxAssist) {
    const Vec3 start = pose[BonesOf(limb).upper].position;
    const float reach = EasesIntoStretch(goals) ? FirmReachOf(skeleton, limb) : ReachOf(skeleton, limb);
    const float shortfall =
        std::min(SoftExcess(glm::distance(start, target) - reach, goals.trunkGiveSoftness), maxAssist);
    if (shortfall > 0.0f) {
        CarryLimbStart(pose, limb, start + shortfall * glm::normalize(target - start));
    }
}

void MakeRoom(const BodyPose& animated, BodyPose& pose, Limb limb, const LimbGoals& goals, const Vec3& target) {
    const float weight = goals.makeRoomWeight;
    const LimbBones bones = BonesOf(limb);
    const Vec3 start = pose[bones.upper].position;
    const float animatedSpan = glm::distance(animated[bones.upper].position, animated[bones.end].position);
    const float crowding =
        std::min(SoftExcess(animatedSpan - glm::distance(start, target), goals.trunkGiveSoftness), MaxRoomMade);
    if (weight > 0.0f && crowding > 0.0f) {
        CarryLimbStart(pose, limb, start + weight * crowding * ProjectOnPlane(Normalized(start - target), WorldUp));
    }
}

/// The bend is settled on the animated limb and then swung along with it, so that a goal cannot flip the joint.
Vec3 BendFor(const BodyPose& animated, Limb limb, const Weighted<Vec3>& goal, const Vec3& newAxis) {
    const LimbBones bones = BonesOf(limb);
    const Vec3 start = animated[bones.upper].position;
    const Vec3 axis = glm::normalize(animated[bones.end].position - start);
    const Vec3 bend = BendOf(animated, limb);
    const Vec3 wanted = goal.value - start - axis * glm::dot(goal.value - start, axis);
    return FromToRotation(axis, newAxis) * (PartOf(FromToRotation(bend, wanted), goal.weight) * bend);
}

void BendLimb(const Skeleton& skeleton, const BodyPose& animated, BodyPose& pose, Limb limb, const LimbGoals& goals,
              const Vec3& target) {
    const LimbBones bones = BonesOf(limb);
    const bool isStanding = !IsArm(limb) && goals.end.weight <= 0.0f;
    JointFrame end{target, animated[bones.end].rotation};
    // The trunk the solver carries after a goal may leave a standing foot behind at any speed, so its heel is eased up.
    if (isStanding) {
        end = RaiseHeelIntoReach(skeleton, pose, limb, end, 1.0f, true);
    }
    TwoBoneIk{.limb = limb,
              .target = end.position,
              .bend = BendFor(animated, limb, goals.bend, end.position - pose[bones.upper].position),
              .twist = TwistOf(skeleton, animated, limb),
              .endRotation = IsArm(limb) ? std::nullopt : std::optional(end.rotation),
              .easesIntoStretch = EasesIntoStretch(goals)}
        .Run(skeleton, pose);

    const Quat toGoal = goals.endRotation.value * glm::conjugate(pose[bones.end].rotation);
    pose.Turn(bones.end, PartOf(toGoal, goals.endRotation.weight));
    if (isStanding) {
        SettleToes(skeleton, pose, limb);
    }
}

} // namespace

void BodySolver::Run(const Skeleton& skeleton, BodyPose& pose) const {
    const BodyPose animated = pose;
    const Vec3 animatedHips = animated[HumanBone::Hips].position;
    pose.Shift(HumanBone::Hips, Towards(animatedHips, hips) - animatedHips);

    PerLimb<Vec3> targets;
    for (const Limb limb : AllLimbs) {
        const LimbBones bones = BonesOf(limb);
        if (limbs[limb].start.weight > 0.0f) {
            CarryLimbStart(pose, limb, Towards(pose[bones.upper].position, limbs[limb].start));
        }
        targets[limb] = Towards((IsArm(limb) ? pose : animated)[bones.end].position, limbs[limb].end);
    }
    for (const Limb limb : AllLimbs) {
        if (limbs[limb].end.weight > 0.0f) {
            MakeRoom(animated, pose, limb, limbs[limb], targets[limb]);
            AssistReach(skeleton, pose, limb, limbs[limb], targets[limb], maxReachAssist);
        }
    }

    const bool hipsMoved = pose[HumanBone::Hips].position != animatedHips;
    for (const Limb limb : AllLimbs) {
        const LimbGoals& goals = limbs[limb];
        const bool hasGoal = goals.end.weight > 0.0f || goals.endRotation.weight > 0.0f || goals.bend.weight > 0.0f;
        const bool ridesAlong = IsArm(limb) && goals.end.weight <= 0.0f;
        if (hasGoal || (hipsMoved && !IsArm(limb))) {
            const Vec3 target = ridesAlong ? pose[BonesOf(limb).end].position : targets[limb];
            BendLimb(skeleton, animated, pose, limb, goals, target);
        }
    }
}

} // namespace Kestrava::Engine
