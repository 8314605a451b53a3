/*
 * Looks up points and muscles on a fighter's body, going through the animator's bones; the
 * animator must be set for all but FindMuscle.
 */
#include "presentation/fighter/strike/fighter_parts.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_hit_target_registry.h"

namespace Varkos::Fighter {

Transform& FighterParts::Model() const {
    return animator->GetTransform();
}

Vec3 FighterParts::GetHitPoint(HitTarget target, const Vec3& offset) const {
    const Transform* point = hitTargets ? hitTargets->GetPoint(target) : nullptr;
    // Without a registered point, the target's fallback bone stands in. Only the position is taken
    // from either, as the offset follows the model's axes.
    const Transform& reference = point != nullptr ? *point : *animator->Bone(GetFallbackBone(target));
    return FighterTargetOffsetUtility::ResolveWorldPoint(Model(), reference.Position(), offset);
}

Muscle* FighterParts::FindMuscle(const Transform* bone) const {
    return puppet ? puppet->FindMuscle(bone) : nullptr;
}

Muscle* FighterParts::FindTargetMuscle(HitTarget target) const {
    return FindMuscle(animator->Bone(GetCollisionBone(target)));
}

} // namespace Varkos::Fighter
