/*
 * Ties limbs to their IK effectors and gives those effectors scene objects to follow. One table
 * per limb supplies the effectors and the object names for the lookups and for EnsureIKTargets.
 * That function creates missing goals under a shared root, after which the two setters keep each
 * target object in step with its effector.
 */
#include "presentation/fighter/anatomy/ik_goals.h"

#include "platform/scene/game_object.h"

namespace Varkos::Fighter {
namespace {

struct LimbGoals {
    Effector end;
    Effector proximal;
    const char* targetName;
    const char* bendGoalName;
};

const LimbGoals& GoalsOf(Limb limb) {
    // Looked up by limb, so the rows must keep the order left arm, right arm, left leg, right leg.
    static const PerLimb<LimbGoals> Goals{{{
        {Effector::LeftHand, Effector::LeftShoulder, "Left Hand", "Left Elbow"},
        {Effector::RightHand, Effector::RightShoulder, "Right Hand", "Right Elbow"},
        {Effector::LeftFoot, Effector::LeftThigh, "Left Foot", "Left Knee"},
        {Effector::RightFoot, Effector::RightThigh, "Right Foot", "Right Knee"},
    }}};
    return Goals[limb];
}

GameObject& GoalRoot(GameObject& fighter) {
    constexpr const char* Name = "IK Targets";
    // Searching by name lets every goal of a fighter share one root, and an authored root is
    // reused.
    GameObject* existing = fighter.FindDescendant(Name);
    return existing != nullptr ? *existing : fighter.CreateChild(Name);
}

void EnsureGoal(Handle<Transform>& goal, GameObject& fighter, const char* name, const Transform& bone) {
    // A goal that is already set keeps its place. A new one starts in its bone's present pose, so
    // it does not begin at the root's origin and drag the limb there.
    if (!goal) {
        goal = &GoalRoot(fighter).CreateChild(name).GetTransform();
        goal->SetPosition(bone.Position());
        goal->SetRotation(bone.Rotation());
    }
}

} // namespace

Effector EndEffectorOf(Limb limb) {
    return GoalsOf(limb).end;
}

Effector ProximalEffectorOf(Limb limb) {
    return GoalsOf(limb).proximal;
}

Effector EffectorOf(AttackingBodyPart part) {
    const std::optional<Limb> limb = GetLimb(part);
    return limb ? EndEffectorOf(*limb) : Effector::Body;
}

void SetGoalPosition(IkEffector& effector, const Vec3& position, float weight) {
    effector.position = position;
    effector.positionWeight = weight;
    // The target object is optional; without one, only the effector's own values change.
    if (effector.target) {
        effector.target->SetPosition(position);
    }
}

void SetGoalRotation(IkEffector& effector, const Quat& rotation, float weight) {
    effector.rotation = rotation;
    effector.rotationWeight = weight;
    if (effector.target) {
        effector.target->SetRotation(rotation);
    }
}

void EnsureIKTargets(FullBodyIk& ik, GameObject& fighter) {
    for (const Limb limb : AllLimbs) {
        // Both bones are dereferenced even when the goals exist, so the solver's bones must be
        // assigned before this call.
        BendConstraint& bend = ik.GetBend(limb);
        IkEffector& end = ik.GetEffector(EndEffectorOf(limb));
        EnsureGoal(bend.goal, fighter, GoalsOf(limb).bendGoalName, *bend.middleBone);
        EnsureGoal(end.target, fighter, GoalsOf(limb).targetName, *end.bone);
    }
}

} // namespace Varkos::Fighter
