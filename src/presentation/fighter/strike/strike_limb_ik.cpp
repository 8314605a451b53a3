#include "presentation/fighter/strike/strike_limb_ik.h"

#include "platform/animation/animator.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"
#include "presentation/fighter/anatomy/ik_goals.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

/// A blow that meets a block or a short opponent early should still be thrown at full length.
constexpr float MakeRoomWeight = 0.7f;
/// A blow sweeps in and out of reach at speed, and the trunk that follows it must set off gradually.
constexpr float TrunkGiveSoftness = 0.05f; ///< Metres.
/// A kicking leg straightens far faster than an arm, so the hips must start to follow it well before full stretch, or
/// the whole body leaps after the foot in the frame before it lands.
constexpr float KickTrunkGiveSoftness = 0.2f; ///< Metres.

void Shift(IkEffector& effector, const Vec3& offset, float weight) {
    SetGoalPosition(effector, effector.bone->Position() + offset, weight);
}

void BendToward(BendConstraint& bend, const Vec3& point, float weight) {
    if (bend.goal) {
        bend.goal->SetPosition(point);
        bend.weight = weight;
    }
}

/// A kick aimed lower than its clip sets off while its toes still push off the floor, and a goal that drew the foot
/// down towards the target then would press them into the canvas: the goal takes them no lower than they stood.
void KeepToesAboveFloor(IkEffector& effector, float toesHeight, float floorHeight) {
    const float weight = effector.positionWeight;
    if (weight <= 0.0f) {
        return;
    }
    const float lowest = effector.bone->Position().y - std::max(0.0f, toesHeight - floorHeight) / weight;
    if (effector.position.y < lowest) {
        SetGoalPosition(effector, {effector.position.x, lowest, effector.position.z}, weight);
    }
}

std::optional<Vec3> ClipContactPoint(const Strike& strike) {
    const AnimationClip* clip = strike.attack.clip;
    const std::optional<HumanBone> bone = GetStrikeBone(strike.Definition().attackingBodyPart);
    // On another layer, the clip is only a part of the pose.
    if (clip == nullptr || !bone || strike.Definition().layer != AttackLayer::FullBody) {
        return std::nullopt;
    }
    const ClipActors actors = ClipActors::Alone(strike.attacker.animator->GetSkeleton());
    return clip->Sample(strike.Definition().contactTime * clip->Length(), actors)[*bone].ToModel(
        strike.LocalStrikePoint());
}

} // namespace

StrikeLimbIk::StrikeLimbIk(const Strike& strike) : _strike(strike), _clipContactPoint(ClipContactPoint(strike)) {}

void StrikeLimbIk::Aim(float normalizedTime) const {
    const AttackDefinition& definition = _strike.Definition();
    const float weight = definition.EvaluateIK(normalizedTime);
    const std::optional<Limb> limb = GetLimb(definition.attackingBodyPart);
    if (limb && GetStrikeBone(definition.attackingBodyPart) == BonesOf(*limb).middle) {
        AimMiddleJoint(*limb, SteeringPoint(), weight);
        return;
    }
    if (limb) {
        BendConstraint& bend = _strike.attacker.ik->GetBend(*limb);
        BendToward(bend, bend.middleBone->Position(), weight * definition.bendPlane.Weight());
    }
    AimEnd(SteeringPoint(), weight);
}

// Pulling straight at the target would drag the limb out of its wind-up and rob the blow of its snap. So the path of
// the clip is only shifted by what it would miss by.
Vec3 StrikeLimbIk::SteeringPoint() const {
    if (!_clipContactPoint) {
        return _strike.ContactPoint();
    }
    const Vec3 alongPath = _strike.StrikePoint() - _strike.attacker.Model().TransformPoint(*_clipContactPoint);
    return _strike.ContactPoint() + alongPath;
}

// An elbow or a knee has no effector of its own: the whole limb shifts, bent toward the point.
void StrikeLimbIk::AimMiddleJoint(Limb limb, const Vec3& point, float weight) const {
    FullBodyIk& ik = *_strike.attacker.ik;
    const Vec3 offset = point - _strike.StrikePoint();
    BendToward(ik.GetBend(limb), point, weight);
    Shift(ik.GetEffector(ProximalEffectorOf(limb)), offset, weight);
    Shift(ik.GetEffector(EndEffectorOf(limb)), offset, weight);
}

void StrikeLimbIk::AimEnd(const Vec3& point, float weight) const {
    const AttackDefinition& definition = _strike.Definition();
    const AttackingBodyPart part = definition.attackingBodyPart;
    IkEffector& effector = _strike.attacker.ik->GetEffector(EffectorOf(part));
    effector.makeRoomWeight = MakeRoomWeight;
    effector.trunkGiveSoftness = FighterFootIKUtility::IsFoot(part) ? KickTrunkGiveSoftness : TrunkGiveSoftness;
    const float maxCorrection = definition.maxIKCorrection * _strike.pairScale;
    if (FighterFootIKUtility::IsFoot(part) && definition.footIK.Enabled()) {
        FighterFootIKUtility::Apply(effector, *_strike.attacker.animator, part, point, weight, maxCorrection,
                                    definition.footIK);
        const HumanBone toes = part == AttackingBodyPart::LeftFoot ? HumanBone::LeftToes : HumanBone::RightToes;
        if (const Transform* bone = _strike.attacker.animator->Bone(toes)) {
            const float height = bone->Position().y;
            _toesFloorHeight = std::min(_toesFloorHeight.value_or(height), height);
            KeepToesAboveFloor(effector, height, *_toesFloorHeight);
        }
        return;
    }
    Shift(effector, ClampLength(point - _strike.StrikePoint(), maxCorrection), weight);
    if (part != AttackingBodyPart::Head) {
        // Were the hand or foot to turn with its limb, its tip would leave the point.
        SetGoalRotation(effector, effector.bone->Rotation(), weight);
    }
}

void SnapIKTargets(FullBodyIk& ik) {
    for (const Limb limb : AllLimbs) {
        if (IkEffector& end = ik.GetEffector(EndEffectorOf(limb)); end.target) {
            end.target->SetPosition(end.bone->Position());
            end.target->SetRotation(end.bone->Rotation());
        }
    }
}

} // namespace Varkos::Fighter
