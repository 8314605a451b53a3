/*
 * Gives a fighter's component the means to start, switch, cancel and advance paired interactions.
 * Starting one creates a session that the controllers of both fighters share, but only the
 * initiator's controller advances it, in Update and LateUpdate. Each controller still solves the
 * IK of its own fighter through a hook set up in Awake, which must run before the methods that use
 * the fighter. Recovery and entrance are handed on to helpers that work on the same fighter.
 */
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"

#include "base/log.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/paired/paired_rules.h"
#include "presentation/fighter/paired/recovery/fighter_entrance.h"
#include "presentation/fighter/paired/recovery/knockout_recovery.h"
#include "presentation/fighter/paired/session/paired_knockout_physics.h"
#include "presentation/fighter/paired/session/paired_session.h"
#include "presentation/fighter/puppet/fighter_puppet_hit_behaviour.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <limits>

namespace Varkos::Fighter {

FighterPairedInteractionController::FighterPairedInteractionController(Interactions interactions,
                                                                       FighterFormationSettings formation)
    : _interactions(std::move(interactions)), _formation(formation),
      _knockoutPhysics(std::make_unique<PairedKnockoutPhysics>()) {
    _formation.Clamp();
}

// Defined here because the owned types are complete in this file, as unique_ptr needs in order to
// delete them.
FighterPairedInteractionController::~FighterPairedInteractionController() = default;

const FighterPairedInteractionProfile* FighterPairedInteractionController::GetInteractionProfile(int index) const {
    // Any index may be asked for; one outside the list gives null, which the callers below treat
    // as a refusal.
    return index >= 0 && index < InteractionCount() ? _interactions[index] : nullptr;
}

bool FighterPairedInteractionController::SupportsSubmission(int index) const {
    const auto* profile = GetInteractionProfile(index);
    return profile && PairedRules::SupportsSubmission(*profile);
}

std::optional<PairedActor> FighterPairedInteractionController::TryGetKnockoutVictim(int index) const {
    const auto* profile = GetInteractionProfile(index);
    return profile ? PairedRules::FindKnockoutVictim(*profile) : std::nullopt;
}

bool FighterPairedInteractionController::CanStartInteraction(int index, FightResult result) const {
    const auto* profile = GetInteractionProfile(index);
    // The null test comes first, since the rules take the profile by reference.
    return profile && IsFreeToPair() && PairedRules::CanStart(*profile, result);
}

void FighterPairedInteractionController::StartInteractionByIndex(int index, FightResult result) {
    if (!CanStartInteraction(index, result)) {
        return;
    }
    FighterPairedInteractionController* partner = ResolvePartner();
    // Nothing has been changed up to this point, so a failed search leaves both fighters as they
    // were.
    if (!partner) {
        Log::Warning(_fighter->Name() + ": no free partner found for paired interaction.");
        return;
    }
    // The new session borrows this same object, so what an earlier knockout left running is ended
    // first.
    _knockoutPhysics->Stop();
    _session = std::make_shared<PairedSession>(*_interactions[index], result, *_fighter, *partner->_fighter, _formation,
                                               *_knockoutPhysics);
    // From here on the partner counts as taken too, and cancelling from either side ends the one
    // session.
    partner->_session = _session;
}

bool FighterPairedInteractionController::CanSwitchInteraction(int index, FightResult result) const {
    const auto* profile = GetInteractionProfile(index);
    // IsActive guards the two session calls after it. The rules then compare the running profile
    // with the wanted one.
    return profile && IsActive() && _session->IsReadyForInteractionSwitch() &&
           PairedRules::CanSwitch(_session->Profile(), *profile, result);
}

void FighterPairedInteractionController::SwitchInteractionByIndex(int index, FightResult result) {
    if (CanSwitchInteraction(index, result)) {
        // The session itself goes on with another profile, so both controllers keep their pointer
        // and no new partner is sought.
        _session->BeginInteraction(*_interactions[index], result);
    }
}

bool FighterPairedInteractionController::IsSessionOwner() const {
    return IsActive() && _session->IsInitiator(*_fighter);
}

const FighterPairedInteractionProfile* FighterPairedInteractionController::ActiveProfile() const {
    return IsActive() ? &_session->Profile() : nullptr;
}

std::string FighterPairedInteractionController::CurrentPhaseName() const {
    return IsActive() ? _session->CurrentPhase().DisplayName() : std::string();
}

SessionState FighterPairedInteractionController::State() const {
    // Also answers for a session that is no longer active but still held; Released stands for
    // having none.
    return _session ? _session->State() : SessionState::Released;
}

void FighterPairedInteractionController::CancelInteraction() {
    if (IsActive()) {
        _session->FinishAtOnce();
    }
}

bool FighterPairedInteractionController::IsTerminallyDefeated() const {
    // The fighter is created in Awake, so a question asked earlier gets false.
    return _fighter && _fighter->IsDefeated();
}

void FighterPairedInteractionController::MarkTerminalDefeat() {
    _fighter->MarkTerminalDefeat();
}

Routine FighterPairedInteractionController::WaitForTerminalDeath() {
    return KnockoutRecovery::WaitForDeath(*_fighter);
}

void FighterPairedInteractionController::RecoverFromKnockout() {
    // A second call during a recovery is ignored and does not restart it.
    if (!IsRecovering()) {
        _recovery = StartRoutine(KnockoutRecovery::Recover(*_fighter, _formation));
    }
}

bool FighterPairedInteractionController::IsRecovering() const {
    return _recovery.IsRunning();
}

Routine FighterPairedInteractionController::PrepareForEntrance() {
    return FighterEntrance::Prepare(*_fighter);
}

void FighterPairedInteractionController::PrepareForEntranceImmediately() {
    FighterEntrance::PrepareImmediately(*_fighter);
}

void FighterPairedInteractionController::PrepareForSlotMovement() {
    _fighter->Binding().Commit();
    PrepareForEntranceImmediately();
}

Routine FighterPairedInteractionController::CompleteEntrance() {
    return FighterEntrance::Complete(*_fighter);
}

void FighterPairedInteractionController::ResetImmediately() {
    // The recovery is stopped first, or it would go on changing the fighter after the reset.
    _recovery.Stop();
    FighterEntrance::ResetImmediately(*_fighter);
}

void FighterPairedInteractionController::SetIdlePhase(float normalizedTime) {
    _fighter->SetIdlePhase(normalizedTime);
}

void FighterPairedInteractionController::Awake() {
    _fighter = std::make_unique<PairedFighter>(*this);
    FighterPuppetHitBehaviour::Ensure(_fighter->Puppet());
    // A fighter without full body IK gets no hook and still takes part in sessions.
    if (FullBodyIk* ik = _fighter->Ik()) {
        // Runs just before the IK update. During a session the session sets the targets;
        // afterwards the feet are still applied, without hold, until they report themselves free.
        _ikHook = ik->PreUpdate.Subscribe([this, ik] {
            if (IsActive()) {
                _session->UpdateIk(*_fighter);
            } else if (!_fighter->Feet().AreFree()) {
                _fighter->Feet().Apply(_fighter->GetAnimator(), *ik, _fighter->DeltaTime(), /*hold=*/false);
            }
        });
    }
}

void FighterPairedInteractionController::Update() {
    AdvanceOwnedSession(&PairedSession::Update);
}

void FighterPairedInteractionController::LateUpdate() {
    AdvanceOwnedSession(&PairedSession::LateUpdate);
}

void FighterPairedInteractionController::OnDisable() {
    // Either fighter's controller being disabled ends the shared session for both.
    CancelInteraction();
    _knockoutPhysics->Stop();
}

void FighterPairedInteractionController::AdvanceOwnedSession(void (PairedSession::*pass)()) {
    // Both controllers get the frame's calls. Without this test the shared session would advance
    // twice a frame.
    if (IsSessionOwner()) {
        // A listener may cancel the session and start another while this one is still in its pass.
        const std::shared_ptr<PairedSession> session = _session;
        (*session.*pass)();
    }
}

bool FighterPairedInteractionController::IsFreeToPair() const {
    return IsActiveAndEnabled() && !IsActive() && IsPuppetAlive();
}

FighterPairedInteractionController* FighterPairedInteractionController::ResolvePartner() {
    // The attack controller, its opponent and the opponent's own controller may each be absent. In
    // those cases, or when the opponent is not free, the nearest free fighter is taken instead.
    const FighterAttackController* opponent = _fighter->Attacks() ? _fighter->Attacks()->Opponent() : nullptr;
    auto* preferred = opponent ? opponent->GetObject().GetComponent<FighterPairedInteractionController>() : nullptr;
    return preferred && preferred != this && preferred->IsFreeToPair() ? preferred : FindNearestFreeFighter();
}

FighterPairedInteractionController* FighterPairedInteractionController::FindNearestFreeFighter() {
    FighterPairedInteractionController* nearest = nullptr;
    // Starting from infinity lets the first free fighter win against nothing. The strict
    // comparison below keeps the earlier one when two are equally far.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto* other : GetScene().FindComponents<FighterPairedInteractionController>()) {
        const float distance = glm::distance(other->GetTransform().Position(), GetTransform().Position());
        // The scene search returns this controller too, so it has to be left out. Null comes back
        // when nobody is free.
        if (other != this && other->IsFreeToPair() && distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Varkos::Fighter
