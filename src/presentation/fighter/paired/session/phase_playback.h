#pragma once

#include "presentation/fighter/paired/session/hips_continuity.h"
#include "presentation/fighter/paired/session/phase_contacts.h"
#include "presentation/fighter/paired/session/phase_impacts.h"
#include "presentation/fighter/paired/session/phase_puppets.h"

#include <optional>

namespace Varkos::Fighter {

/// How a phase takes over from what was playing.
struct PhaseEntry {
    std::optional<float> blendSeconds; ///< None: the phase's own.
    ActorClipPlayer::BlendFrom blendFrom = ActorClipPlayer::BlendFrom::Controller;
    float stabilizationSeconds = 0.0f;
};

/// Plays the current phase: both clips on one clock, with its ragdoll mode, its contacts and its impacts.
class PhasePlayback {
public:
    PhasePlayback(SessionContext& session, HipsContinuity& hips, TerminalOutcome& outcome)
        : _session(session), _hips(hips), _puppets(session), _contacts(session), _impacts(session, outcome) {}

    void Start(const PhaseEntry& entry);
    void Stop();

    /// One frame. An impact, or its listener, may take the session to another state meanwhile.
    void Update();
    void LateUpdate() { _puppets.LateUpdate(); }
    void ApplyContacts(PairedActor actor) const { _contacts.Apply(actor, _phaseTime); }

    /// The clips have played through at least once.
    bool HasEnded() const { return _session.Phase().Progress(_session.elapsed) >= 1.0f; }

    /// Nothing is left of the change into this phase.
    bool IsFullyEntered() const;
    bool AreKnockoutEffectsComplete() const { return _impacts.AreKnockoutEffectsComplete(); }

private:
    void PoseActors();

    SessionContext& _session;
    HipsContinuity& _hips;
    PhasePuppets _puppets;
    PhaseContacts _contacts;
    PhaseImpacts _impacts;
    float _phaseTime = 0.0f; ///< 0..1.
    float _blendSeconds = 0.0f;
};

} // namespace Varkos::Fighter
