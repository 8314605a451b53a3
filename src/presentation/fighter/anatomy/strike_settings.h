#pragma once

#include "presentation/fighter/anatomy/anatomy.h"

#include <string>

namespace Varkos::Fighter {

/// The animator layer that plays a strike or a defence. The layers are named after these.
enum class AttackLayer { FullBody, UpperBody, LowerBody };

enum class AttackMovementMode { InPlace, RootMotion };

/// The point of a foot that is brought onto the target. `Animation` asks for no particular one.
enum class FootContactPoint { Animation, Toe, Heel, Custom };

enum class FootRotationReference { Animation, Fighter };

enum class AttackParticleOrigin { ImpactPoint, StrikeBone };

std::span<const std::string_view> NamesOf(AttackLayer);
std::span<const std::string_view> NamesOf(AttackMovementMode);
std::span<const std::string_view> NamesOf(FootContactPoint);
std::span<const std::string_view> NamesOf(FootRotationReference);
std::span<const std::string_view> NamesOf(AttackParticleOrigin);

/// The name of an enumeration's value; empty for a value outside it.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < NamesOf(value).size() ? NamesOf(value)[index] : std::string_view{};
}

/// The animator state in which a layer rests.
std::string_view RestStateOf(AttackLayer layer);

/// The played part of a clip, in shares of its length.
struct NormalizedRange {
    float start = 0.0f;
    float end = 1.0f;

    NormalizedRange() = default;
    NormalizedRange(float start, float end);

    float Start() const;
    float End() const;
    bool Contains(float time) const { return Start() <= time && time <= End(); }
    void Clamp();
};

/// How far apart the two fighters stand when a strike starts. Metres.
struct AttackDistanceRange {
    float min = 0.7f;
    float max = 0.9f;

    static AttackDistanceRange Around(float distance, float tolerance);

    float Min() const;
    float Max() const;
    float ClampDistance(float distance) const;
    void Clamp();
};

struct AttackMovementSettings {
    AttackMovementMode mode = AttackMovementMode::InPlace;
    float forwardTravelToContact = 0.0f; ///< Metres that root motion covers before the blow lands.

    float ForwardTravelToContact() const;
    void Clamp() { forwardTravelToContact = ForwardTravelToContact(); }
};

struct FootIKSettings {
    FootContactPoint contactPoint = FootContactPoint::Animation;
    FootRotationReference rotationReference = FootRotationReference::Animation;
    Vec3 contactLocalOffset{};  ///< Metres, in the foot bone's space.
    Vec3 rotationEulerOffset{}; ///< Degrees.

    bool Enabled() const { return contactPoint != FootContactPoint::Animation; }
};

/// How firmly a limb keeps its animated bend plane while IK pulls its end.
struct LimbBendSettings {
    float weight = 0.75f;

    float Weight() const;
    void Clamp() { weight = Weight(); }
};

/// Factors by which the striking limb's muscles stiffen at the moment of contact.
struct AttackRigiditySettings {
    float pinMultiplier = 2.0f;
    float muscleMultiplier = 1.35f;
    float damperMultiplier = 1.25f;

    float PinMultiplier() const;
    float MuscleMultiplier() const;
    float DamperMultiplier() const;
};

/// The push that a blow gives the body part that it lands on.
struct HitReactionSettings {
    bool enabled = false;
    float velocityChange = 0.0f; ///< m/s
    float unPin = 0.0f;          ///< The share of its weights that the muscle loses. 0..1.
    /// The defender's animator state that a landed blow plays, so that he bends round it where the camera sees it;
    /// empty leaves the reaction to the push alone.
    std::string flinch;
    /// Whether a knockout parts the guard in front of the blow, as a blow that only hurts does. A fall starts from the
    /// pose that he is seen in, so the guard's shift shapes it: only the blows whose falls have been seen to lie
    /// flat and come to rest from a parted guard part it; the others leave the clip's guard where the blow meets it.
    bool knockoutPartsGuard = false;
    /// How far a knockout shifts the fist as it draws back, in metres in the attacker's axes at his own size: out of
    /// the way of the limp gloves that the fall drops through its path.
    Vec3 knockoutRelease{};
    /// How far a knockout bows the fist's way in at the middle of the aim, in the same axes, around the kept guard.
    Vec3 knockoutApproach{};
    /// How far a knockout holds the other hand off its own path, in the same axes, on the way to the blow and back:
    /// off the glove of a kept guard that a bigger man's guard hand would come down on.
    Vec3 knockoutOtherHand{};
    /// Where a knockout punch bends its elbow, beyond the clip's, in the same axes, over the aim.
    Vec3 knockoutElbow{};
    /// What a knockout adds to its release and its approach on a smaller man, whose kept guard sits lower against the
    /// fist's path: eased in from an equal size to a little smaller, so that a man of the attacker's size or bigger,
    /// whose fall is tuned to the plain path, keeps it.
    Vec3 smallerManRelease{};
    Vec3 smallerManApproach{};

    bool Pushes() const { return enabled && velocityChange > 0.0f; }
    void Clamp();
};

struct AttackHitStopSettings {
    bool disabled = false;
    float hitStopTime = 0.0f; ///< Normalized clip time.
    float duration = 0.0f;    ///< Seconds.
    float timeScale = 0.0f;
};

/// When a blow is heard, seen and felt, in normalized clip time.
struct AttackEffectsSettings {
    float soundTime = 0.0f;
    float particleTime = 0.0f;
    AttackParticleOrigin particleOrigin = AttackParticleOrigin::ImpactPoint;
    AttackHitStopSettings hitStop;

    static AttackEffectsSettings Create(float contactTime);
};

} // namespace Varkos::Fighter
