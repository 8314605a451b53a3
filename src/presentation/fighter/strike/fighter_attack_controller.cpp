/*
 * Runs one fighter's strikes: it picks an opponent, starts a RunningStrike, advances it in Update
 * and lets it aim in the hook before the IK solver's update. Awake must have found an animator
 * before a strike can start. While this fighter holds no strike, the same hook parts his guard
 * before the opponent's blow, which it reads from the opponent's own strike. The paired
 * interaction lock stops both uses of the hook.
 */
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/anatomy/fighter_hit_target_registry.h"
#include "presentation/fighter/anatomy/ik_goals.h"
#include "presentation/fighter/defense/fighter_defense_controller.h"
#include "presentation/fighter/strike/running_strike.h"
#include "presentation/fighter/strike/strike_limb_ik.h"

#include <limits>
#include <utility>

namespace Varkos::Fighter {
namespace {

FighterParts GatherParts(GameObject& fighter, Animator& animator) {
    FighterParts parts{
        .animator = &animator,
        .ik = &animator.GetObject().GetOrAddComponent<FullBodyIk>(),
        .hitTargets = &fighter.GetOrAddComponent<FighterHitTargetRegistry>(),
        .puppet = fighter.GetComponentInChildren<Ragdoll>(),
        .audioSource = fighter.GetComponent<AudioSource>(),
    };
    // Only logged: the fighter still works without a sound source, unlike without an animator,
    // which makes Awake disable him.
    if (!parts.audioSource) {
        Log::Error(fighter.Name() + ": the audio source is missing on the fighter object.");
    }
    parts.hitTargets->EnsureDefaultTargets(animator);
    EnsureIKTargets(*parts.ik, fighter);
    return parts;
}

} // namespace

FighterAttackController::FighterAttackController(const FighterAttackProfile* profile) : _profile(profile) {}

FighterAttackController::~FighterAttackController() = default;

std::span<const FighterAttack* const> FighterAttackController::Attacks() const {
    return _profile != nullptr ? _profile->Attacks() : std::span<const FighterAttack* const>{};
}

AlignmentSettings FighterAttackController::Alignment() const {
    return _profile != nullptr ? _profile->alignment : AlignmentSettings::Default();
}

std::string FighterAttackController::GetAttackName(int arrayIndex) const {
    const FighterAttack* attack = FindAttack(arrayIndex);
    return attack != nullptr ? attack->DisplayName() : std::string{};
}

FighterAttackController* FighterAttackController::Opponent() {
    // A found opponent is kept even if another fighter later comes nearer; a new search needs an
    // empty handle or one that points at this fighter.
    if (!_opponent || _opponent.Get() == this) {
        _opponent = FindNearestFighter();
    }
    return _opponent.Get();
}

bool FighterAttackController::CanAttack() const {
    // The animator is unset until Awake succeeds, so this also refuses strikes before then. A
    // fighter without a puppet counts as alive.
    const bool able = IsActiveAndEnabled() && _parts.animator && (!_parts.puppet || _parts.puppet->IsAlive());
    return able && !_pairedInteractionLocked && !_defenseLocked && Phase() == AttackPhase::Idle;
}

FighterAttackController::AttackPhase FighterAttackController::Phase() const {
    return _strike ? _strike->Phase() : AttackPhase::Idle;
}

void FighterAttackController::PlayAttackByArrayIndex(int arrayIndex, AttackOutcome outcome) {
    if (!CanAttack() || FindAttack(arrayIndex) == nullptr) {
        return;
    }
    FighterAttackController* opponent = Opponent();
    if (opponent == nullptr) {
        Log::Warning(GetObject().Name() + ": no opponent found for the attack.");
        return;
    }
    _strike = std::make_shared<RunningStrike>(*this, *opponent, arrayIndex, outcome, _knockout);
}

void FighterAttackController::CancelAttack() {
    // The member is emptied first, so Phase already reads Idle while Cancel runs, and a nested
    // call finds nothing left to cancel.
    if (const auto strike = std::exchange(_strike, nullptr)) {
        strike->Cancel();
    }
}

void FighterAttackController::SetPairedInteractionLocked(bool locked) {
    if (locked) {
        CancelAttack();
        if (auto* defense = GetObject().GetComponent<FighterDefenseController>()) {
            defense->CancelDefense();
        }
        if (_parts.ik) {
            // UpdateIK returns early under the lock, so the guard must let go here, or the arm
            // weights that it set would stay on.
            _guard.Release(*_parts.ik);
        }
    }
    _pairedInteractionLocked = locked;
}

const Strike* FighterAttackController::CurrentStrike() const {
    // An ended strike may still be held in `_strike`, so the phase decides and not the pointer.
    return Phase() != AttackPhase::Idle ? &_strike->Facts() : nullptr;
}

void FighterAttackController::Awake() {
    auto* animator = GetObject().GetComponentInChildren<Animator>();
    if (animator == nullptr) {
        Log::Error(GetObject().Name() + ": Animator was not found.");
        SetEnabled(false);
        return;
    }
    _parts = GatherParts(GetObject(), *animator);
    _ikHook = _parts.ik->PreUpdate.Subscribe([this] { UpdateIK(); });
}

void FighterAttackController::Update() {
    // The local copy keeps the strike alive through Advance, even if `_strike` is cleared or
    // replaced meanwhile.
    if (const auto strike = _strike; strike && !strike->HasEnded()) {
        strike->Advance();
    }
}

void FighterAttackController::OnDisable() {
    CancelAttack();
    // CancelAttack does nothing when no strike is held, so the knockout is stopped separately.
    _knockout.Stop();
}

const FighterAttack* FighterAttackController::FindAttack(int arrayIndex) const {
    return arrayIndex >= 0 && arrayIndex < AttackCount() ? Attacks()[arrayIndex] : nullptr;
}

FighterAttackController* FighterAttackController::FindNearestFighter() const {
    if (!_parts.animator) {
        return nullptr;
    }
    FighterAttackController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (FighterAttackController* other : GetScene().FindComponents<FighterAttackController>()) {
        // A fighter whose Awake found no animator has no model to measure to, so he is passed
        // over.
        if (other == this || !other->IsActiveAndEnabled() || !other->_parts.animator) {
            continue;
        }
        // Measured between the animated models, since those are what strikes and evades move, not
        // the fighter objects.
        const float distance = glm::distance(other->_parts.Model().Position(), _parts.Model().Position());
        if (distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void FighterAttackController::UpdateIK() {
    if (_pairedInteractionLocked) {
        return;
    }
    SnapIKTargets(*_parts.ik);
    if (_strike) {
        // Release zeroes the arm weights, so it comes before Aim; the other way round it would
        // wipe out any that Aim had set.
        _guard.Release(*_parts.ik);
        _strike->Aim();
    } else {
        _guard.Follow(IncomingBlow(), _parts, GetTime().Delta());
    }
}

const Strike* FighterAttackController::IncomingBlow() const {
    const FighterAttackController* opponent = _opponent.Get();
    // The opponent may be striking someone else, so his strike counts only if its defender has
    // this fighter's IK.
    if (opponent == nullptr || !opponent->_strike || opponent->_strike->Facts().defender.ik != _parts.ik) {
        return nullptr;
    }
    return opponent->_strike->BlowThroughGuard();
}

} // namespace Varkos::Fighter
