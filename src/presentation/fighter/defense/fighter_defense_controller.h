#pragma once

#include "platform/scene/component.h"
#include "presentation/fighter/defense/evade_recovery.h"
#include "presentation/fighter/defense/fighter_defense_profile.h"
#include "presentation/fighter/locomotion/root_motion_override.h"

namespace Varkos::Fighter {

class FighterAttackController;

/// Makes a fighter block or evade a standing strike, timed so that his response meets its contact.
/// His own strikes are locked until he has recovered.
class FighterDefenseController : public Component {
public:
    /// The profile must outlive the controller.
    explicit FighterDefenseController(const FighterDefenseProfile* profile = nullptr) : _profile(profile) {}

    const FighterDefenseProfile* Profile() const { return _profile; }
    void SetProfile(const FighterDefenseProfile* profile) { _profile = profile; }

    /// A reaction is scheduled, playing or being recovered from.
    bool IsDefending() const { return _defense.has_value(); }

    /// These answer false when the fighter is busy, or knows no answer to the strike. A block is chosen for where the
    /// blow will land on him, which can depend on the two men's sizes, rather than where it is meant to.
    bool TryBeginBlock(const FighterAttack& attack, HitTarget target, float secondsToContact,
                       FighterBlockContact& contact);
    bool TryBeginEvade(const FighterAttack& attack, float secondsToResponse, Transform* recoveryAnchor);

    /// Replaces any defence under way. After an evade with root motion, he returns to his place by the anchor.
    bool ScheduleDefense(const FighterDefenseReaction& reaction, float secondsToResponse, Transform* recoveryAnchor);

    void CancelDefense();

private:
    struct Defense {
        const FighterDefenseReaction* reaction;
        int layer;
        DefenseTiming timing;
        bool started;
        std::optional<EvadeRecovery> recovery;
    };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    const FighterDefenseReaction* Begin(DefenseReactionType type, const FighterAttack& attack, HitTarget target,
                                        float seconds, Transform* recoveryAnchor);
    Transform& PlaceContactAnchor(Transform& bone, const Vec3& offset);
    void StartAnimation();
    bool HasAnimationEnded() const;
    void FinishAnimation();
    void FadeToRest();
    void ResetAnimator();
    void Release();

    const FighterDefenseProfile* _profile;
    Handle<Animator> _animator;
    Handle<Ragdoll> _puppet;
    Handle<FighterAttackController> _attackController;
    Handle<Transform> _contactAnchor;
    RootMotionOverride _rootMotion;
    std::optional<Defense> _defense;
};

} // namespace Varkos::Fighter
