/*
 * Start resets the clock, then sets up ragdolls, clips, contacts and impacts for the phase. Update
 * turns the session's elapsed seconds into a phase time, poses both fighters by it and only then
 * fires the impacts, which read body positions from that pose.
 */
#include "presentation/fighter/paired/session/phase_playback.h"

#include <algorithm>
#include <cmath>

#include <utility>

namespace Varkos::Fighter {

void PhasePlayback::Start(const PhaseEntry& entry) {
    const PairedInteractionPhase& phase = _session.Phase();
    _session.BeginTimed(SessionState::Playing);
    _phaseTime = 0.0f;
    // The blend may not outlast the phase: 0.3 s into a phase of 0.2 s becomes 0.2 s.
    _blendSeconds = std::min(entry.blendSeconds.value_or(phase.enterBlendDuration), phase.PlaybackDuration());

    _puppets.BeginPhase(entry.stabilizationSeconds);
    for (PairedActor actor : BothActors) {
        _session.Fighter(actor).ApplyLookAt(phase.lookAt);
        _session.actors[actor].Play(phase.animations[actor], entry.blendFrom, _blendSeconds);
    }
    _contacts.BeginPhase();
    _impacts.BeginPlay();
}

void PhasePlayback::Stop() {
    _session.ResetIk();
    for (SessionActor* actor : _session.Both()) {
        actor->player.Stop();
    }
}

void PhasePlayback::Update() {
    _session.Tick();
    const PairedInteractionPhase& phase = _session.Phase();
    const float progress = phase.Progress(_session.elapsed);
    // A progress of 2.25 gives 0.25 in a looping phase and stays at 1 in any other.
    const float previous =
        std::exchange(_phaseTime, phase.loop ? progress - std::floor(progress) : std::min(progress, 1.0f));

    PoseActors();
    _puppets.Update();
    // Time that runs backwards means a wrap, as from 0.9 to 0.1. The old play is run out to 1
    // first, or moments after 0.9 would be lost.
    if (const bool looped = _phaseTime < previous; looped) {
        _impacts.AdvanceTo(1.0f);
        _impacts.BeginPlay();
    }
    _impacts.AdvanceTo(_phaseTime);
}

bool PhasePlayback::IsFullyEntered() const {
    return _session.elapsed >= _blendSeconds && !_hips.IsBusy() && _puppets.IsSettled();
}

void PhasePlayback::PoseActors() {
    const float blend = _session.ProgressOver(_blendSeconds);
    _hips.UpdateDrift(blend);
    for (PairedActor actor : BothActors) {
        ActorClipPlayer& player = _session.actors[actor].player;
        // The victim's clip is sampled no further once he is down.
        if (!_session.knockout.IsVictim(actor)) {
            player.Sample(_phaseTime);
        }
        player.BlendToClip(blend);
    }
}

} // namespace Varkos::Fighter
