#include "presentation/fighter/paired/actor/foot_plant.h"

#include "platform/animation/animator.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/ik_goals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Varkos::Fighter {

namespace {

// In metres of a standard body; a bigger body's are longer.
constexpr float FlatTolerance = 0.03f; ///< Above his flat height, where a sole still bears on the canvas.
constexpr float LongestDrag = 0.08f;   ///< Between a held foot and the clip's before the foot steps.
constexpr float StepHeight = 0.05f;    ///< Of the arc that a stepping foot is lifted along.

/// Below this share of his standing height, his hips are on the way down and his feet no longer bear him.
constexpr float StandingHipsShare = 0.6f;
constexpr float WidestTwistDegrees = 20.0f; ///< Between a held foot and the clip's before the foot steps.
constexpr float StepSeconds = 0.15f;

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Horizontal(a - b));
}

} // namespace

void FootPlants::Begin(const Animator& animator) {
    _scale = std::max(animator.GetTransform().WorldScale().y, 0.1f);
    _standingHips = animator.Bone(HumanBone::Hips)->Position().y;
    // The back foot of his guard stands on its ball, higher than the front one.
    _left.flatHeight = animator.Bone(HumanBone::LeftFoot)->Position().y;
    _right.flatHeight = animator.Bone(HumanBone::RightFoot)->Position().y;
    _left.Free();
    _right.Free();
}

void FootPlants::PlantWhereTheyStand(const Animator& animator) {
    for (const HumanBone bone : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
        Foot& foot = bone == HumanBone::LeftFoot ? _left : _right;
        const Transform& ankle = *animator.Bone(bone);
        foot.Free();
        foot.planted = ankle.Position();
        foot.plantedRotation = ankle.Rotation();
    }
}

bool FootPlants::Stands(const Animator& animator) const {
    return animator.Bone(HumanBone::Hips)->Position().y > StandingHipsShare * _standingHips;
}

void FootPlants::Apply(const Animator& animator, FullBodyIk& ik, float deltaTime, bool hold) {
    const bool standing = hold && Stands(animator);
    ApplyFoot(_left, HumanBone::LeftFoot, animator, ik, deltaTime, standing);
    ApplyFoot(_right, HumanBone::RightFoot, animator, ik, deltaTime, standing);
}

void FootPlants::ApplyFoot(Foot& foot, HumanBone bone, const Animator& animator, FullBodyIk& ik, float deltaTime,
                           bool standing) const {
    IkEffector& effector = ik.GetEffector(bone == HumanBone::LeftFoot ? Effector::LeftFoot : Effector::RightFoot);
    if (foot.IsTakenOver(effector)) {
        foot.Free();
        foot.goal.reset();
        return;
    }
    const Transform& ankle = *animator.Bone(bone);
    const Vec3 animated = ankle.Position();
    const Quat animatedRotation = ankle.Rotation();
    const bool flat = animated.y <= foot.flatHeight + FlatTolerance * _scale;

    if (foot.planted && !foot.step) {
        const bool dragged = HorizontalDistance(animated, *foot.planted) > LongestDrag * _scale ||
                             AngleBetween(animatedRotation, foot.plantedRotation) > WidestTwistDegrees;
        if (!standing || !flat || dragged) {
            foot.step = 0.0f;
        }
    }
    if (foot.step) {
        *foot.step += deltaTime / StepSeconds;
        if (*foot.step < 1.0f) {
            const float along = SmoothStep(*foot.step);
            const float lift = StepHeight * _scale * std::sin(std::numbers::pi_v<float> * *foot.step);
            foot.Hold(effector, glm::mix(*foot.planted, animated, along) + WorldUp * lift,
                      Slerp(foot.plantedRotation, animatedRotation, along));
            return;
        }
        foot.Free();
    }
    if (!foot.planted && standing && flat) {
        foot.planted = animated;
        foot.plantedRotation = animatedRotation;
    }
    if (foot.planted) {
        foot.Hold(effector, *foot.planted, foot.plantedRotation);
    } else if (foot.goal) {
        effector.positionWeight = 0.0f;
        effector.rotationWeight = 0.0f;
        foot.goal.reset();
    }
}

void FootPlants::LetGoAtOnce(FullBodyIk& ik) {
    for (const Effector effector : {Effector::LeftFoot, Effector::RightFoot}) {
        Foot& foot = effector == Effector::LeftFoot ? _left : _right;
        IkEffector& goal = ik.GetEffector(effector);
        if (foot.goal && !foot.IsTakenOver(goal)) {
            goal.positionWeight = 0.0f;
            goal.rotationWeight = 0.0f;
        }
        foot.Free();
        foot.goal.reset();
    }
}

bool FootPlants::Foot::IsTakenOver(const IkEffector& effector) const {
    return effector.positionWeight > 0.0f && effector.position != goal;
}

void FootPlants::Foot::Hold(IkEffector& effector, const Vec3& position, const Quat& rotation) {
    SetGoalPosition(effector, position, 1.0f);
    SetGoalRotation(effector, rotation, 1.0f);
    goal = position;
}

bool FootPlants::AreFree() const {
    return !_left.planted && !_right.planted;
}

} // namespace Varkos::Fighter
