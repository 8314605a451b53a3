/*
 * Works out, from one strike's authored values and the two fighters' sizes and distance, where to
 * aim, how strongly IK pulls and how far off to start. Clamp alone changes the data. TargetFor
 * rests on BigManShare, and ClampApproachDistance on UsesRootMotion.
 */
#include "presentation/fighter/strike/attack_definition.h"

#include <algorithm>

namespace Varkos::Fighter {

void AttackDefinition::Clamp() {
    attackDistance.Clamp();
    movement.Clamp();
    bendPlane.Clamp();
    animationSpeed = std::max(AnimationSpeed(), 0.01f);
    clipRange.Clamp();
    hitReaction.Clamp();
}

bool AttackDefinition::UsesRootMotion() const {
    return layer == AttackLayer::FullBody && movement.mode == AttackMovementMode::RootMotion;
}

float AttackDefinition::EvaluateIK(float time) const {
    if (time <= ikStart || time >= ikEnd) {
        return 0.0f;
    }
    // Both halves are measured toward the contact, so one ease serves rise and fall: with the
    // default times, 0.375 and 0.625 both give 0.5.
    return SmoothStep(InverseLerp(time <= contactTime ? ikStart : ikEnd, contactTime, time));
}

HitTarget AttackDefinition::TargetFor(float attackerScale, float defenderScale) const {
    // Without a `bigManTarget` the share is 0, so the dereference is reached only when one is set.
    return BigManShare(attackerScale, defenderScale) >= 0.5f ? *bigManTarget : target;
}

float AttackDefinition::BigManShare(float attackerScale, float defenderScale) const {
    if (!bigManTarget) {
        return 0.0f;
    }
    if (defenderScale >= bigManScale * attackerScale) {
        return 1.0f;
    }
    const float ratio = defenderScale / attackerScale;
    return bigManBand > 0.0f ? SmoothStep(InverseLerp(bigManScale - bigManBand, bigManScale, ratio)) : 0.0f;
}

float AttackDefinition::SmallerManShare(float attackerScale, float defenderScale) {
    // A size step down is a tenth of the attacker's size or more, so every smaller man takes the whole shift.
    constexpr float FullFrom = 0.95f;
    return SmoothStep(InverseLerp(1.0f, FullFrom, defenderScale / attackerScale));
}

float AttackDefinition::ClampApproachDistance(float currentDistance, float distanceScale, float movementScale) const {
    const float travel = UsesRootMotion() ? movement.ForwardTravelToContact() * movementScale : 0.0f;
    // The range applies to what is left after the clip's own travel: with travel 0.4 and a range
    // of 0.8 to 1.2, 2.0 becomes 1.6, while 1.4 stays.
    return travel + std::clamp(currentDistance - travel, attackDistance.Min() * distanceScale,
                               attackDistance.Max() * distanceScale);
}

} // namespace Varkos::Fighter
