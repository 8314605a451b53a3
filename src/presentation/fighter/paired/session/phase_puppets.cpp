/*
 * A phase without stabilization gets its ragdoll mode at once. Otherwise both ragdolls are held
 * kinematic, with mutual collisions off, until Update sees the time run out. A kinematic phase is
 * then finished, while any other waits for LateUpdate to bring the ragdolls to the animated pose
 * and free them.
 */
#include "presentation/fighter/paired/session/phase_puppets.h"

#include "presentation/fighter/paired/actor/puppet_tools.h"
#include "presentation/fighter/puppet/knockout.h"

namespace Varkos::Fighter {

namespace {

constexpr float ActivationBlendSeconds = 0.2f;

} // namespace

void PhasePuppets::BeginPhase(float stabilizationSeconds) {
    _stabilizingUntil.reset();
    _activationDelayFrames.reset();
    if (stabilizationSeconds > 0.0f) {
        BeginStabilization(stabilizationSeconds);
    } else {
        ApplyMode();
    }
}

void PhasePuppets::Update() {
    if (!_stabilizingUntil || _session.elapsed < *_stabilizingUntil) {
        return;
    }
    _stabilizingUntil.reset();
    if (IsKinematicPhase()) {
        // BeginStabilization left the limits alone for a kinematic phase, so they are restored
        // here.
        _session.RestoreDepenetrationLimits();
        ApplyCollisions();
    } else {
        // The first LateUpdate counts this down to 0 and the second one activates.
        _activationDelayFrames = 1;
    }
}

void PhasePuppets::LateUpdate() {
    if (_activationDelayFrames && (*_activationDelayFrames)-- == 0) {
        // The count has just dropped to -1; it must be emptied, or IsSettled would stay false.
        _activationDelayFrames.reset();
        Activate();
    }
}

void PhasePuppets::ApplyMode() {
    _session.RestoreDepenetrationLimits();
    for (SessionActor* actor : _session.Both()) {
        if (IsKinematicPhase()) {
            actor->puppet.SetKinematic();
        } else {
            actor->puppet.SetOriginalMode(0.0f);
        }
    }
    ApplyCollisions();
}

void PhasePuppets::BeginStabilization(float seconds) {
    _stabilizingUntil = seconds;
    if (!IsKinematicPhase()) {
        _session.RestoreDepenetrationLimits();
    }
    for (SessionActor* actor : _session.Both()) {
        PuppetTools::StopMotion(actor->fighter.Puppet());
        actor->puppet.SetKinematic(IsKinematicPhase() ? seconds : 0.0f);
    }
    _session.collisions.SetIgnored(true);
}

void PhasePuppets::Activate() {
    for (SessionActor* actor : _session.Both()) {
        SynchronizePuppetWithAnimator(actor->fighter.Puppet());
        // Velocities are cleared after the ragdoll is matched to the animator and before it is
        // freed, so that it starts without leftover motion.
        PuppetTools::ClearMappedVelocities(actor->fighter.Puppet());
        actor->puppet.LimitDepenetration();
        actor->puppet.SetOriginalMode(ActivationBlendSeconds);
    }
    ApplyCollisions();
}

void PhasePuppets::ApplyCollisions() {
    _session.collisions.SetIgnored(!_session.Phase().enableMutualCollisions);
}

} // namespace Varkos::Fighter
