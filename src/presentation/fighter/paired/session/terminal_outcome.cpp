#include "presentation/fighter/paired/session/terminal_outcome.h"

#include "presentation/fighter/paired/actor/paired_blow.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/paired/session/paired_knockout_physics.h"
#include "presentation/fighter/paired/session/survivor_return.h"
#include "presentation/fighter/puppet/knockout.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

const PairedInteractionPhase* FindExitPhase(const FighterPairedInteractionProfile& profile, PairedActor survivor) {
    const FighterPairedInteractionProfile* exit = profile.knockoutInteraction;
    const bool playable = exit && !exit->phases.empty() && exit->phases.front().animations[survivor].clip;
    return playable ? &exit->phases.front() : nullptr;
}

} // namespace

void TerminalOutcome::KnockOut(const PairedBlow& blow) {
    SessionActor& victim = _session.actors[blow.impact.targetActor];
    if (Ragdoll* puppet = victim.fighter.Puppet()) {
        victim.puppet.RestoreDepenetration();
        _session.knockoutPhysics.Begin(*puppet);
    }
    Fell(blow.impact.targetActor, blow.impact.sourceActor);
    blow.ThrowTarget();
}

void TerminalOutcome::Submit(const Vec3& point) {
    Fell(PairedActor::Partner, PairedActor::Initiator);
    const PairedSubmissionContext context{&_session.Fighter(PairedActor::Initiator).Controller(),
                                          &_session.Fighter(PairedActor::Partner).Controller(), point};
    context.source->PairedSubmissionOccurred.Raise(context);
    context.target->PairedSubmissionOccurred.Raise(context);

    const bool playsExit = _session.profile->terminalExitMode == PairedTerminalExitMode::PlayExitInteraction;
    if (playsExit && _session.state != SessionState::Released) {
        BeginExit();
    }
}

void TerminalOutcome::ContinueAfterFinish(bool phaseEnded, bool effectsComplete) {
    const FighterPairedInteractionProfile& profile = *_session.profile;
    if (profile.terminalExitMode == PairedTerminalExitMode::PlayExitInteraction && profile.knockoutInteraction) {
        if (phaseEnded || effectsComplete) {
            BeginExit();
        }
    } else if (phaseEnded) {
        _survivorReturn.Begin(SurvivorReturn::Then::Stay);
    }
}

void TerminalOutcome::UpdateExit() {
    _session.Tick();
    SessionActor& survivor = _session.actors[_session.knockout.Survivor()];
    const float progress = _exit->Progress(_session.elapsed);
    survivor.player.Sample(progress);
    survivor.player.BlendToClip(_session.ProgressOver(ExitBlendSeconds()));
    if (progress >= 1.0f) {
        survivor.player.Evaluate();
        survivor.fighter.Binding().Commit();
        _survivorReturn.Begin(SurvivorReturn::Then::WalkBack);
    }
}

void TerminalOutcome::Fell(PairedActor victim, PairedActor winner) {
    PairedFighter& fighter = _session.Fighter(victim);
    _session.actors[victim].player.Evaluate();
    KillPuppetInCurrentPose(fighter.Puppet());
    fighter.GetAnimator().applyRootMotion = false;
    _session.knockout.Trigger(victim);
    _session.ResetIk();
    _session.actors[winner].puppet.SetKinematic();
    _session.collisions.SetIgnored(true);
}

void TerminalOutcome::BeginExit() {
    const PairedActor role = _session.knockout.Survivor();
    _exit = FindExitPhase(*_session.profile, role);
    if (!_exit) {
        _session.Warn("terminal ground interaction has no animation for the surviving fighter.");
        _survivorReturn.Begin(SurvivorReturn::Then::Stay);
        return;
    }
    SessionActor& survivor = _session.actors[role];
    survivor.player.Evaluate();
    survivor.fighter.Binding().Commit();
    survivor.fighter.ApplyLookAt(_exit->lookAt);
    PrepareBodiesForExit(survivor);
    survivor.Play(_exit->animations[role], ActorClipPlayer::BlendFrom::PreviousClip, ExitBlendSeconds());
    _session.BeginTimed(SessionState::PlayingKnockoutInteraction);
}

void TerminalOutcome::PrepareBodiesForExit(SessionActor& survivor) {
    survivor.puppet.SetKinematic();
    for (SessionActor* actor : _session.Both()) {
        actor->puppet.LimitDepenetration();
    }
    _session.collisions.SetIgnored(!_exit->enableMutualCollisions);
}

float TerminalOutcome::ExitBlendSeconds() const {
    return std::min(_exit->enterBlendDuration, _exit->PlaybackDuration());
}

} // namespace Varkos::Fighter
