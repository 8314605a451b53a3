#pragma once

#include "presentation/fighter/anatomy/strike_settings.h"

#include <optional>
#include <string>

namespace Varkos::Fighter {

/// The authored data of one strike. Its times are shares of the whole clip.
struct AttackDefinition {
    std::string displayName = "New Attack";
    std::string stateName = "New Attack";
    AttackLayer layer = AttackLayer::FullBody;
    AttackDistanceRange attackDistance;
    AttackMovementSettings movement;
    AttackingBodyPart attackingBodyPart = AttackingBodyPart::LeftFist;
    FootIKSettings footIK;
    LimbBendSettings bendPlane;
    HitTarget target = HitTarget::Forehead;
    Vec3 targetLocalOffset{}; ///< Metres, in the defender's axes.
    /// Where the blow lands on a man so much bigger that the target is out of the attacker's reach while he keeps his
    /// footing: an axe kick at a giant's head comes down on his shoulder. None keeps the target at every size.
    std::optional<HitTarget> bigManTarget;
    float bigManScale = 1.2f; ///< How many times the attacker's size the defender's must be for `bigManTarget` itself.
    /// The size ratios below `bigManScale` over which the aim moves from `target` toward `bigManTarget`, so that a man
    /// a little under that size is not reached for on tiptoe while one just over it is hit on the shoulder.
    float bigManBand = 0.0f;
    /// Metres, on a normal pair: a miss is aimed this far short of the target, toward the attacker, so that the limb
    /// passes in front of the man rather than through his guard.
    float missShort = 0.0f;
    float animationSpeed = 1.0f;
    NormalizedRange clipRange; ///< Times outside it never come.
    float ikStart = 0.25f;
    float contactTime = 0.5f;
    float ikEnd = 0.75f;
    float maxIKCorrection = 0.5f; ///< Metres. With foot IK, 0 is no limit; without, it is no correction.
    /// Whether a miss at the head holds the fist's lift as it draws back, as a knockout does: the guard that it missed
    /// stands where it was, and a fist let down at once sweeps down through the gloves.
    bool missHoldsLift = false;
    AttackRigiditySettings rigidity;
    HitReactionSettings hitReaction;
    AttackEffectsSettings effects = AttackEffectsSettings::Create(0.5f);

    static AttackDefinition Default() { return {}; }
    void Clamp();

    bool UsesRootMotion() const;
    float AnimationSpeed() const { return animationSpeed > 0.0f ? animationSpeed : 1.0f; }

    /// The IK weight: it eases up from `ikStart` to 1 at the contact, and down again to `ikEnd`.
    float EvaluateIK(float time) const;

    /// The target on a defender of this size, for an attacker of that one: of the two, the one the aim lies nearer.
    HitTarget TargetFor(float attackerScale, float defenderScale) const;

    /// How far the aim has moved from `target` toward `bigManTarget` on a defender of this size: 0 to 1.
    float BigManShare(float attackerScale, float defenderScale) const;
    /// How far the defender is the smaller man: none at the attacker's size or over, all from a little under it.
    static float SmallerManShare(float attackerScale, float defenderScale);

    /// The distance to strike from. A fighter who is in range already keeps his.
    float ClampApproachDistance(float currentDistance, float distanceScale, float movementScale) const;
};

} // namespace Varkos::Fighter
