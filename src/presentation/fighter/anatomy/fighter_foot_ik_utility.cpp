/*
 * Works out where the ankle must go so that another point of the foot lands on the hit point.
 * Apply settles the foot's rotation first, because the way from ankle to contact point depends on
 * it, then solves for the position and writes both goals to the effector. The contact point comes
 * from the current pose: the toe bone itself, or a heel estimated from it.
 */
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"

#include "platform/animation/animator.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/ik_goals.h"

#include <algorithm>

namespace Varkos::Fighter::FighterFootIKUtility {
namespace {

/// Level with the toe, and behind the ankle.
Vec3 HeelOpposite(const Vec3& toe, const Vec3& up) {
    const Vec3 vertical = up * glm::dot(toe, up);
    const Vec3 horizontal = toe - vertical;
    const float length = glm::length(horizontal);
    // A toe almost straight above or below the ankle gives no direction to go back along, and
    // dividing by so small a length would be unstable.
    if (length <= 1e-3f) {
        return vertical;
    }
    // A toe 0.2 ahead puts the heel 0.07 behind; one 0.05 ahead would give 0.0175, so the minimum
    // of 0.025 applies.
    return vertical - horizontal / length * std::max(HeelToToeLengthRatio * length, MinimumHeelLength);
}

} // namespace

bool IsFoot(AttackingBodyPart bodyPart) {
    return bodyPart == AttackingBodyPart::LeftFoot || bodyPart == AttackingBodyPart::RightFoot;
}

void Apply(IkEffector& effector, const Animator& animator, AttackingBodyPart bodyPart, const Vec3& hitPoint,
           float weight, float maxCorrection, const FootIKSettings& settings) {
    if (effector.bone == nullptr || !IsFoot(bodyPart) || !settings.Enabled()) {
        return;
    }
    const Transform& foot = *effector.bone;
    const Quat rotation = ResolveRotation(foot, animator.GetTransform(), settings);
    const Vec3 local =
        ResolveLocalContactPoint(foot, animator, bodyPart, settings.contactPoint) + settings.contactLocalOffset;
    // The contact point is scaled and turned as the foot will be, not as it is now. With no turn
    // and unit scale, a toe 0.2 ahead of the ankle and a hit point at 1.0 put the ankle at 0.8.
    const Vec3 correction = hitPoint - rotation * (local * foot.WorldScale()) - foot.Position();
    SetGoalPosition(effector,
                    foot.Position() + (maxCorrection > 0.0f ? ClampLength(correction, maxCorrection) : correction),
                    weight);
    SetGoalRotation(effector, rotation, weight);
}

Quat ResolveRotation(const Transform& foot, const Transform& fighterRoot, const FootIKSettings& settings) {
    const Transform& reference = settings.rotationReference == FootRotationReference::Fighter ? fighterRoot : foot;
    // Multiplying on the right turns the offset about the reference's own axes, not the world's.
    return reference.Rotation() * FromEuler(settings.rotationEulerOffset);
}

Vec3 ResolveLocalContactPoint(const Transform& foot, const Animator& animator, AttackingBodyPart bodyPart,
                              FootContactPoint contactPoint) {
    // A custom point starts from the bone's origin, so the authored offset that Apply adds is what
    // places it.
    if (contactPoint != FootContactPoint::Toe && contactPoint != FootContactPoint::Heel) {
        return Vec3{0.0f};
    }
    const Transform* toes =
        animator.Bone(bodyPart == AttackingBodyPart::LeftFoot ? HumanBone::LeftToes : HumanBone::RightToes);
    const Vec3 toe = foot.InverseTransformPoint(toes->Position());
    // The conjugate undoes the foot's rotation, bringing the fighter's up direction into the space
    // that the toe is already in.
    const Vec3 up = glm::conjugate(foot.Rotation()) * animator.GetTransform().Up();
    return contactPoint == FootContactPoint::Toe ? toe : HeelOpposite(toe, up);
}

} // namespace Varkos::Fighter::FighterFootIKUtility
