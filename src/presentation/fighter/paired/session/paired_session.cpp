/*
 * Runs a paired session as a state machine over its units for alignment, playback, outcome and
 * return. `Update` advances the current state before the animation, and `LateUpdate` does what
 * needs the animated pose, such as holding hips or switching clips. Units move on by writing the
 * shared `_context.state`, so a state set in `Update` can be handled by the late pass of the same
 * frame. A phase runs from `BeginAlignment` through `StartAlignedPhase` to `UpdatePlaying`, and
 * `LeavePhase` picks the next phase, the follow-up interaction or the return.
 */
#include "presentation/fighter/paired/session/paired_session.h"

#include "platform/animation/ik/full_body_ik.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/paired/paired_rules.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

/// Stops what the fighter was doing, and brings his root to where his strikes have carried him.
PairedFighter& Enlist(PairedFighter& fighter, PairedFighter& other) {
    fighter.SetAttackLock(true);
    fighter.Binding().Commit();
    fighter.GetAnimator().SetPartner(&other.GetAnimator());
    return fighter;
}

} // namespace

PairedSession::PairedSession(const FighterPairedInteractionProfile& profile, FightResult result,
                             PairedFighter& initiator, PairedFighter& partner,
                             const FighterFormationSettings& formation, PairedKnockoutPhysics& knockoutPhysics)
    : _context(profile, Enlist(initiator, partner), Enlist(partner, initiator), formation, knockoutPhysics) {
    _context.knockout = PairedRules::CreateTerminalRuntime(profile, result);
    for (SessionActor* actor : _context.Both()) {
        actor->puppet.Stiffen(profile.physics);
        actor->fighter.Feet().Begin(actor->fighter.GetAnimator());
    }
    // Comes last, because a phase that needs no alignment starts playing right here, inside the
    // constructor.
    BeginAlignment(0);
}

void PairedSession::Update() {
    using enum SessionState;
    switch (_context.state) {
    case Aligning:
        return _alignment.Update() ? StartAlignedPhase() : void();
    case Playing:
        return UpdatePlaying();
    case PlayingKnockoutInteraction:
        return _outcome.UpdateExit();
    case BlendingReturnPose:
        return _return.BlendPose();
    case Returning:
        return _return.Walk();
    case SettlingReturn:
        return _return.Settle();
    case BlendingKnockoutSurvivor:
        return _survivorReturn.BlendPose();
    case ReturningKnockoutSurvivor:
        return _survivorReturn.Walk();
    default:
        return;
    }
}

void PairedSession::LateUpdate() {
    using enum SessionState;
    // Must precede the switch below: a cut made there asks for a new rebase, which has to wait for
    // the next animation instead of being used up on the old pose.
    _hips.ApplyPendingRebase();
    switch (_context.state) {
    case Playing:
        return _playback.LateUpdate();
    case SwitchingInteraction:
        return CompleteInteractionSwitch();
    case PreparingReturn:
        return _return.Prepare();
    case BlendingReturnPose:
        return _return.HoldHips();
    case CompletingReturnBlend:
        _return.HoldHips();
        return _return.BeginWalk();
    case CompletingReturn:
        return _return.BeginSettlement();
    case FinalizingReturn:
        return _return.BeginPuppetActivation();
    case StabilizingReturnPuppet:
        return _return.ActivatePuppets();
    case BlendingKnockoutSurvivor:
        return _survivorReturn.HoldHips();
    case CompletingKnockoutSurvivorBlend:
        _survivorReturn.HoldHips();
        return _survivorReturn.CompleteBlend();
    case CompletingKnockoutSurvivorReturn:
        return _survivorReturn.BeginPuppetActivation();
    case StabilizingKnockoutSurvivor:
        return _survivorReturn.ActivatePuppet();
    default:
        return;
    }
}

void PairedSession::UpdateIk(PairedFighter& fighter) {
    const PairedActor actor = IsInitiator(fighter) ? PairedActor::Initiator : PairedActor::Partner;
    if (_context.state == SessionState::Playing) {
        _playback.ApplyContacts(actor);
    }
    // Runs in every state, and `Ik()` is dereferenced without a test, so the fighter passed in
    // must have one.
    fighter.Feet().Apply(fighter.GetAnimator(), *fighter.Ik(), fighter.DeltaTime(), HoldsFeet(actor));
}

bool PairedSession::HoldsFeet(PairedActor actor) const {
    using enum SessionState;
    switch (_context.state) {
    case SettlingReturn:
    case FinalizingReturn:
    case StabilizingReturnPuppet:
    case CompletingKnockoutSurvivorReturn:
    case StabilizingKnockoutSurvivor:
    case Released:
        return false; // He is about to be his own again, and his feet must be the clip's by then.
    default:
        return !_context.knockout.IsVictim(actor);
    }
}

bool PairedSession::IsReadyForInteractionSwitch() const {
    // A switch replaces the terminal outcome, so it must not come after the finish.
    return _context.state == SessionState::Playing && _playback.IsFullyEntered() && !_context.knockout.IsTriggered();
}

void PairedSession::BeginInteraction(const FighterPairedInteractionProfile& profile, FightResult result) {
    // Only the address is kept, so the profile must outlive its use by the session. The old
    // profile stays current until the late pass.
    _pendingProfile = &profile;
    _pendingResult = result;
    // A profile without phases has nothing to play, so it leads straight to the return.
    _context.state = profile.phases.empty() ? SessionState::PreparingReturn : SessionState::SwitchingInteraction;
}

void PairedSession::FinishAtOnce() {
    for (SessionActor* actor : _context.Both()) {
        if (FullBodyIk* ik = actor->fighter.Ik()) {
            actor->fighter.Feet().LetGoAtOnce(*ik);
        }
    }
    // Once the knockout has been triggered, the survivor's return takes the place of the one that
    // brings both fighters back.
    if (_context.knockout.IsTriggered()) {
        _survivorReturn.FinishAtOnce();
    } else {
        _return.FinishAtOnce();
    }
}

void PairedSession::BeginAlignment(int phaseIndex, std::optional<float> blendSeconds) {
    _playback.Stop();
    _context.StopWalking();
    _context.SetPositioningPuppetMode();
    _context.phaseIndex = phaseIndex;
    // Kept because playback may start many frames later. Phases reached without a switch pass
    // nothing here, which also clears the value of an earlier switch.
    _blendAfterAlignment = blendSeconds;
    if (_alignment.Begin()) {
        StartAlignedPhase();
    }
}

void PairedSession::StartAlignedPhase() {
    _alignment.Complete();
    _playback.Start({.blendSeconds = _blendAfterAlignment});
}

void PairedSession::UpdatePlaying() {
    _playback.Update();
    if (_context.state != SessionState::Playing) {
        return; // A submission has begun its exit, or a listener has switched or cancelled.
    }
    const PairedInteractionPhase& phase = _context.Phase();
    const bool ended = _playback.HasEnded();
    // A submission waits for the end of the clip and is tested first. A triggered finish is
    // followed on every frame, ended or not, and keeps the phase from being left in the ordinary
    // way.
    if (ended && _context.knockout.IsPendingSubmission()) {
        _outcome.Submit(_context.Fighter(PairedActor::Partner).Root().Position());
    } else if (_context.knockout.IsTriggered()) {
        _outcome.ContinueAfterFinish(ended, _playback.AreKnockoutEffectsComplete());
    } else if (ended && !phase.loop && !phase.holdAfterAnimation) {
        // A phase that loops or holds its last pose does not get here; it lasts until something
        // else changes the state.
        LeavePhase();
    }
}

void PairedSession::LeavePhase() {
    // A further phase of this profile goes before a follow-up interaction; zero is a valid index,
    // and a negative one means there is none.
    if (const int next = _context.Phase().nextPhaseIndex; next >= 0) {
        BeginAlignment(next);
    } else if (const auto* followUp = _context.profile->nextInteraction) {
        BeginInteraction(*followUp, FightResult::Hit);
    } else {
        _context.state = SessionState::PreparingReturn;
    }
}

void PairedSession::CompleteInteractionSwitch() {
    for (SessionActor* actor : _context.Both()) {
        actor->fighter.Binding().Commit();
    }
    // Fetched before the profile and the index are replaced, because `Phase()` answers for the
    // current ones.
    const PairedInteractionPhase& previous = _context.Phase();
    _context.profile = _pendingProfile;
    _context.knockout = PairedRules::CreateTerminalRuntime(*_pendingProfile, _pendingResult);
    _context.phaseIndex = 0;

    const PairedInteractionPhase& next = _context.Phase();
    const float offered = previous.nextInteractionBlendDuration;
    // The outgoing phase's blend wins if it is above zero, and the new phase's length caps the
    // result. With 0 offered, an entry blend of 0.4 and a playback of 0.3, the blend takes 0.3
    // seconds.
    const float blendSeconds = std::min(offered > 0.0f ? offered : next.enterBlendDuration, next.PlaybackDuration());
    if (next.alignment.IsNeeded()) {
        BeginAlignment(0, blendSeconds);
    } else {
        StartPhaseFromCurrentPose(previous, blendSeconds);
    }
}

void PairedSession::StartPhaseFromCurrentPose(const PairedInteractionPhase& previous, float blendSeconds) {
    const PairedInteractionPhase& next = _context.Phase();
    // Has to be read before `Start` below, while the fighters still show the old clips.
    const HipsContinuity::Places hips = _hips.CaptureHips();
    const bool blends = blendSeconds > 0.0f;

    PhaseEntry entry{.blendSeconds = blendSeconds};
    if (blends) {
        entry.blendFrom = ActorClipPlayer::BlendFrom::PreviousClip;
    }
    if (previous.puppetMode != next.puppetMode) {
        // Covers the longer of blend and stabilization, but no more than the phase itself: a blend
        // of 0.2, a stabilization of 0.5 and a playback of 0.4 give 0.4.
        entry.stabilizationSeconds =
            std::min(std::max(blendSeconds, next.transitionStabilizationDuration), next.PlaybackDuration());
    }
    _context.ResetIk();
    _playback.Start(entry);

    if (!blends) {
        // The new clips have not been animated yet, so the correction is left to the start of the
        // next late pass.
        _hips.RebaseOnce(hips);
    } else if (!PairedRules::UsesDirectGroundBlend(previous.type, next.type)) {
        // Called after `Start`, since it poses the new clips to measure their hips. Phases that
        // blend directly on the ground get no drift.
        _hips.BeginDrift(hips);
    }
}

} // namespace Varkos::Fighter
