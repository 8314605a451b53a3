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
    _left = {.flatHeight = animator.Bone(HumanBone::LeftFoot)->Position().y};
    _right = {.flatHeight = animator.Bone(HumanBone::RightFoot)->Position().y};
}

void FootPlants::Apply(const Animator& animator, FullBodyIk& ik, float deltaTime, bool hold) {
    const bool standing = hold && animator.Bone(HumanBone::Hips)->Position().y > StandingHipsShare * _standingHips;
    ApplyFoot(_left, HumanBone::LeftFoot, animator, ik, deltaTime, standing);
    ApplyFoot(_right, HumanBone::RightFoot, animator, ik, deltaTime, standing);
}

void FootPlants::ApplyFoot(Foot& foot, HumanBone bone, const Animator& animator, FullBodyIk& ik, float deltaTime,
                           bool standing) const {
    IkEffector& effector = ik.GetEffector(bone == HumanBone::LeftFoot ? Effector::LeftFoot : Effector::RightFoot);
    if (effector.positionWeight > 0.0f) {
        foot.Free();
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
            SetGoalPosition(effector, glm::mix(*foot.planted, animated, along) + WorldUp * lift, 1.0f);
            SetGoalRotation(effector, Slerp(foot.plantedRotation, animatedRotation, along), 1.0f);
            return;
        }
        foot.Free();
    }
    if (!foot.planted && standing && flat) {
        foot.planted = animated;
        foot.plantedRotation = animatedRotation;
    }
    const float weight = foot.planted ? 1.0f : 0.0f;
    SetGoalPosition(effector, foot.planted.value_or(animated), weight);
    SetGoalRotation(effector, foot.planted ? foot.plantedRotation : animatedRotation, weight);
}

void FootPlants::DropGoals(FullBodyIk& ik) {
    for (const Effector effector : {Effector::LeftFoot, Effector::RightFoot}) {
        ik.GetEffector(effector).positionWeight = 0.0f;
        ik.GetEffector(effector).rotationWeight = 0.0f;
    }
}

void FootPlants::Clear(FullBodyIk& ik) {
    DropGoals(ik);
    _left.Free();
    _right.Free();
}

bool FootPlants::AreFree() const {
    return !_left.planted && !_right.planted;
}

} // namespace Varkos::Fighter
