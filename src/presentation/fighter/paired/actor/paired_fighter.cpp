/*
 * Gathers what paired play needs from one fighter's components and puts him back into a plain
 * standing state afterwards. The animator, the ragdoll and the root binding are taken once at
 * construction, while the IK, attack, defence and look-at components are looked up at each call.
 * The idle phase and the defeat flag are kept here, so that later restores and lock requests
 * respect them.
 */
#include "presentation/fighter/paired/actor/paired_fighter.h"

#include "base/errors.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/anatomy/fighter_hit_target_registry.h"
#include "presentation/fighter/defense/fighter_defense_controller.h"
#include "presentation/fighter/impact/fighter_impact_effect.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/look_at/fighter_look_at_controller.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <cmath>

namespace Varkos::Fighter {

namespace {

constexpr std::string_view IdleState = "Idle";
constexpr std::string_view EmptyState = "Empty";
constexpr std::string_view IdleCycleOffset = "IdleCycleOffset";

Animator& FindAnimator(Component& fighter) {
    auto* animator = fighter.GetObject().GetComponentInChildren<Animator>();
    // The constructor stores the animator as a reference, so a fighter without one has to fail
    // here.
    if (!animator) {
        throw MissingComponentError(fighter.GetObject().Name() + ": Animator was not found.");
    }
    return *animator;
}

/// A layer that is already at rest, or on its way there, keeps its phase: restarting the idle cycle would make the
/// hands jump.
void SendToRest(Animator& animator, int layer, float fadeSeconds) {
    const std::string_view state = layer == 0 ? IdleState : EmptyState;
    // Layers without the rest state are left alone, since there is nothing to send them to.
    if (!animator.HasState(layer, state) || animator.CurrentState(layer).IsName(state)) {
        return;
    }
    if (fadeSeconds > 0.0f) {
        animator.CrossFade(state, fadeSeconds, layer);
    } else {
        animator.Play(state, layer);
    }
}

} // namespace

// Members are initialised in the order of their declaration. `_binding` uses both `_controller`,
// through Root(), and `_animator`, so it must stay declared after them.
PairedFighter::PairedFighter(FighterPairedInteractionController& controller)
    : _controller(controller), _animator(FindAnimator(controller)),
      _puppet(controller.GetObject().GetComponentInChildren<Ragdoll>()), _binding(Root(), _animator.GetTransform()) {}

Transform& PairedFighter::Root() const {
    return _controller.GetTransform();
}

FullBodyIk* PairedFighter::Ik() const {
    return _animator.GetObject().GetComponent<FullBodyIk>();
}

FighterAttackController* PairedFighter::Attacks() const {
    return _controller.GetObject().GetComponent<FighterAttackController>();
}

const std::string& PairedFighter::Name() const {
    return _controller.GetObject().Name();
}

float PairedFighter::DeltaTime() const {
    return _controller.GetTime().Delta();
}

float PairedFighter::PairScaleWith(const PairedFighter& other) const {
    return FighterSizeUtility::PairScale(&_controller, &other._controller);
}

// Without an attack controller or a profile the default settings apply.
AlignmentLocomotionSettings PairedFighter::LocomotionSettings() const {
    const auto* attacks = Attacks();
    return attacks && attacks->Profile() ? attacks->Profile()->alignment.locomotion : AlignmentLocomotionSettings{};
}

KnockoutSettings PairedFighter::Knockout() const {
    const auto* attacks = Attacks();
    return attacks && attacks->Profile() ? attacks->Profile()->knockout : KnockoutSettings{};
}

void PairedFighter::PlaySound(const FighterImpactEffect* effect) const {
    if (effect) {
        effect->PlaySound(_controller.GetObject().GetComponent<AudioSource>());
    }
}

Vec3 PairedFighter::HipsPosition() const {
    return _animator.Bone(HumanBone::Hips)->Position();
}

Vec3 PairedFighter::PositionOf(AttackingBodyPart part) const {
    return FindStrikeBone(_animator, part)->Position();
}

Transform& PairedFighter::PointOf(HitTarget target) const {
    const auto* registry = _controller.GetObject().GetComponent<FighterHitTargetRegistry>();
    Transform* point = registry ? registry->GetPoint(target) : nullptr;
    return point ? *point : Root();
}

Vec3 PairedFighter::Resolve(const PairedTarget& target) const {
    return FighterTargetOffsetUtility::ResolveWorldPoint(Root(), PointOf(target.target).Position(),
                                                         target.targetLocalOffset);
}

// The ragdoll's first muscle is taken as the pelvis. With the root at (1, 0, 1) and the pelvis at
// (1.4, 0.3, 2), the anchor is (1.4, 0, 2), so a body lying down does not change the height.
Vec3 PairedFighter::MotionAnchor(bool physical) const {
    const Vec3 root = Root().Position();
    if (!physical || !_puppet || _puppet->Muscles().empty()) {
        return root;
    }
    const Vec3 pelvis = _puppet->Muscles().front()->Body().Pose().position;
    return {pelvis.x, root.y, pelvis.z};
}

void PairedFighter::SetRootHeight(float height) {
    const Vec3 position = Root().Position();
    Root().SetPosition({position.x, height, position.z});
}

// The hips move along with the root, so adding the gap closes it. With the root at x = 2, the hips
// at 2.3 and the point at 3, the root goes to 2.7. The height shifts too.
void PairedFighter::RebaseHipsTo(const Vec3& point) {
    Root().SetPosition(Root().Position() + point - HipsPosition());
}

// Clears the attack parameters first, so that a pending attack does not pull the animator out of
// its rest state again.
void PairedFighter::RestoreAnimator(bool applyRootMotion, float fadeSeconds) {
    _animator.ResetTrigger("Attack");
    _animator.SetInteger("AttackIndex", 0);
    _animator.SetFloat(IdleCycleOffset, _idlePhase);
    for (int layer = 0; layer < _animator.LayerCount(); ++layer) {
        SendToRest(_animator, layer, fadeSeconds);
    }
    // Without a fade the rest pose is put on the bones now, so code later in this frame reads it
    // instead of the old one.
    if (fadeSeconds <= 0.0f) {
        _animator.PoseNow();
    }
    _animator.applyRootMotion = applyRootMotion;
}

// The order matters: overrides go first, then the root binding, then the optional rebind. The idle
// is played and posed last, over the result of all of them.
void PairedFighter::RestoreStandPose(bool rebindAnimator) {
    ResetIk();
    ApplyLookAt({});
    _binding.Restore();
    if (rebindAnimator) {
        _animator.Rebind();
    }
    RestoreAnimator(false, 0.0f);
}

void PairedFighter::SetIdlePhase(float normalizedTime) {
    // Keeps the fraction only, also below zero: 2.25 gives 0.25, and -0.25 gives 0.75.
    _idlePhase = normalizedTime - std::floor(normalizedTime);
    _animator.SetFloat(IdleCycleOffset, _idlePhase);
    if (_animator.HasState(0, IdleState)) {
        // Unlike RestoreAnimator, this restarts an idle that is already running, because the new
        // phase is meant to show at once.
        _animator.Play(IdleState, 0);
        _animator.PoseNow();
    }
}

void PairedFighter::ResetIk() {
    if (auto* ik = Ik()) {
        ik->ResetWeights();
    }
}

void PairedFighter::ApplyLookAt(const PairedLookAtSettings& settings) {
    auto* lookAt = _controller.GetObject().GetComponent<FighterLookAtController>();
    if (!lookAt) {
        return;
    }
    if (settings.overrideWeight) {
        lookAt->SetWeightOverride(settings.weight, settings.blendDuration);
    } else {
        lookAt->ClearWeightOverride(settings.blendDuration);
    }
}

void PairedFighter::CancelSoloActions() {
    if (auto* attacks = Attacks()) {
        attacks->CancelAttack();
    }
    if (auto* defense = _controller.GetObject().GetComponent<FighterDefenseController>()) {
        defense->CancelDefense();
    }
}

// The defeat flag overrides the request: after MarkTerminalDefeat, passing false still locks.
void PairedFighter::SetAttackLock(bool locked) {
    if (auto* attacks = Attacks()) {
        attacks->SetPairedInteractionLocked(locked || _defeated);
    }
}

// Without a ragdoll only the flag counts.
bool PairedFighter::IsDefeated() const {
    return _defeated || (_puppet && !_puppet->IsAlive());
}

void PairedFighter::MarkTerminalDefeat() {
    _defeated = true;
    SetAttackLock(true);
}

// The attack lock is left as it is. A later SetAttackLock(false) gets through only because the
// flag is down by then.
void PairedFighter::ClearTerminalDefeat() {
    ReleaseTerminalPose();
    _defeated = false;
}

// Gives the animator its controller back but leaves the defeat flag, so he can leave the held pose
// and still count as defeated.
void PairedFighter::ReleaseTerminalPose() {
    _terminalPose.RestoreAnimatorController(_animator);
}

} // namespace Varkos::Fighter
