#pragma once

#include "platform/animation/animator.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"
#include "presentation/fighter/paired/actor/actor_clip_player.h"
#include "presentation/fighter/paired/actor/animator_root_binding.h"
#include "presentation/fighter/paired/actor/foot_plant.h"
#include "presentation/fighter/puppet/knockout_settings.h"

namespace Varkos::Fighter {

class FighterAttackController;
class FighterDefenseController;
class FighterHitTargetRegistry;
class FighterLookAtController;
class FighterPairedInteractionController;

/// One fighter as paired play handles him: his components, and the small acts on them that sessions, entrances and
/// recoveries share. Only the animator is required; an act on a part that he lacks does nothing.
class PairedFighter {
public:
    /// Throws MissingComponentError without an animator.
    explicit PairedFighter(FighterPairedInteractionController& controller);

    FighterPairedInteractionController& Controller() const { return _controller; }
    Transform& Root() const;
    Animator& GetAnimator() const { return _animator; }
    Ragdoll* Puppet() const { return _puppet; }
    FullBodyIk* Ik() const;
    FighterAttackController* Attacks() const;
    const std::string& Name() const;
    float DeltaTime() const;
    float PairScaleWith(const PairedFighter& other) const;
    AlignmentLocomotionSettings LocomotionSettings() const;
    KnockoutSettings Knockout() const;
    void PlaySound(const FighterImpactEffect* effect) const;

    // Places, in world space.

    Vec3 HipsPosition() const;
    Vec3 PositionOf(AttackingBodyPart part) const;

    /// The hit point, or the root for want of one.
    Transform& PointOf(HitTarget target) const;
    Vec3 Resolve(const PairedTarget& target) const;

    /// The root, or the point under the ragdoll's pelvis at the root's height.
    Vec3 MotionAnchor(bool physical) const;

    // The root.

    const AnimatorRootBinding& Binding() const { return _binding; }
    void SetRootHeight(float height);

    /// Slides the root so that the hips, as they are posed now, land on the point.
    void RebaseHipsTo(const Vec3& point);

    // Animation.

    /// Sends every layer to its rest state; at once when `fadeSeconds` is 0.
    void RestoreAnimator(bool applyRootMotion, float fadeSeconds);

    /// Drops IK and look-at overrides, and stands him in his idle over the root.
    void RestoreStandPose(bool rebindAnimator);
    void SetIdlePhase(float normalizedTime);
    void ResetIk();
    /// Outlive a session, so that feet that it still holds when it ends step back to the clip.
    FootPlants& Feet() { return _feet; }
    void ApplyLookAt(const PairedLookAtSettings& settings);

    // Strikes and defeat.

    void CancelSoloActions();

    /// A defeated fighter stays locked.
    void SetAttackLock(bool locked);

    /// Marked as defeated, or with a ragdoll that is not alive.
    bool IsDefeated() const;
    void MarkTerminalDefeat();
    void ClearTerminalDefeat();

    /// Keeps the clip frame in which he was finished on the animator.
    void HoldTerminalPose(ActorClipPlayer player) { _terminalPose = std::move(player); }
    void ReleaseTerminalPose();

private:
    FighterPairedInteractionController& _controller;
    Animator& _animator;
    Ragdoll* _puppet;
    AnimatorRootBinding _binding;
    ActorClipPlayer _terminalPose;
    FootPlants _feet;
    float _idlePhase = 0.0f;
    bool _defeated = false;
};

} // namespace Varkos::Fighter
