/*
 * Carries goals set in world space over to the body solver, which works in model space. Waking
 * binds the effectors to the animator's bones and registers with the animation system. Each solve
 * then lets listeners adjust the goals, gathers them per limb, and reads, solves and writes back
 * the pose. Goals and weights stay in the effectors between solves, so a pull lasts until its
 * weight is lowered.
 */
#include "platform/animation/ik/full_body_ik.h"

#include "base/errors.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/ik/body_solver.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

using enum Effector;

// Both tables are looked up by limb, so their entries must stand in the order of `Limb`.
constexpr PerLimb<Effector> StartEffectors{{LeftShoulder, RightShoulder, LeftThigh, RightThigh}};
constexpr PerLimb<Effector> EndEffectors{{LeftHand, RightHand, LeftFoot, RightFoot}};

Weighted<Vec3> PositionGoal(const Transform& model, const IkEffector& effector) {
    const Vec3 world = effector.target ? effector.target->Position() : effector.position;
    return {model.InverseTransformPoint(world), Clamp01(effector.positionWeight)};
}

Weighted<Quat> RotationGoal(const Transform& model, const IkEffector& effector) {
    const Quat world = effector.target ? effector.target->Rotation() : effector.rotation;
    // The conjugate undoes the model's rotation: a goal at 120 degrees on a model turned by 90
    // about the same axis becomes 30.
    return {glm::conjugate(model.Rotation()) * world, Clamp01(effector.rotationWeight)};
}

Weighted<Vec3> BendGoal(const Transform& model, const BendConstraint& bend) {
    if (!bend.goal) {
        // The default weight is 0, so a bend without a goal leaves the joint as animated whatever
        // its own weight says.
        return {};
    }
    return {model.InverseTransformPoint(bend.goal->Position()), Clamp01(bend.weight)};
}

} // namespace

void FullBodyIk::ResetWeights() {
    // Targets, positions and rotations are kept, so raising a weight again takes up the old goal.
    // The softness is a length, but it is cleared too, so that it does not carry over to the next
    // goal.
    for (IkEffector& effector : _effectors.values) {
        effector.positionWeight = 0.0f;
        effector.rotationWeight = 0.0f;
        effector.makeRoomWeight = 0.0f;
        effector.trunkGiveSoftness = 0.0f;
    }
    for (BendConstraint& bend : _bends.values) {
        bend.weight = 0.0f;
    }
}

void FullBodyIk::Awake() {
    _animator = GetObject().GetComponent<Animator>();
    if (!_animator) {
        // Thrown before registration, so the system is not handed a component that has no
        // animator.
        throw MissingComponentError("Full-body IK needs an animator on its object.");
    }
    _effectors[Body].bone = _animator->Bone(HumanBone::Hips);
    for (const Limb limb : AllLimbs) {
        const LimbBones bones = BonesOf(limb);
        _effectors[StartEffectors[limb]].bone = _animator->Bone(bones.upper);
        _bends[limb].middleBone = _animator->Bone(bones.middle);
        _effectors[EndEffectors[limb]].bone = _animator->Bone(bones.end);
    }
    GetScene().System<AnimationSystem>().Add(*this);
}

void FullBodyIk::Solve() {
    // Comes before the early return, so listeners run even when nothing pulls yet, and weights
    // they set count in this same solve.
    PreUpdate.Raise();
    // A resting animator writes no fresh pose, and corrections would pile up on the old one.
    if (!_animator || !_animator->IsActiveAndEnabled() || !HasWeight()) {
        return;
    }
    const Transform& model = GetTransform();
    BodySolver solver;
    solver.maxReachAssist = maxReachAssist;
    solver.hips = PositionGoal(model, _effectors[Body]);
    for (const Limb limb : AllLimbs) {
        const IkEffector& end = _effectors[EndEffectors[limb]];
        // The values are matched by position and must follow the member order of `LimbGoals`.
        // Shoulders and thighs give only a position; the other settings come from the hand or
        // foot.
        solver.limbs[limb] = {PositionGoal(model, _effectors[StartEffectors[limb]]),
                              PositionGoal(model, end),
                              RotationGoal(model, end),
                              Clamp01(end.makeRoomWeight),
                              BendGoal(model, _bends[limb]),
                              std::max(0.0f, end.trunkGiveSoftness)};
    }
    BodyPose pose = _animator->Rig().Read();
    solver.Run(_animator->GetSkeleton(), pose);
    _animator->Rig().Write(pose);
}

// Room-making and softness are not asked about, since the solver uses them only for a limb whose
// end has a position weight.
bool FullBodyIk::HasWeight() const {
    const auto pulls = [](const IkEffector& each) { return each.positionWeight > 0.0f || each.rotationWeight > 0.0f; };
    const auto bends = [](const BendConstraint& each) { return each.weight > 0.0f; };
    return std::any_of(_effectors.values.begin(), _effectors.values.end(), pulls) ||
           std::any_of(_bends.values.begin(), _bends.values.end(), bends);
}

} // namespace Kestrava::Engine
