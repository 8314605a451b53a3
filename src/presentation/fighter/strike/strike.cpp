/*
 * Works out where a blow is going and which bones and muscles meet there. Points are read from the
 * current pose at each call, except `aimPoint`, which stays where TakeAim last put it. A valid
 * block contact overrides both the aim and the targeted muscle.
 */
#include "presentation/fighter/strike/strike.h"

#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"

namespace Varkos::Fighter {

// A short miss is drawn level toward the attacker, keeping its height. With `missShort` 0.2 and
// `pairScale` 1.1, an aim at (0, 1.5, 2) against an attacker at the origin becomes (0, 1.5, 1.78).
void Strike::TakeAim() {
    aimPoint = TargetPoint(Definition().targetLocalOffset);
    if (outcome == AttackOutcome::Miss && Definition().missShort > 0.0f) {
        const Vec3 toAttacker = attacker.Model().Position() - aimPoint;
        aimPoint += Normalized(Vec3{toAttacker.x, 0.0f, toAttacker.z}) * Definition().missShort * pairScale;
    }
}

// Without a big man's target the share is ignored. Given heights of 1.6 and 1.2 for the two
// targets, a share of 0.25 aims at 1.5.
Vec3 Strike::TargetPoint(const Vec3& localOffset) const {
    const AttackDefinition& definition = Definition();
    if (!definition.bigManTarget || bigManShare <= 0.0f) {
        return defender.GetHitPoint(definition.target, localOffset);
    }
    if (bigManShare >= 1.0f) {
        return defender.GetHitPoint(*definition.bigManTarget, localOffset);
    }
    // A man a little smaller than the big man is struck part way down from the one target toward the other.
    return glm::mix(defender.GetHitPoint(definition.target, localOffset),
                    defender.GetHitPoint(*definition.bigManTarget, localOffset), bigManShare);
}

Vec3 Strike::ContactPoint() const {
    return blockContact.IsValid() ? blockContact.anchor->Position() : aimPoint;
}

Muscle* Strike::ContactMuscle() const {
    if (blockContact.IsValid()) {
        return defender.FindMuscle(blockContact.contactBone.Get());
    }
    return IsMissing(outcome) ? nullptr : defender.FindTargetMuscle(target);
}

// Falls back to the model itself when the bone is not found, so callers always get a transform.
// The attacker's animator must still exist.
Transform& Strike::StrikeBone() const {
    Transform* bone = FindStrikeBone(*attacker.animator, Definition().attackingBodyPart);
    return bone != nullptr ? *bone : attacker.Model();
}

Muscle* Strike::StrikeMuscle() const {
    return attacker.FindMuscle(&StrikeBone());
}

Vec3 Strike::LocalStrikePoint() const {
    const AttackingBodyPart part = Definition().attackingBodyPart;
    const FootIKSettings& footIK = Definition().footIK;
    if (FighterFootIKUtility::IsFoot(part) && footIK.Enabled()) {
        return footIK.contactLocalOffset + FighterFootIKUtility::ResolveLocalContactPoint(
                                               StrikeBone(), *attacker.animator, part, footIK.contactPoint);
    }
    // The qualifier is needed: unqualified, the name would find this member, which takes no
    // arguments.
    return Fighter::LocalStrikePoint(StrikeBone(), part);
}

Vec3 Strike::StrikePoint() const {
    return StrikeBone().TransformPoint(LocalStrikePoint());
}

Vec3 Strike::TowardDefender() const {
    return defender.Model().Position() - attacker.Model().Position();
}

} // namespace Varkos::Fighter
