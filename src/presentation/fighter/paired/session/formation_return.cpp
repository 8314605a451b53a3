/*
 * Takes two fighters out of a paired session in steps: blend out of the clips, walk to the slots,
 * settle, put the ragdolls on the animated pose, release. A step ends by writing `_session.state`,
 * and the session's state machine then calls the next method in its update or late pass. The hips
 * captured in `Prepare` link the first steps, since `HoldHips` uses them until the blend is over.
 * `FinishAtOnce` leaves out the blend and the walk and goes straight to the last steps.
 */
#include "presentation/fighter/paired/session/formation_return.h"

#include "presentation/fighter/puppet/knockout.h"

#include <utility>

namespace Varkos::Fighter {

void FormationReturn::Prepare() {
    _session.ResetIk();
    _session.SetPositioningPuppetMode();
    for (SessionActor* actor : _session.Both()) {
        actor->fighter.Binding().Commit();
        actor->fighter.GetAnimator().applyRootMotion = false;
    }
    // Captured after the bindings are committed, because these places are what `HoldHips` returns
    // to throughout the blend.
    _heldHips = _hips.CaptureHips();
    _session.BeginTimed(SessionState::BlendingReturnPose);
}

void FormationReturn::BlendPose() {
    _session.Tick();
    const float progress = _session.ProgressOver(_session.formation.returnBlendDuration);
    for (SessionActor* actor : _session.Both()) {
        actor->BlendOut(progress);
    }
    // Only the state changes here. The late pass holds the hips once more at full progress and
    // then calls `BeginWalk`, so the walk starts from the finished blend.
    if (progress >= 1.0f) {
        _session.state = SessionState::CompletingReturnBlend;
    }
}

void FormationReturn::HoldHips() {
    for (PairedActor actor : BothActors) {
        _session.HoldHipsOver(actor, _heldHips[actor]);
    }
}

void FormationReturn::BeginWalk() {
    for (PairedActor actor : BothActors) {
        _session.Fighter(actor).Binding().Commit();
        _session.actors[actor].HandBackAnimator();
        _session.WalkToSlot(actor);
    }
    _session.BeginTimed(SessionState::Returning);
}

void FormationReturn::Walk() {
    _session.Tick();
    bool arrived = true;
    for (SessionActor* actor : _session.Both()) {
        // `&=` does not short-circuit, so the second fighter advances even while the first is
        // still on his way.
        arrived &= actor->walk.AdvanceEased(_session.formation.motion, _session.elapsed);
    }
    if (_session.IsWalkOver(arrived, "fighters could not fully return to formation before timeout.")) {
        _session.state = SessionState::CompletingReturn;
    }
}

void FormationReturn::BeginSettlement() {
    PlaceOnSlots();
    RestoreIdleControl(ReturnSettleDuration);
    _session.BeginTimed(SessionState::SettlingReturn);
}

void FormationReturn::Settle() {
    // Repeated every frame of the fade, so a root that was moved since the last frame is put back
    // on its slot.
    PlaceOnSlots();
    _session.Tick();
    if (_session.elapsed >= ReturnSettleDuration) {
        _session.state = SessionState::FinalizingReturn;
    }
}

void FormationReturn::BeginPuppetActivation() {
    // The first of two synchronizations. The pose can still change in the waiting frames, so
    // `ActivatePuppets` repeats it right before the release.
    SynchronizePuppets();
    _activationDelayFrames = ReturnPuppetStabilizationFrames;
    _session.state = SessionState::StabilizingReturnPuppet;
}

void FormationReturn::ActivatePuppets() {
    // The test sees the value before the decrement: starting from 2, the calls see 2, 1 and 0, and
    // the third one releases.
    if (_activationDelayFrames-- == 0) {
        SynchronizePuppets();
        Release();
    }
}

void FormationReturn::FinishAtOnce() {
    RestoreIdleControl(0.0f);
    // Or the bodies would be dragged up from wherever the clip had them.
    SynchronizePuppets();
    Release();
}

void FormationReturn::RestoreIdleControl(float fadeSeconds) {
    // Only the first call acts. If `FinishAtOnce` comes while the fighters settle, the fade begun
    // by `BeginSettlement` keeps its length and is not started anew.
    if (std::exchange(_idleControlRestored, true)) {
        return;
    }
    _session.StopWalking();
    _session.ReleaseLookAt();
    _session.ResetIk();
    for (SessionActor* actor : _session.Both()) {
        actor->RestoreIdleControl(fadeSeconds);
    }
}

void FormationReturn::PlaceOnSlots() {
    for (SessionActor* actor : _session.Both()) {
        actor->walk.SnapToTarget();
    }
}

void FormationReturn::SynchronizePuppets() {
    for (SessionActor* actor : _session.Both()) {
        SynchronizePuppetWithAnimator(actor->fighter.Puppet());
    }
}

void FormationReturn::Release() {
    for (SessionActor* actor : _session.Both()) {
        actor->puppet.RestoreMode();
    }
    _session.Release();
}

} // namespace Varkos::Fighter
