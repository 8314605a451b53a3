#include "presentation/fighter/strike/strike_limb_ik.h"

#include "platform/animation/animator.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"
#include "presentation/fighter/anatomy/ik_goals.h"

namespace Varkos::Fighter {
namespace {

/// A blow that meets a block or a short opponent early should still be thrown at full length.
constexpr float MakeRoomWeight = 0.7f;

void Shift(IkEffector& effector, const Vec3& offset, float weight) {
    SetGoalPosition(effector, effector.bone->Position() + offset, weight);
}

void BendToward(BendConstraint& bend, const Vec3& point, float weight) {
    if (bend.goal) {
        bend.goal->SetPosition(point);
        bend.weight = weight;
    }
}

/// An elbow or a knee has no effector of its own: the whole limb shifts, bent toward the contact.
void AimMiddleJoint(const Strike& strike, Limb limb, float weight) {
    FullBodyIk& ik = *strike.attacker.ik;
    const Vec3 offset = strike.ContactPoint() - strike.StrikePoint();
    BendToward(ik.GetBend(limb), strike.ContactPoint(), weight);
    Shift(ik.GetEffector(ProximalEffectorOf(limb)), offset, weight);
    Shift(ik.GetEffector(EndEffectorOf(limb)), offset, weight);
}

/// A fist, a foot or the head.
void AimEnd(const Strike& strike, float weight) {
    const AttackDefinition& definition = strike.Definition();
    const AttackingBodyPart part = definition.attackingBodyPart;
    IkEffector& effector = strike.attacker.ik->GetEffector(EffectorOf(part));
    effector.makeRoomWeight = MakeRoomWeight;
    const float maxCorrection = definition.maxIKCorrection * strike.pairScale;
    if (FighterFootIKUtility::IsFoot(part) && definition.footIK.Enabled()) {
        FighterFootIKUtility::Apply(effector, *strike.attacker.animator, part, strike.ContactPoint(), weight,
                                    maxCorrection, definition.footIK);
        return;
    }
    Shift(effector, ClampLength(strike.ContactPoint() - strike.StrikePoint(), maxCorrection), weight);
    if (part != AttackingBodyPart::Head) {
        // Were the hand or foot to turn with its limb, its tip would leave the point.
        SetGoalRotation(effector, effector.bone->Rotation(), weight);
    }
}

} // namespace

void AimStrike(const Strike& strike, float normalizedTime) {
    const AttackDefinition& definition = strike.Definition();
    const float weight = definition.EvaluateIK(normalizedTime);
    const std::optional<Limb> limb = GetLimb(definition.attackingBodyPart);
    if (limb && GetStrikeBone(definition.attackingBodyPart) == BonesOf(*limb).middle) {
        AimMiddleJoint(strike, *limb, weight);
        return;
    }
    if (limb) {
        BendConstraint& bend = strike.attacker.ik->GetBend(*limb);
        BendToward(bend, bend.middleBone->Position(), weight * definition.bendPlane.Weight());
    }
    AimEnd(strike, weight);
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
