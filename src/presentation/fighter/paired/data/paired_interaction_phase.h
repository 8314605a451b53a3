#pragma once

#include "presentation/fighter/anatomy/strike_settings.h"
#include "presentation/fighter/paired/data/paired_placement.h"

#include <string>
#include <vector>

namespace Varkos::Fighter {

struct FighterImpactEffect;

/// Decides whether a phase can end the fight, and how it blends on the ground.
enum class PairedPhaseType { Finisher, Takedown, GroundControl, GroundStrike, Escape, StandUp, Custom, Submission };

inline constexpr float MinimumPhaseDuration = 0.01f; ///< Seconds.

enum class PairedPhasePuppetMode { Active, Kinematic };

/// What one fighter plays in a phase.
struct PairedActorAnimation {
    const AnimationClip* clip = nullptr; ///< None: the fighter keeps his own animation.
    NormalizedRange clipRange{0.0f, 1.0f};
    bool applyRootMotion = false;
    bool applyFootIK = true; ///< The feet go in straight lines while the clip blends in and out.

    /// From the phase's 0..1 to the whole clip's, in which contacts and impacts are timed, and back.
    float ClipTime(float phaseTime) const;
    float PhaseTime(float clipTime) const;
};

struct PairedLookAtSettings {
    bool overrideWeight = false;
    float weight = 0.0f;        ///< 0..1.
    float blendDuration = 0.0f; ///< Seconds.
};

/// A point on one of the two fighters.
struct PairedTarget {
    PairedActor targetActor = PairedActor::Partner;
    HitTarget target = HitTarget::CenterChest;
    Vec3 targetLocalOffset{}; ///< Metres, in the axes of that fighter's root.
    bool followTarget = true; ///< False keeps the place that it had when the phase began.
};

/// Holds a limb on a point of a body for a part of the source's clip.
struct PairedIKContact : PairedTarget {
    PairedActor sourceActor = PairedActor::Initiator;
    AttackingBodyPart effector = AttackingBodyPart::LeftFist;
    FootIKSettings footIK;
    Vec3 targetLocalEulerOffset{}; ///< Degrees.
    bool correctRotation = false;
    float startTime = 0.0f;
    float fullWeightTime = 0.0f;
    float releaseTime = 0.0f;
    float endTime = 0.0f;
    float maxCorrection = 0.0f; ///< Metres at body scale 1; 0 is no limit.
    bool guideLimb = false;     ///< Only points the elbow or knee at the target.

    float EvaluateWeight(float clipTime) const;
    void Clamp();
};

/// A scripted blow. Its times are normalized times of the source's whole clip.
struct PairedImpact : PairedTarget {
    std::string displayName;
    PairedActor sourceActor = PairedActor::Initiator;
    AttackingBodyPart attackingBodyPart = AttackingBodyPart::RightFist;
    float contactTime = 0.0f;
    const FighterImpactEffect* effect = nullptr;
    AttackEffectsSettings effects;
    HitReactionSettings reaction;

    void Clamp();
};

/// A noise that is no blow and that the fight does not hear of: a grip, a body meeting the canvas.
struct PairedSoundCue {
    const FighterImpactEffect* effect = nullptr;
    float time = 0.0f; ///< Normalized time of the initiator's whole clip.
};

/// Two synchronised clips, with all that happens while they play.
struct PairedInteractionPhase {
    std::string displayName;
    PairedPhaseType type = PairedPhaseType::Finisher;
    PairedAlignmentSettings alignment;
    ActorPair<PairedActorAnimation> animations;
    float animationSpeed = 1.0f;
    float duration = 0.0f;                        ///< Seconds at speed 1.
    float enterBlendDuration = 0.0f;              ///< Seconds from the previous pose into the clips.
    float nextInteractionBlendDuration = 0.0f;    ///< Seconds into another interaction; 0 leaves that to it.
    float transitionStabilizationDuration = 0.0f; ///< Seconds to ease the ragdolls into another mode after a switch.
    PairedPhasePuppetMode puppetMode = PairedPhasePuppetMode::Active;
    bool enableMutualCollisions = false;
    PairedLookAtSettings lookAt;
    bool loop = false;
    bool holdAfterAnimation = false; ///< Stays on its last frame until it is switched or cancelled.
    int nextPhaseIndex = -1;         ///< -1 for none.
    std::vector<PairedIKContact> ikContacts;
    std::vector<PairedImpact> impacts;
    std::vector<PairedSoundCue> sounds;

    std::string DisplayName() const;
    float AnimationSpeed() const { return animationSpeed > 0.0f ? animationSpeed : 1.0f; }

    /// The seconds that the phase really takes.
    float PlaybackDuration() const { return duration / AnimationSpeed(); }

    /// How many times over it has played after `elapsed` seconds.
    float Progress(float elapsed) const;

    void Clamp(int phaseCount);
};

} // namespace Varkos::Fighter
