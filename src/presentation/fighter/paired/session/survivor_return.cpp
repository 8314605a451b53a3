/*
 * The survivor's way out of the session runs as a chain: blend out of the clip, hand back the
 * animator, walk if asked, settle the ragdoll for a few frames, release. Each step moves the
 * session state on when it is done. FinishAtOnce skips the chain but ends in the same Release.
 */
#include "presentation/fighter/paired/session/survivor_return.h"

#include "presentation/fighter/paired/actor/puppet_tools.h"
#include "presentation/fighter/paired/session/formation_return.h"
#include "presentation/fighter/puppet/knockout.h"

namespace Varkos::Fighter {

void SurvivorReturn::Begin(Then then) {
    _then = then;
    LetGo();
    // The hips are recorded before the blend starts; HoldHips keeps the root under this one point
    // while the pose changes.
    _heldHips = Survivor().fighter.HipsPosition();
    _session.BeginTimed(SessionState::BlendingKnockoutSurvivor);
}

void SurvivorReturn::BlendPose() {
    _session.Tick();
    const float progress = _session.ProgressOver(_session.formation.returnBlendDuration);
    Survivor().BlendOut(progress);
    if (progress >= 1.0f) {
        _session.state = SessionState::CompletingKnockoutSurvivorBlend;
    }
}

void SurvivorReturn::HoldHips() {
    _session.HoldHipsOver(_session.knockout.Survivor(), _heldHips);
}

void SurvivorReturn::CompleteBlend() {
    SessionActor& survivor = Survivor();
    survivor.fighter.Binding().Commit();
    survivor.HandBackAnimator();
    if (_then == Then::Stay) {
        BeginPuppetActivation();
        return;
    }
    survivor.fighter.GetAnimator().applyRootMotion = false;
    _session.WalkToSlot(_session.knockout.Survivor());
    // The clock restarts for the walk, or the seconds of the blend would count towards its easing
    // and timeout.
    _session.BeginTimed(SessionState::ReturningKnockoutSurvivor);
}

void SurvivorReturn::Walk() {
    _session.Tick();
    const bool arrived = Survivor().walk.AdvanceEased(_session.formation.motion, _session.elapsed);
    if (_session.IsWalkOver(arrived, "KO survivor could not fully return to formation before timeout.")) {
        _session.StopWalking();
        // After a timeout too he is put on his target, so the next step finds him there either
        // way.
        Survivor().walk.SnapToTarget();
        _session.state = SessionState::CompletingKnockoutSurvivorReturn;
    }
}

void SurvivorReturn::BeginPuppetActivation() {
    Survivor().RestoreIdleControl(ReturnSettleDuration);
    StandPuppet();
    _activationDelayFrames = ReturnPuppetStabilizationFrames;
    _session.state = SessionState::StabilizingKnockoutSurvivor;
}

void SurvivorReturn::ActivatePuppet() {
    // The count is tested before it drops: from 2, the third call releases.
    if (_activationDelayFrames-- == 0) {
        Release();
    }
}

void SurvivorReturn::FinishAtOnce() {
    LetGo();
    Survivor().RestoreIdleControl(0.0f);
    Release();
}

void SurvivorReturn::LetGo() {
    _session.StopWalking();
    _session.ReleaseLookAt();
    _session.ResetIk();
}

void SurvivorReturn::StandPuppet() {
    PuppetTools::SetStanding(Survivor().fighter.Puppet());
    SynchronizePuppetWithAnimator(Survivor().fighter.Puppet());
}

void SurvivorReturn::Release() {
    // The ragdoll is stood and matched once more, since the animator may have moved on during the
    // delay frames.
    StandPuppet();
    Survivor().puppet.RestoreMode();
    _session.Release();
    SessionActor& victim = _session.actors[_session.knockout.Victim()];
    // The victim's clip player is given away last; the session must not use it after this.
    victim.fighter.HoldTerminalPose(std::move(victim.player));
}

} // namespace Varkos::Fighter
