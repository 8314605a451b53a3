#pragma once

#include "presentation/fighter/anatomy/strike_settings.h"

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
    float animationSpeed = 1.0f;
    NormalizedRange clipRange; ///< Times outside it never come.
    float ikStart = 0.25f;
    float contactTime = 0.5f;
    float ikEnd = 0.75f;
    float maxIKCorrection = 0.5f; ///< Metres. With foot IK, 0 is no limit; without, it is no correction.
    AttackRigiditySettings rigidity;
    HitReactionSettings hitReaction;
    AttackEffectsSettings effects = AttackEffectsSettings::Create(0.5f);

    static AttackDefinition Default() { return {}; }
    void Clamp();

    bool UsesRootMotion() const;
    float AnimationSpeed() const { return animationSpeed > 0.0f ? animationSpeed : 1.0f; }

    /// The IK weight: it eases up from `ikStart` to 1 at the contact, and down again to `ikEnd`.
    float EvaluateIK(float time) const;

    /// The distance to strike from. A fighter who is in range already keeps his.
    float ClampApproachDistance(float currentDistance, float distanceScale, float movementScale) const;
};

} // namespace Varkos::Fighter
