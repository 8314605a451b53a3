#include "presentation/fighter/strike/strike.h"

#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"

namespace Varkos::Fighter {

Vec3 Strike::ContactPoint() const {
    if (blockContact.IsValid()) {
        return blockContact.anchor->Position();
    }
    return aimPoint ? *aimPoint : defender.GetHitPoint(Definition().target, Definition().targetLocalOffset);
}

Muscle* Strike::ContactMuscle() const {
    if (blockContact.IsValid()) {
        return defender.FindMuscle(blockContact.contactBone.Get());
    }
    return IsMissing(outcome) ? nullptr : defender.FindTargetMuscle(Definition().target);
}

Transform& Strike::StrikeBone() const {
    Transform* bone = FindStrikeBone(*attacker.animator, Definition().attackingBodyPart);
    return bone != nullptr ? *bone : attacker.Model();
}

Muscle* Strike::StrikeMuscle() const {
    return attacker.FindMuscle(&StrikeBone());
}

Vec3 Strike::StrikePoint() const {
    const AttackingBodyPart part = Definition().attackingBodyPart;
    const FootIKSettings& footIK = Definition().footIK;
    const Transform& bone = StrikeBone();
    if (FighterFootIKUtility::IsFoot(part) && footIK.Enabled()) {
        return bone.TransformPoint(
            FighterFootIKUtility::ResolveLocalContactPoint(bone, *attacker.animator, part, footIK.contactPoint) +
            footIK.contactLocalOffset);
    }
    return bone.TransformPoint(LocalStrikePoint(bone, part));
}

Vec3 Strike::TowardDefender() const {
    return defender.Model().Position() - attacker.Model().Position();
}

} // namespace Varkos::Fighter
